import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// About the client: its kind, the operating system, the version and the copyright years, with the
// home page and the licence texts a click away.
QuarnDialog {
    id: dialog
    objectName: "aboutDialog"

    property QtObject controller: null

    caption: qsTrId("aboutdialog_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        QuarnText {
            objectName: "aboutClientText"
            text: dialog.controller ? qsTrId("aboutdialog_client").arg(dialog.controller.clientType)
                .arg(dialog.controller.operatingSystemName) : ""
        }
        QuarnText {
            objectName: "aboutVersionText"
            text: dialog.controller ? qsTrId("aboutdialog_version").arg(dialog.controller.quarnVersion) : ""
        }
        QuarnText {
            text: dialog.controller ? qsTrId("aboutdialog_copyright").arg(dialog.controller.copyrightPeriod) : ""
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                text: qsTrId("aboutdialog_website")
                onClicked: if (dialog.controller) dialog.controller.requestOpenWebsite()
            }
            QuarnButton {
                objectName: "aboutLicencesButton"
                text: qsTrId("aboutdialog_licenses")
                onClicked: if (dialog.controller) dialog.controller.requestShowLicensesDialog()
            }
            QuarnButton {
                text: qsTrId("close")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
