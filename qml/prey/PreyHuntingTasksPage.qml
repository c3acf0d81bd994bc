import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The hunting tasks tab: one view per hunting-task slot, side by side, each told the page's four prices.
Item {
    id: page
    objectName: "preyHuntingTasksPage"

    property QtObject controller: null

    RowLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        Repeater {
            model: page.controller ? page.controller.slots : []

            SingleHuntingTaskView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                slotController: modelData
                goldRerollPrice: page.controller ? page.controller.goldRerollPrice : -1
                raceSelectionPrice: page.controller ? page.controller.raceSelectionPrice : -1
                cancelHuntingTaskPrice: page.controller ? page.controller.cancelHuntingTaskPrice : -1
                rerollRewardPrice: page.controller ? page.controller.rerollRewardPrice : -1
            }
        }
    }
}
