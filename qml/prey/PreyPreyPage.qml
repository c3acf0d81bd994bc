import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey creatures tab: one slot view per prey slot, side by side, each told the page's prices and what the
// player cannot pay.
Item {
    id: page
    objectName: "preyPreyPage"

    property QtObject controller: null

    RowLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        Repeater {
            model: page.controller ? page.controller.preyList : []

            SinglePreyView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                renderInfo: modelData
                listRerollPrice: page.controller ? page.controller.listRerollPrice : ""
                listRerollTooExpensive: page.controller ? page.controller.listRerollTooExpensive : false
                bonusRerollPrice: page.controller ? page.controller.bonusRerollPrice : ""
                bonusRerollTooExpensive: page.controller ? page.controller.bonusRerollTooExpensive : false
                choosePreyPrice: page.controller ? page.controller.choosePreyPrice : ""
                choosePreyTooExpensive: page.controller ? page.controller.choosePreyTooExpensive : false
                smoothFiltering: page.controller ? page.controller.clientSettingSmoothFiltering : false
            }
        }
    }
}
