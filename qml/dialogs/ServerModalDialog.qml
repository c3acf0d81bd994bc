import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A dialog of the server's making: its texts are shown as plain text. Every answer names a button
// position and the chosen row (-1 for none); Return and a double click on a row press the server's
// default Enter button, Escape its default Escape button.
QuarnDialog {
    id: dialog
    objectName: "serverModalDialog"

    property QtObject controller: null
    readonly property var choices: controller ? controller.selectionList : []

    function answer(buttonIndex) {
        if (dialog.controller)
            dialog.controller.answerButtonClicked(buttonIndex, choiceTable.currentRow);
    }

    function answerEnter() {
        if (dialog.controller)
            dialog.answer(dialog.controller.defaultEnterButtonIndex);
    }

    caption: controller ? controller.dialogTitle : ""
    initialFocusItem: choiceTable
    onReturnPressedFunction: controller ? function() { dialog.answerEnter(); } : null
    onCancelPressedFunction: controller ? function() { dialog.answer(dialog.controller.defaultEscapeButtonIndex); }
                                        : null

    Column {
        width: 245 - 2 * dialog.margin
        spacing: 8

        QuarnText {
            objectName: "serverModalDialogText"
            width: parent.width
            text: dialog.controller ? dialog.controller.dialogText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }

        QuarnFrame1PixelDown {
            width: parent.width
            height: Math.min(10, Math.max(3, dialog.choices.length)) * 16 + 2
            visible: dialog.choices.length > 0
            fillColor: QuarnStyle.panelFillColor

            ListView {
                id: choiceTable
                objectName: "serverModalDialogChoices"
                property int currentRow: currentIndex
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                focus: true
                model: dialog.choices
                currentIndex: count > 0 ? 0 : -1
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    width: ListView.view.width
                    height: 16
                    color: index === choiceTable.currentIndex ? QuarnStyle.selectedRowColor : "transparent"

                    QuarnText {
                        anchors.fill: parent
                        leftPadding: 3
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: choiceTable.currentIndex = index
                        onDoubleClicked: dialog.answerEnter()
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: QuarnStyle.marginRelated
            layoutDirection: Qt.RightToLeft

            Repeater {
                model: dialog.controller ? dialog.controller.answerButtons : []

                QuarnButton {
                    objectName: "serverModalDialogButton"
                    text: modelData
                    onClicked: dialog.answer(index)
                    // The server's words are shown as they are, never as markup.
                    Component.onCompleted: contentItem.textFormat = Text.PlainText
                }
            }
        }
    }
}
