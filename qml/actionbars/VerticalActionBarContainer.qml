import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An area beside the map: up to three action bars side by side, growing away from the map,
// with the area's lock on top and a frame line towards the map.
Item {
    id: container

    // The area's TActionBarManager; it sets itself here.
    property QtObject controller: null
    // The left area grows to the left, away from the map.
    property bool leftActionBars: false
    property int topMargin: 0
    // Whether scrolling a bar is remembered for the character.
    property bool firstVisibleButtonIdCanBeSaved: true
    readonly property int barCount: controller ? controller.actionBarCount : 0

    visible: barCount > 0
    implicitWidth: barCount * (QuarnStyle.actionBarSlotSize + QuarnStyle.actionBarSlotMargin) + 2

    onFirstVisibleButtonIdCanBeSavedChanged: {
        if (controller)
            controller.setFirstVisibleButtonIdCanBeSaved(firstVisibleButtonIdCanBeSaved)
    }

    Image {
        anchors.fill: parent
        fillMode: Image.Tile
        source: "/images/background.png"
    }

    // The frame line towards the map: dark outside, bright inside.
    Image {
        x: container.leftActionBars ? container.width - 2 : 0
        width: 1
        height: parent.height
        fillMode: Image.TileVertically
        source: "/images/skin/classic/vertical-line-dark.png"
    }

    Image {
        x: container.leftActionBars ? container.width - 1 : 1
        width: 1
        height: parent.height
        fillMode: Image.TileVertically
        source: "/images/skin/classic/vertical-line-bright.png"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: container.topMargin
        spacing: QuarnStyle.actionBarSlotMargin

        ActionBarLockButton {
            Layout.preferredWidth: QuarnStyle.actionBarLockButtonHeight
            Layout.preferredHeight: QuarnStyle.actionBarLockButtonHeight
            Layout.alignment: Qt.AlignHCenter
            manager: container.controller
        }

        GridLayout {
            objectName: "actionBarContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: 1
            columnSpacing: QuarnStyle.actionBarSlotMargin
            layoutDirection: container.leftActionBars ? Qt.RightToLeft : Qt.LeftToRight
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
