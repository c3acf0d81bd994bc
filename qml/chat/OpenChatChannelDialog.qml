import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Offers the server's channels and a private conversation: a chosen row opens that channel, a
// typed name opens a conversation with that character.
QuarnDialog {
    id: dialog
    objectName: "openChatChannelDialog"

    property QtObject controller: null
    property var channelsModel: []

    caption: qsTrId("openchannel_caption")
    initialFocusItem: recipientField
    onReturnPressedFunction: controller ? function() { dialog.openSelectedOrPrivteChannel(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    // A typed name wins over a chosen row.
    function openSelectedOrPrivteChannel() {
        if (!controller)
            return;
        if (recipientField.text.trim() !== "")
            controller.onOpenPrivateChannelTo(recipientField.text);
        else if (channelTable.currentRow >= 0)
            controller.onOpenChannelFromList(channelTable.currentRow);
    }

    Column {
        spacing: QuarnStyle.marginRelated * 2
        width: 300

        QuarnText {
            width: parent.width
            text: qsTrId("openchannel_description")
            color: QuarnStyle.textColor
            wrapMode: Text.Wrap
        }

        QuarnTableView {
            id: channelTable
            objectName: "openChatChannelTable"
            width: parent.width
            height: 180
            model: dialog.channelsModel
            columns: [{ role: "modelData", caption: qsTrId("openchannel_caption"), width: width - 4 }]
            onRowDoubleClicked: if (dialog.controller) dialog.controller.onOpenChannelFromList(row)
        }

        QuarnText {
            text: qsTrId("openchannel_private_channel_name")
            color: QuarnStyle.textColor
        }

        TextField {
            id: recipientField
            objectName: "openChatChannelRecipientField"
            width: parent.width
            maximumLength: QuarnStyle.maxCharacterNameLength
            selectByMouse: true
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "openChatChannelOpenButton"
                text: qsTrId("openchannel_open_button")
                highlighted: true
                onClicked: dialog.openSelectedOrPrivteChannel()
            }

            QuarnButton {
                objectName: "openChatChannelCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
