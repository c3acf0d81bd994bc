import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The quest tracker: one row per tracked quest flag with its quest line, its name and its description, in the
// order the controller (`widgetController`) sorts them; a flag the server has just updated is highlighted. A right
// click offers to stop tracking a flag; the buttons open the quest log and the widget's options.
QuarnSidebarWidget {
    id: trackerWidget

    readonly property var controller: widgetController
    readonly property var entries: controller ? controller.questTrackerList : []

    caption: qsTrId("quest_tracker_caption")
    iconSource: "/images/skin/classic/icon-questtracker.png"
    minContentHeight: 32
    initialContentHeight: 96

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("quest_tracker_widget_lenshelp_caption")
        content: qsTrId("quest_tracker_widget_lenshelp")
    }

    Item {
        anchors.fill: parent

        Column {
            id: buttons
            anchors.right: parent.right
            anchors.top: parent.top
            z: 1
            spacing: 2

            QuarnButton {
                objectName: "questTrackerTrackNewButton"
                implicitWidth: 14
                implicitHeight: 14
                text: "+"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("quest_tracker_track_new")
                onClicked: if (trackerWidget.controller) trackerWidget.controller.requestOpenQuestLogDialog()
            }
            QuarnIconButton {
                objectName: "questTrackerOptionsButton"
                width: 12
                height: 12
                padding: 0
                iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                    : "/images/skin/classic/button-contextmenu-12x12-idle.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("quest_tracker_options_tooltip")
                onClicked: if (trackerWidget.controller) trackerWidget.controller.requestConfigurationContextMenu()
            }
        }

        ListView {
            objectName: "questTrackerList"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 2
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            clip: true
            spacing: 4
            model: trackerWidget.entries

            delegate: Item {
                width: ListView.view.width
                height: texts.height

                Column {
                    id: texts
                    width: parent.width
                    spacing: 1

                    QuarnText {
                        objectName: "questTrackerLine"
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        font.bold: true
                        color: modelData.updated ? QuarnStyle.highlightColor : QuarnStyle.textColor
                        text: modelData.questLinePart
                    }
                    QuarnText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        color: QuarnStyle.secondaryTextColor
                        text: modelData.description
                    }
                }
                TooltipArea {
                    anchors.fill: parent
                    delegate: Component {
                        TooltipTemplate { text: modelData.tooltip }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (trackerWidget.controller)
                                   trackerWidget.controller.onShowContextMenuForQuestflag(modelData.questflagID)
                }
            }
        }
    }
}
