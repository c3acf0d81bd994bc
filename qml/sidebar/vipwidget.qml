import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The VIP list in a sidebar: one row per VIP (one per VIP and group while groups are shown, under a heading
// per group), its icon and its name coloured by its online state. Clicks, double clicks and the configure
// button go to the controller (`widgetController`), which offers the menus and dialogs.
QuarnSidebarWidget {
    id: vipSidebarWidget

    property QtObject vipModel: null
    readonly property int rowHeight: 14

    caption: qsTrId("vip_caption")
    iconSource: "/images/skin/classic/icon-vip-widget.png"
    minContentHeight: rowHeight
    initialContentHeight: 6 * rowHeight

    function stateText(state) {
        switch (state) {
        case 0: return qsTrId("vip_offline")
        case 1: return qsTrId("vip_online")
        case 2: return qsTrId("vip_pending")
        case 3: return qsTrId("vip_exerciseweapon_training")
        }
        return qsTrId("dummy_unknown")
    }
    function stateColor(state, highlighted) {
        if (highlighted)
            return QuarnStyle.vipHighlightColor
        switch (state) {
        case 1:
        case 4: return QuarnStyle.vipOnlineColor
        case 2: return QuarnStyle.vipPendingColor
        case 3: return QuarnStyle.vipExerciseWeaponTrainingColor
        }
        return QuarnStyle.vipOfflineColor
    }
    function click(name, group, mouse) {
        if (widgetController)
            widgetController.onVipOrGroupClicked(name, group, mouse.button, mouse.modifiers)
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("vip_caption")
        content: qsTrId("vip_widget_lenshelp")
    }

    Item {
        anchors.fill: parent

        MouseArea {
            objectName: "vipListBackground"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (vipSidebarWidget.widgetController)
                vipSidebarWidget.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
        }

        QuarnIconButton {
            id: configureButton
            objectName: "vipConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("vip_configure_tooltip")
            onClicked: if (vipSidebarWidget.widgetController)
                vipSidebarWidget.widgetController.onWidgetClicked(Qt.RightButton, 0)
        }

        ListView {
            id: vipList
            objectName: "vipListView"
            anchors.fill: parent
            anchors.rightMargin: configureButton.width
            clip: true
            model: vipSidebarWidget.vipModel
            section.property: vipSidebarWidget.vipModel && vipSidebarWidget.vipModel.showGroups ? "groupName" : ""
            section.delegate: QuarnText {
                objectName: "vipGroupSection"
                width: ListView.view.width
                text: section
                color: QuarnStyle.vipGroupColor
                font.bold: true
            }

            delegate: Item {
                objectName: "vipRow"
                readonly property string name: model.vipName
                readonly property string group: model.groupName
                readonly property bool highlighted: model.vipHighlighted
                width: ListView.view.width
                height: vipSidebarWidget.rowHeight

                Image {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    source: "image://vip-icons/" + model.vipIconId
                }
                QuarnText {
                    objectName: "vipName"
                    anchors.left: icon.right
                    anchors.leftMargin: 3
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: model.vipName
                    color: vipSidebarWidget.stateColor(model.vipState, model.vipHighlighted)
                }
                // The name and state in the program's tooltip, on its own background above the window.
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    ToolTip.visible: containsMouse
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId("vip_entry_tooltip").arg(model.vipName)
                        .arg(vipSidebarWidget.stateText(model.vipState))
                }
            }
        }

        // The list takes the clicks, not its rows: a login, a logout or a changed VIP re-sorts the rows or makes them
        // anew while the button is down. The click goes to the VIP or group the row showed when the button went down.
        // A child of the list view, which still takes a drag for scrolling.
        MouseArea {
            objectName: "vipListClickArea"
            parent: vipList
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            // The pressed row's VIP name (empty for a group's heading) and group, or null for none.
            property var pressedEntry: null

            function entryAt(x, y) {
                const at = mapToItem(vipList.contentItem, x, y)
                const item = vipList.contentItem.childAt(at.x, at.y)
                if (item && item.objectName === "vipRow")
                    return { name: item.name, group: item.group }
                if (item && item.objectName === "vipGroupSection")
                    return { name: "", group: item.text }
                return null
            }

            onPressed: pressedEntry = entryAt(mouse.x, mouse.y)
            onClicked: {
                if (pressedEntry)
                    vipSidebarWidget.click(pressedEntry.name, pressedEntry.group, mouse)
                else if (mouse.button === Qt.RightButton && vipSidebarWidget.widgetController)
                    vipSidebarWidget.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
            }
            onDoubleClicked: if (mouse.button === Qt.LeftButton && pressedEntry && pressedEntry.name !== ""
                                 && vipSidebarWidget.widgetController)
                vipSidebarWidget.widgetController.onVipDoubleClicked(pressedEntry.name)
        }
    }
}
