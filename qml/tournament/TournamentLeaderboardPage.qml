import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The leaderboard tab of the tournament dialog: the world choice, one page of the ranking with the player's row
// highlighted, the paging and search controls and the countdown to the next refresh.
Item {
    id: page
    objectName: "tournamentLeaderboardPage"
    property QtObject controller: null
    readonly property QtObject leaderboardData: controller ? controller.tournamentLeaderboardData : null
    readonly property bool loading: controller === null || controller.showLoadingComponent

    Connections {
        target: page.controller
        // A choice made from outside (the server's selected world) is shown without asking for a page again.
        function onWorldSelectionChanged() { worldChoice.currentIndex = page.controller.indexOfSelectedWorld; }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated

            QuarnText { text: qsTrId("tournament_leaderboard_world_caption") }
            QuarnComboBox {
                id: worldChoice
                objectName: "tournamentLeaderboardWorldChoice"
                Layout.preferredWidth: 220
                enabled: !page.loading
                model: page.controller ? page.controller.availableWorlds : []
                onActivated: page.controller.onSelectedWorldChanged(index)
            }
            Item { Layout.fillWidth: true }
            QuarnText {
                objectName: "tournamentLeaderboardCountdown"
                visible: !page.loading && page.controller.dataAvailable
                text: qsTrId("tournament_leaderboard_next_refresh")
                    .arg(page.controller ? page.controller.remainingSeconds : 0)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QuarnTableView {
                id: table
                objectName: "tournamentLeaderboardTable"
                anchors.fill: parent
                visible: page.controller !== null && page.controller.dataAvailable
                model: page.leaderboardData ? page.leaderboardData.leaderboardEntryModel : null
                currentRow: page.controller ? page.controller.selectedIndex : -1
                columns: [
                    { role: "rank", caption: qsTrId("tournament_leaderboard_column_rank"), width: 60 },
                    { role: "character", caption: qsTrId("tournament_leaderboard_column_character"), width: 260 },
                    { role: "vocation", caption: qsTrId("tournament_leaderboard_column_vocation"), width: 160 },
                    { role: "score", caption: qsTrId("tournament_leaderboard_column_score"), width: 120 }
                ]
            }
            QuarnText {
                objectName: "tournamentLeaderboardNoData"
                anchors.centerIn: parent
                visible: page.controller !== null && !page.controller.dataAvailable
                text: qsTrId("tournament_leaderboard_no_data")
            }
            QuarnText {
                objectName: "tournamentLeaderboardLoading"
                anchors.centerIn: parent
                visible: page.loading && page.controller !== null && page.controller.dataAvailable
                text: qsTrId("tournament_leaderboard_loading")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated
            enabled: !page.loading && page.controller.dataAvailable

            QuarnButton {
                objectName: "tournamentLeaderboardFirstPage"
                text: "<<"
                implicitWidth: 40
                enabled: page.controller !== null && page.controller.selectedPage > 1
                onClicked: page.controller.onClickedFirstPage()
            }
            QuarnButton {
                objectName: "tournamentLeaderboardPreviousPage"
                text: "<"
                implicitWidth: 40
                enabled: page.controller !== null && page.controller.selectedPage > 1
                onClicked: page.controller.onClickedPreviousPage()
            }
            QuarnText {
                objectName: "tournamentLeaderboardPageNumber"
                text: qsTrId("tournament_leaderboard_page_number")
                    .arg(page.controller ? page.controller.selectedPage : 0)
                    .arg(page.controller ? page.controller.totalPages : 0)
            }
            QuarnButton {
                objectName: "tournamentLeaderboardNextPage"
                text: ">"
                implicitWidth: 40
                enabled: page.controller !== null && page.controller.selectedPage < page.controller.totalPages
                onClicked: page.controller.onClickedNextPage()
            }
            QuarnButton {
                objectName: "tournamentLeaderboardLastPage"
                text: ">>"
                implicitWidth: 40
                enabled: page.controller !== null && page.controller.selectedPage < page.controller.totalPages
                onClicked: page.controller.onClickedLastPage()
            }
            QuarnButton {
                objectName: "tournamentLeaderboardShowMyPlace"
                text: qsTrId("tournament_leaderboard_show_my_place")
                enabled: page.controller !== null && page.controller.showOwnRankEnabled
                onClicked: page.controller.onClickedShowMyPlaceButton()
            }
            Item { Layout.fillWidth: true }
            TextField {
                id: searchField
                objectName: "tournamentLeaderboardSearchField"
                Layout.preferredWidth: 140
                implicitHeight: QuarnStyle.controlHeight
                selectByMouse: true
                onAccepted: searchButton.clicked()
            }
            QuarnButton {
                id: searchButton
                objectName: "tournamentLeaderboardSearchButton"
                text: qsTrId("tournament_leaderboard_search_button")
                enabled: searchField.text.trim() !== ""
                onClicked: page.controller.onClickedSearchForCharacter(searchField.text.trim())
            }
        }
    }
}
