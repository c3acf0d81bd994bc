import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// After a crash: what a basic report carries, a comment, and what a full report adds. Both buttons send
// the decision; there is no way to leave without one. Return does nothing.
QuarnDialog {
    id: dialog
    objectName: "crashReportDialog"

    property QtObject controller: null

    function send(full) { if (dialog.controller) dialog.controller.sendReport(comment.text, full); }

    caption: qsTrId("crashreport_dialog_caption")
    initialFocusItem: comment
    onCancelPressedFunction: controller ? function() { dialog.send(false); } : null

    Column {
        width: 580 - 2 * dialog.margin
        spacing: 6

        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("crashreport_dialog_description")
        }
        QuarnText {
            font.bold: true
            text: qsTrId("crashreport_dialog_basic_report_caption")
        }
        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("crashreport_dialog_basic_report_description")
        }
        ScrollView {
            width: parent.width
            height: 130

            TextArea {
                objectName: "crashReportSubmittedInformation"
                readOnly: true
                textFormat: TextEdit.PlainText
                text: dialog.controller ? dialog.controller.submittedInformation : ""
            }
        }
        QuarnText {
            text: qsTrId("crashreport_dialog_user_comment")
        }
        TextField {
            id: comment
            objectName: "crashReportComment"
            width: parent.width
            maximumLength: 1024
            placeholderText: qsTrId("enter_comment")
            selectByMouse: true
        }
        QuarnText {
            font.bold: true
            text: qsTrId("crashreport_dialog_full_report_caption")
        }
        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("crashreport_dialog_full_report_description")
        }
        ScrollView {
            width: parent.width
            height: 70

            TextArea {
                objectName: "crashReportLogMessages"
                readOnly: true
                textFormat: TextEdit.PlainText
                text: dialog.controller ? dialog.controller.logMessages : ""
            }
        }
        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "crashReportSendFullButton"
                text: qsTrId("crashreport_dialog_send_full_report")
                highlighted: true
                onClicked: dialog.send(true)
            }
            QuarnButton {
                objectName: "crashReportCancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.send(false)
            }
        }
    }
}
