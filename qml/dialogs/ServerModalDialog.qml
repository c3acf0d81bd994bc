import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A dialog of the server's making: its texts are shown as plain text. Every answer names a button
// position and the chosen row (-1 for none); Return and a double click on a row press the server's
// default Enter button, Escape its default Escape button. The buttons stand in the server's order on one
// row, the dialog widening for them as far as the game window allows.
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

    function answerEscape() {
        if (dialog.controller)
            dialog.answer(dialog.controller.defaultEscapeButtonIndex);
    }

    // The buttons side by side, measured again as each button is made.
    property int madeButtons: 0
    readonly property real buttonRowWidth: {
        var width = Math.max(0, Math.min(madeButtons, buttons.count) - 1) * buttonFlow.spacing;
        for (var i = 0; i < buttons.count; ++i)
            width += buttons.itemAt(i) ? buttons.itemAt(i).implicitWidth : 0;
        return width;
    }

    caption: controller ? controller.dialogTitle : ""
    initialFocusItem: choiceTable
    // It comes when the server sends it: what the player is typing stays his.
    leavesTypingAlone: true
    onReturnPressedFunction: controller ? function() { dialog.answerEnter(); } : null
    onCancelPressedFunction: controller ? function() { dialog.answerEscape(); } : null

    Column {
        width: Math.max(245 - 2 * dialog.margin,
                        Math.min(dialog.buttonRowWidth, dialog.parent ? dialog.parent.width - 4 * dialog.margin : 0))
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
            id: buttonFlow
            width: parent.width
            spacing: QuarnStyle.marginRelated

            Repeater {
                id: buttons
                model: dialog.controller ? dialog.controller.answerButtons : []
                onItemAdded: dialog.madeButtons += 1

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
