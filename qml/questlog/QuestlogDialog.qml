import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The quest log: the quest lines on the left, the quest flags of the picked line on the right with the selected
// flag's description below, and whether the quest tracker shows that flag. Names come from the server and are
// shown as plain text.
QuarnDialog {
    id: dialog
    objectName: "questLogDialog"

    property QtObject controller: null
    readonly property var lines: controller ? controller.questLines : []
    readonly property var parts: controller ? controller.selectedQuestLineParts : []

    caption: qsTrId(lineView.currentIndex >= 0 ? "quest_line_caption" : "quest_log_caption")
    initialFocusItem: lineView
    onReturnPressedFunction: controller ? function() { dialog.controller.closeButtonPressed(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonPressed(); } : null

    onLinesChanged: lineView.currentIndex = -1
    onPartsChanged: {
        partView.currentIndex = -1;
        descriptionText.text = "";
    }

    component QuestList: QuarnFrame1PixelDown {
        id: frame
        property alias currentIndex: view.currentIndex
        property var entries: []
        property string role: ""
        signal picked(var entry)
        width: 220
        height: 260
        fillColor: QuarnStyle.panelFillColor

        ListView {
            id: view
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: frame.entries
            currentIndex: -1
            // A list view lights its first row whenever its model changes; a row is lit only once the player
            // picks it.
            onModelChanged: currentIndex = -1
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                width: ListView.view.width
                height: 16
                color: index === view.currentIndex ? QuarnStyle.selectedRowColor : "transparent"

                QuarnText {
                    anchors.fill: parent
                    leftPadding: 3
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData[frame.role]
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        view.currentIndex = index;
                        frame.picked(modelData);
                    }
                }
            }
        }
    }

    Column {
        spacing: 8

        Row {
            spacing: 8

            QuestList {
                id: lineView
                objectName: "questLogLines"
                entries: dialog.lines
                role: "displayText"
                onPicked: if (dialog.controller) dialog.controller.questLineDetailsRequest(entry.questLineID)
            }

            Column {
                spacing: 8

                QuestList {
                    id: partView
                    objectName: "questLogParts"
                    entries: dialog.parts
                    role: "name"
                    height: 150
                    onPicked: {
                        descriptionText.text = entry.description;
                        if (dialog.controller)
                            dialog.controller.selectedQuestflag(entry.questflagID);
                    }
                }

                QuarnFrame1PixelDown {
                    width: 220
                    height: 102
                    fillColor: QuarnStyle.panelFillColor

                    QuarnText {
                        id: descriptionText
                        objectName: "questLogDescription"
                        anchors.fill: parent
                        anchors.margins: 3
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: ""
                    }
                }
            }
        }

        Row {
            spacing: 8

            QuarnMenuOptionCheckBox {
                objectName: "questLogTrackCheckBox"
                text: qsTrId("quest_tracker_show_in_quest_tracker")
                enabled: dialog.controller !== null && partView.currentIndex >= 0
                         && (dialog.controller.isTracked || dialog.controller.canTrackAdditionalQuestflags)
                checked: dialog.controller ? dialog.controller.isTracked : false
                onToggled: if (dialog.controller) dialog.controller.setTrackingOfQuestflag(checked)
            }

            QuarnGuiHelp {
                anchors.verticalCenter: parent.verticalCenter
                helpText: qsTrId("iteminfo_maximum_number_of_tracked_items")
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated
            layoutDirection: Qt.RightToLeft
            width: 448

            QuarnButton {
                objectName: "questLogCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonPressed()
            }
            QuarnButton {
                objectName: "questLogOpenTrackerButton"
                text: qsTrId("quest_log_open_quest_tracker")
                onClicked: if (dialog.controller) dialog.controller.questTrackerButtonPressed()
            }
        }
    }
}
