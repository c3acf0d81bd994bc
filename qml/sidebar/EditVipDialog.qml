import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Edits one VIP: its icon, its note, whether its login is announced and the groups it belongs to. OK (or
// Return) hands icon, note and notification to the controller, which reads the groups from the ticked
// boxes; Cancel (or Escape) leaves without a change.
QuarnDialog {
    id: dialog
    objectName: "editVipDialog"

    property QtObject controller: null
    property string vipName: "Default Vip Name"
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: []

    function confirm() {
        if (controller)
            controller.onOkClicked(dialog.vipIconID, description.text, notify.checked)
    }

    caption: qsTrId("edit_vip_caption")
    initialFocusItem: description
    onReturnPressedFunction: controller ? dialog.confirm : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: 8
        width: Math.max(11 * 24, dialog.captionWidth)

        QuarnText {
            objectName: "editVipName"
            width: parent.width
            elide: Text.ElideRight
            font.bold: true
            text: dialog.vipName
        }

        QuarnText { text: qsTrId("edit_vip_select_type") }
        Row {
            spacing: 2
            Repeater {
                model: QuarnStyle.numberOfVipIcons
                QuarnIconButton {
                    objectName: "editVipIcon" + index
                    implicitWidth: 22
                    implicitHeight: 22
                    checkable: true
                    checked: dialog.vipIconID === index
                    iconSource: "image://vip-icons/" + index
                    onClicked: dialog.vipIconID = index
                }
            }
        }

        QuarnText { text: qsTrId("edit_vip_description") }
        TextArea {
            id: description
            objectName: "editVipDescription"
            width: parent.width
            height: 60
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            text: dialog.vipDescription
            // Typing stops at the longest note the server keeps.
            onTextChanged: if (length > QuarnStyle.maxDescriptionLength) remove(QuarnStyle.maxDescriptionLength, length)
            Keys.onReturnPressed: dialog.confirm()
        }

        CheckBox {
            id: notify
            objectName: "editVipNotify"
            text: qsTrId("edit_vip_notify_on_login")
            checked: dialog.vipNotify
        }

        QuarnText { text: qsTrId("edit_vip_groups_caption") }
        Column {
            Repeater {
                model: dialog.vipGroupInfos
                CheckBox {
                    objectName: "editVipGroup"
                    text: modelData.groupName
                    checked: modelData.selected
                    onToggled: modelData.selected = checked
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            Button {
                objectName: "editVipOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: dialog.confirm()
            }
            Button {
                objectName: "editVipCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
