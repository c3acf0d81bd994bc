import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Invites the player to an online survey until the given date. Nothing is called while
// "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "surveyInvitationDialog"

    property QtObject controller: null

    caption: qsTrId("survey_invitation_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.onYesClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onNoClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(400 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "surveyInvitationText"
            width: parent.width
            text: dialog.controller ? dialog.controller.invitationText : ""
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "surveyInvitationDate"
            width: parent.width
            text: dialog.controller ? dialog.controller.dateString : ""
            color: "#d8d8d8"
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "surveyInvitationYesButton"
                text: qsTrId("yes")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onYesClicked()
            }

            Button {
                objectName: "surveyInvitationAskLaterButton"
                visible: dialog.controller ? dialog.controller.showAskLater : false
                text: qsTrId("survey_invitation_ask_later")
                onClicked: if (dialog.controller) dialog.controller.onAskLaterClicked()
            }

            Button {
                objectName: "surveyInvitationNoButton"
                text: qsTrId("no")
                onClicked: if (dialog.controller) dialog.controller.onNoClicked()
            }
        }
    }
}
