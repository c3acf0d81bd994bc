import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// A rule violation report in three steps: the violated rule, the details, and the report to verify.
// The reported name and text come from other players and are shown as plain text.
QuarnDialog {
    id: dialog
    objectName: "reportViolationDialog"

    property QtObject controller: null
    property int dialogStep: 1
    readonly property string type: controller ? controller.dialogType : ""
    readonly property bool showsText: type === "statement" || type === "text"
    readonly property bool hasTranslation: type !== "bot"
    readonly property int maximumLength: 300
    readonly property string kindName: type === "bot" ? qsTrId("report_violation_type_bot")
        : type === "statement" ? qsTrId("report_violation_type_statement")
        : type === "text" ? qsTrId("report_violation_type_text") : qsTrId("name")
    readonly property bool canGoOn: dialogStep === 1 ? reasons.selectedRow >= 0 : comment.text.length > 0

    // A field takes at most `maximumLength` characters, and a lone blank is emptied at once.
    function limit(field) {
        if (field.length > dialog.maximumLength)
            field.remove(dialog.maximumLength, field.length);
        else if (field.length === 1 && field.text.trim() === "")
            field.text = "";
    }
    function next() {
        if (dialog.dialogStep < 3 && dialog.canGoOn)
            dialog.dialogStep += 1;
    }
    function send() {
        if (dialog.controller)
            dialog.controller.submitReport(comment.text.trim(), translation.text.trim());
    }
    function stepText() {
        if (dialog.dialogStep === 1)
            return qsTrId("select_violated_rule");
        if (dialog.dialogStep === 2)
            return dialog.type === "statement" ? qsTrId("add_details_statement")
                : dialog.type === "text" ? qsTrId("add_details_text")
                : qsTrId("add_details_character").arg(dialog.controller ? dialog.controller.reportedCharacterName : "");
        return qsTrId("verify_report").arg(dialog.kindName);
    }

    caption: qsTrId("report_violation_caption").arg(kindName)
    // What holds the keys at each step: the rules, then the first text of the details; on the last step the dialog
    // itself, where Return sends.
    initialFocusItem: dialogStep === 1 ? reasons : dialogStep === 2 ? (hasTranslation ? translation.editor : comment.editor)
        : null
    function takeKeysForStep() {
        if (initialFocusItem) {
            initialFocusItem.forceActiveFocus();
        } else if (activeFocus) {
            // A field of the step left behind would keep the keys, and Return would break its line.
            if (Window.activeFocusItem && Window.activeFocusItem !== dialog)
                Window.activeFocusItem.focus = false;
            forceActiveFocus();
        }
    }
    // Once the step is shown: a hidden item cannot take the keys.
    onDialogStepChanged: Qt.callLater(takeKeysForStep)
    state: "STEP" + dialogStep
    states: [State { name: "STEP1" }, State { name: "STEP2" }, State { name: "STEP3" }]
    onReturnPressedFunction: controller ? function() {
        if (dialog.dialogStep < 3)
            dialog.next();
        else
            dialog.send();
    } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.cancelReport(); } : null

    Column {
        width: 545 - 2 * dialog.margin
        spacing: 6

        QuarnText {
            objectName: "reportViolationStep"
            font.bold: true
            text: qsTrId("step_x_of_3").arg(dialog.dialogStep).arg(dialog.stepText())
        }

        // The three steps share one area as high as the highest of them, so that the dialog keeps its size and its
        // buttons their place from step to step.
        Item {
            width: parent.width
            height: Math.max(reasonStep.height, detailsStep.height, summaryStep.height)

            Column {
                id: reasonStep
                width: parent.width
                spacing: 6
                visible: dialog.dialogStep === 1

                QuarnFrame1PixelDown {
                    width: parent.width
                    height: 200
                    fillColor: QuarnStyle.panelFillColor

                    ListView {
                        id: reasons
                        objectName: "reportViolationReasons"
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        // The chosen rule; the view's own current row would start on the first one.
                        property int selectedRow: -1
                        model: dialog.controller ? dialog.controller.ruleViolationReasons : []
                        onSelectedRowChanged: {
                            if (dialog.controller)
                                dialog.controller.selectReportReason(selectedRow);
                            positionViewAtIndex(selectedRow, ListView.Contain);
                        }
                        // The arrow keys choose a rule as a click does; the first Down or Up chooses the first rule.
                        Keys.onDownPressed: selectedRow = Math.min(selectedRow + 1, count - 1)
                        Keys.onUpPressed: selectedRow = Math.max(selectedRow - 1, 0)
                        ScrollBar.vertical: ScrollBar {}

                        delegate: Rectangle {
                            width: ListView.view.width
                            height: 16
                            color: index === reasons.selectedRow ? QuarnStyle.selectedRowColor : "transparent"

                            QuarnText {
                                anchors.fill: parent
                                leftPadding: 3
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: reasons.selectedRow = index
                                onDoubleClicked: {
                                    reasons.selectedRow = index;
                                    dialog.next();
                                }
                            }
                        }
                    }
                }
                QuarnText {
                    id: reasonDescription
                    width: parent.width
                    // Room for two lines whatever the chosen reason's example takes.
                    height: Math.max(implicitHeight, 2 * reasonMetrics.height)
                    wrapMode: Text.Wrap
                    text: dialog.controller ? dialog.controller.selectedReportReasonDescription : ""
                    FontMetrics { id: reasonMetrics; font: reasonDescription.font }
                }
                // Keeps its line when a reason is chosen, so that the step does not shrink under the pointer.
                QuarnText {
                    opacity: reasons.selectedRow < 0 ? 1 : 0
                    color: QuarnStyle.red1
                    text: qsTrId("select_reason")
                }
            }

            Column {
                id: detailsStep
                width: parent.width
                spacing: 4
                visible: dialog.dialogStep === 2

                QuarnText {
                    visible: dialog.showsText
                    text: dialog.type === "text" ? qsTrId("text_caption") : qsTrId("statement_caption")
                }
                QuarnText {
                    objectName: "reportViolationReportedText"
                    visible: dialog.showsText
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: dialog.controller ? dialog.controller.reportedStatement : ""
                }
                QuarnText {
                    visible: dialog.hasTranslation
                    text: qsTrId("give_translation_caption")
                }
                QuarnTextArea {
                    id: translation
                    visible: dialog.hasTranslation
                    width: parent.width
                    height: 60
                    tabItem: comment.editor
                    editor.objectName: "reportViolationTranslation"
                    editor.onTextChanged: dialog.limit(translation.editor)
                }
                QuarnText {
                    visible: dialog.hasTranslation
                    text: qsTrId("characters_left").arg(dialog.maximumLength - translation.text.length)
                }
                QuarnText {
                    text: qsTrId("more_details_caption")
                }
                QuarnTextArea {
                    id: comment
                    width: parent.width
                    height: 60
                    tabItem: nextButton
                    editor.objectName: "reportViolationComment"
                    editor.onTextChanged: dialog.limit(comment.editor)
                }
                QuarnText {
                    color: comment.text.length === 0 ? QuarnStyle.red1 : QuarnStyle.textColor
                    text: comment.text.length === 0
                          ? qsTrId("enter_comment")
                          : qsTrId("characters_left").arg(dialog.maximumLength - comment.text.length)
                }
            }

            Column {
                id: summaryStep
                width: parent.width
                spacing: 4
                visible: dialog.dialogStep === 3

                QuarnText {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: qsTrId("name_caption") + " " + (dialog.controller ? dialog.controller.reportedCharacterName : "")
                }
                QuarnText {
                    width: parent.width
                    text: qsTrId("reason_caption") + " "
                        + (dialog.controller ? dialog.controller.selectedReportReasonName : "")
                }
                QuarnText {
                    visible: dialog.showsText
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: (dialog.type === "text" ? qsTrId("text_caption") : qsTrId("statement_caption")) + " "
                        + (dialog.controller ? dialog.controller.reportedStatement : "")
                }
                QuarnText {
                    visible: dialog.hasTranslation
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTrId("translation_caption") + " " + translation.text.trim()
                }
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTrId("comment_caption") + " " + comment.text.trim()
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "reportViolationPreviousButton"
                visible: dialog.dialogStep > 1
                text: qsTrId("previous")
                onClicked: dialog.dialogStep -= 1
            }
            QuarnButton {
                id: nextButton
                objectName: "reportViolationNextButton"
                visible: dialog.dialogStep < 3
                enabled: dialog.canGoOn
                highlighted: true
                text: qsTrId("next")
                onClicked: dialog.next()
            }
            QuarnButton {
                objectName: "reportViolationSendButton"
                visible: dialog.dialogStep === 3
                highlighted: true
                text: qsTrId("send")
                onClicked: dialog.send()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.cancelReport()
            }
        }
    }
}
