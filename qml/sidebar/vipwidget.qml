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
                // A click on a group's heading acts on the group.
                readonly property var rowShows: ({ name: "", group: text })
                width: ListView.view.width
                text: section
                color: QuarnStyle.vipGroupColor
                font.bold: true
            }

            delegate: Item {
                objectName: "vipRow"
                readonly property string name: model.vipName
                readonly property string group: model.groupName
                readonly property var rowShows: ({ name: name, group: group })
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
        QuarnRowPressArea {
            objectName: "vipListClickArea"
            list: vipList
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onRowClicked: {
                if (shown !== null)
                    vipSidebarWidget.click(shown.name, shown.group, mouse)
                else if (mouse.button === Qt.RightButton && vipSidebarWidget.widgetController)
                    vipSidebarWidget.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
            }
            onRowDoubleClicked: if (mouse.button === Qt.LeftButton && shown !== null && shown.name !== ""
                                    && vipSidebarWidget.widgetController)
                vipSidebarWidget.widgetController.onVipDoubleClicked(shown.name)
        }
    }
}
