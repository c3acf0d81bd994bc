import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A bug report: the classification and a comment. "send" needs a comment and a chosen classification.
QuarnDialog {
    id: dialog
    objectName: "bugReportDialog"

    property QtObject controller: null
    readonly property bool canSend: controller !== null && comment.text.length > 0 && table.currentIndex >= 0

    function send() {
        if (dialog.canSend)
            dialog.controller.requestSendBugReport(table.currentIndex, comment.text);
    }

    caption: qsTrId("bugreport_caption")
    initialFocusItem: comment.editor
    onReturnPressedFunction: controller ? function() { dialog.send(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        width: 280 - 2 * dialog.margin
        spacing: 8

        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("bugreport_description")
        }

        QuarnFrame1PixelDown {
            width: parent.width
            height: 50
            fillColor: QuarnStyle.panelFillColor

            ListView {
                id: table
                objectName: "bugReportClassifications"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: dialog.controller ? dialog.controller.classifications : []
                currentIndex: {
                    const preselected = dialog.controller ? dialog.controller.preselectedClassificationIndex : -1;
                    return preselected >= 0 && preselected < count ? preselected : -1;
                }
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    width: ListView.view.width
                    height: 16
                    color: index === table.currentIndex ? QuarnStyle.selectedRowColor : "transparent"

                    QuarnText {
                        anchors.fill: parent
                        leftPadding: 3
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: table.currentIndex = index
                    }
                }
            }
        }

        QuarnTextArea {
            id: comment
            width: parent.width
            height: 130
            editor.objectName: "bugReportComment"
            editor.onTextChanged: if (comment.editor.length > 1024) comment.editor.remove(1024, comment.editor.length)
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "bugReportSendButton"
                text: qsTrId("send")
                highlighted: true
                enabled: dialog.canSend
                onClicked: dialog.send()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
