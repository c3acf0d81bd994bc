import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The area below the map: up to three action bars on top of each other, with the area's lock.
Item {
    id: container

    // The area's TActionBarManager; it sets itself here.
    property QtObject controller: null
    readonly property int barCount: controller ? controller.actionBarCount : 0

    visible: barCount > 0
    implicitHeight: barCount * (QuarnStyle.actionBarSlotSize + QuarnStyle.actionBarSlotMargin)

    RowLayout {
        id: actionbarLayout
        anchors.fill: parent
        spacing: QuarnStyle.actionBarSlotMargin

        GridLayout {
            objectName: "actionBarContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 1
            rowSpacing: QuarnStyle.actionBarSlotMargin
        }

        ActionBarLockButton {
            Layout.preferredWidth: QuarnStyle.actionBarLockButtonWidth
            Layout.preferredHeight: QuarnStyle.actionBarLockButtonWidth
            Layout.alignment: Qt.AlignTop
            manager: container.controller
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
