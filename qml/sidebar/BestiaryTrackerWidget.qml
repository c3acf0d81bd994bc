import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The bestiary tracker: one row per tracked race with its picture, name, kills and unlock progress, in the order
// the controller (`widgetController`) sorts them. A left click opens the race in the bestiary, a right click
// offers to stop tracking it; the buttons open the bestiary and the sort menu.
QuarnSidebarWidget {
    id: trackerWidget

    readonly property var controller: widgetController
    // A row holds the name, the kills and the bar (8 pixels) one below the other, 2 pixels apart, with 2 pixels above
    // and below them.
    readonly property int rowHeight: 2 * Math.ceil(textMetrics.height) + 8 + 2 * 2 + 2 * 2

    FontMetrics {
        id: textMetrics
        font: QuarnStyle.defaultTextFont
    }

    caption: qsTrId("bestiary_tracker_caption")
    iconSource: "/images/skin/classic/icon-bestiarytracker.png"
    minContentHeight: rowHeight
    initialContentHeight: 3 * rowHeight

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("bestiary_tracker_widget_lenshelp_caption")
        content: qsTrId("bestiary_tracker_widget_lenshelp")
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
                objectName: "bestiaryTrackerAddButton"
                implicitWidth: 14
                implicitHeight: 14
                text: "+"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("bestiary_tracker_add_creature_tooltip")
                onClicked: if (trackerWidget.controller) trackerWidget.controller.requestOpenBestiary()
            }
            QuarnIconButton {
                objectName: "bestiaryTrackerOptionsButton"
                width: 12
                height: 12
                padding: 0
                iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                    : "/images/skin/classic/button-contextmenu-12x12-idle.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("bestiary_tracker_options_tooltip")
                onClicked: if (trackerWidget.controller) trackerWidget.controller.requestWidgetConfigurationMenu()
            }
        }

        ListView {
            id: races
            objectName: "bestiaryTrackerList"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 2
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            clip: true
            model: trackerWidget.controller ? trackerWidget.controller.trackedMonsters : null

            delegate: Item {
                width: ListView.view.width
                height: trackerWidget.rowHeight

                // Shrunk into its square beside the texts, and held there: it never covers them or the next row.
                RacePicture {
                    id: picture
                    x: 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    clip: true
                    raceId: model.raceID
                }
                Column {
                    anchors.left: picture.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    QuarnElidedText {
                        objectName: "bestiaryTrackerName"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: model.name
                    }
                    QuarnText {
                        width: parent.width
                        elide: Text.ElideRight
                        color: "#909090"
                        text: model.currentKills + " / " + model.killsForDetails3
                    }
                    BestiaryUnlockProgress {
                        width: parent.width
                        currentKills: model.currentKills
                        killsToUnlockDetails1: model.killsForDetails1
                        killsToUnlockDetails2: model.killsForDetails2
                        killsToFullUnlock: model.killsForDetails3
                        isFullyUnlocked: model.isFullyUnlocked
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!trackerWidget.controller)
                            return
                        if (mouse.button === Qt.RightButton)
                            trackerWidget.controller.requestContextMenu(model.raceID, model.name)
                        else
                            trackerWidget.controller.requestOpenBestiaryEntry(model.raceID)
                    }
                }
            }
        }
    }
}
