import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament leaderboard widget: one row per ranked character of the chosen range (rank, name, score). The
// caption names the range; the configure button asks the controller for the menu that switches it.
QuarnSidebarWidget {
    id: leaderboardWidget

    readonly property int rowHeight: 16
    readonly property QtObject leaderboardData: widgetController ? widgetController.tournamentLeaderboardData : null

    caption: widgetController ? widgetController.widgetCaption : ""
    iconSource: "/images/skin/classic/icon-tournamentleaderboard-widget.png"
    minContentHeight: rowHeight
    initialContentHeight: 5 * rowHeight + 4

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: configureButton
            objectName: "tournamentWidgetConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("tournament_widget_configure_tooltip")
            onClicked: if (leaderboardWidget.widgetController)
                           leaderboardWidget.widgetController.requestConfigurationContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: configureButton.width + 2
            anchors.topMargin: 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                objectName: "tournamentWidgetRows"
                width: parent.width

                Repeater {
                    model: leaderboardWidget.leaderboardData ? leaderboardWidget.leaderboardData.leaderboardEntryModel
                                                             : null

                    delegate: Item {
                        objectName: "tournamentWidgetRow"
                        width: rows.width
                        height: leaderboardWidget.rowHeight

                        QuarnText {
                            id: rank
                            objectName: "tournamentWidgetRank"
                            width: 30
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: model.rank + "."
                        }
                        QuarnText {
                            objectName: "tournamentWidgetCharacter"
                            anchors.left: rank.right
                            anchors.leftMargin: 4
                            anchors.right: score.left
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            // Names come from the server: never read as markup.
                            textFormat: Text.PlainText
                            text: model.character
                        }
                        QuarnText {
                            id: score
                            objectName: "tournamentWidgetScore"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.score
                        }
                    }
                }
            }
        }
    }
}
