import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A text the server hands out, or one to show read-only: the object it belongs to (or the name-list
// picture), the description, the warnings and the text area. "ok" is there only while the text can be
// edited; the last button then reads "cancel", else "ok", and sends nothing.
QuarnDialog {
    id: dialog
    objectName: "editTextDialog"

    property QtObject controller: null
    readonly property QtObject uiData: controller ? controller.modelData : null
    readonly property bool editable: uiData ? uiData.textIsEditable : false
    property bool cursorPlaced: false
    readonly property Item textArea: textFrame.editor
    // A text to read keeps the lines it was written in (a licence is laid out in lines of about 80 characters): the
    // area grows to its longest line, as far as the window allows, and wraps only what is longer still.
    readonly property real textWidth: editable || !uiData ? 380 - 2 * margin : readOnlyTextWidth(uiData.editText)

    function readOnlyTextWidth(text) {
        let widest = 0;
        for (const line of text.split("\n"))
            widest = Math.max(widest, textMetrics.advanceWidth(line));
        // The area's own padding and scroll bar beside the text.
        const needed = Math.ceil(widest) + textArea.leftPadding + textArea.rightPadding + 16;
        const available = parent ? parent.width - 4 * margin : needed;
        return Math.max(380 - 2 * margin, Math.min(needed, available));
    }

    function submit() { if (dialog.controller) dialog.controller.submitNewText(textArea.text); }
    function abort() { if (dialog.controller) dialog.controller.abortEditing(); }

    caption: uiData ? uiData.dialogCaption : ""
    initialFocusItem: textArea
    onReturnPressedFunction: controller && editable ? function() { dialog.submit(); } : null
    onCancelPressedFunction: controller ? function() { dialog.abort(); } : null

    FontMetrics {
        id: textMetrics
        font: dialog.textArea.font
    }

    Column {
        spacing: 8
        width: Math.max(dialog.textWidth, dialog.captionWidth)

        Row {
            spacing: QuarnStyle.marginRelated

            Item {
                width: 32
                height: 32

                SingleObjecAppearanceInstanceRenderer {
                    anchors.fill: parent
                    visible: dialog.uiData ? dialog.uiData.hasDisplaySprite : false
                    typeid: dialog.uiData ? dialog.uiData.objectID : 0
                    cumulativeCount: dialog.uiData ? dialog.uiData.objectCount : 1
                    liquidType: dialog.uiData ? dialog.uiData.liquidType : 0
                    hookDirection: dialog.uiData ? dialog.uiData.hookDirection : 0
                }
                Image {
                    anchors.fill: parent
                    visible: dialog.uiData ? !dialog.uiData.hasDisplaySprite : true
                    source: "/images/edit-list-logo.png"
                }
            }

            QuarnText {
                objectName: "editTextDescription"
                width: 300
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.uiData ? dialog.uiData.editDescription : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }

        QuarnText {
            width: parent.width
            visible: dialog.uiData ? dialog.uiData.showPhishingWarning : false
            text: qsTrId("edit_phishing_warning")
            wrapMode: Text.Wrap
        }
        QuarnText {
            width: parent.width
            visible: dialog.uiData ? dialog.uiData.showRecentlyTradedWarning : false
            text: qsTrId("edit_recently_traded_warning")
            wrapMode: Text.Wrap
        }

        QuarnTextArea {
            id: textFrame
            width: parent.width
            height: 220
            text: dialog.uiData ? dialog.uiData.editText : ""
            textFormat: TextEdit.PlainText
            readOnly: !dialog.editable
            editor.objectName: "editTextArea"
            // A text of several lines: Return and Enter break the line in the area, and press "ok" only from a
            // button, which Tab leads to, so that nothing is sent before the player has written all of it.
            tabItem: dialog.editable ? okButton : lastButton
            // The area counts characters as it takes them; a paste or typing beyond the length is cut back.
            editor.onTextChanged: {
                const maximum = dialog.uiData ? dialog.uiData.maximumEditTextLength : 0;
                if (!textArea.readOnly && textArea.length > maximum)
                    textArea.remove(maximum, textArea.length);
            }
            editor.onActiveFocusChanged: {
                if (textArea.activeFocus && !textArea.readOnly && !dialog.cursorPlaced) {
                    textArea.cursorPosition = textArea.length;
                    dialog.cursorPlaced = true;
                } else if (!textArea.activeFocus && textArea.readOnly) {
                    textArea.cursorPosition = 0;
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "editTextReportButton"
                visible: dialog.uiData ? dialog.uiData.showReportButton : false
                text: qsTrId("context_report_text")
                onClicked: if (dialog.controller) dialog.controller.reportText()
            }
            QuarnButton {
                id: okButton
                objectName: "editTextOkButton"
                visible: dialog.editable
                highlighted: true
                text: qsTrId("ok")
                onClicked: dialog.submit()
            }
            QuarnButton {
                id: lastButton
                objectName: "editTextLastButton"
                text: dialog.editable ? qsTrId("cancel") : qsTrId("ok")
                onClicked: dialog.abort()
            }
        }
    }
}
