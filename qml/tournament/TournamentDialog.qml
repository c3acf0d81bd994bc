import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament dialog: the tab pages over one page area, the account's balances, the news button and the close
// button.
QuarnDialog {
    id: dialog
    objectName: "tournamentDialog"

    property QtObject controller: null
    readonly property int dialogTab: controller ? controller.dialogTab : TournamentDialogController.NoTabInitialState
    // One row per tab, in the tab bar's order: the tab, its caption, its page and the name of the dialog's property
    // that holds the page's controller.
    readonly property var tabs: [
        { tab: TournamentDialogController.Information, caption: QT_TRID_NOOP("tournament_information_tab_caption"),
          page: "qrc:/qml/TournamentInformationPage.qml", pageController: "informationController" },
        { tab: TournamentDialogController.Leaderboard, caption: QT_TRID_NOOP("tournament_leaderboard_tab_caption"),
          page: "qrc:/qml/TournamentLeaderboardPage.qml", pageController: "leaderboardController" },
        { tab: TournamentDialogController.Characters, caption: QT_TRID_NOOP("tournament_characters_tab_caption"),
          page: "qrc:/qml/TournamentCharacterPage.qml", pageController: "characterController" }
    ]

    function tabIndexOf(tab) {
        for (let index = 0; index < tabs.length; ++index) {
            if (tabs[index].tab === tab)
                return index;
        }
        return -1;
    }

    function pageControllerOf(tab) {
        const index = tabIndexOf(tab);
        return controller && index >= 0 ? controller[tabs[index].pageController] : null;
    }

    caption: qsTrId("tournament_dialog_caption")
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.requestClose(); }
    onReturnPressedFunction: function() {}

    onDialogTabChanged: {
        if (pageLoader.item)
            pageLoader.item.controller = null;
        const index = tabIndexOf(dialogTab);
        pageLoader.source = index >= 0 ? tabs[index].page : "";
    }

    ColumnLayout {
        width: 760 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnDialogTabBar {
            objectName: "tournamentTabBar"
            Layout.fillWidth: true
            captions: dialog.tabs.map(function(row) { return qsTrId(row.caption); })
            icons: dialog.tabs.map(function() { return ""; })
            tooltips: dialog.tabs.map(function() { return ""; })
            currentIndex: dialog.tabIndexOf(dialog.dialogTab)
            onCurrentIndexChanged: {
                if (dialog.controller && currentIndex >= 0 && dialog.tabs[currentIndex].tab !== dialog.dialogTab)
                    dialog.controller.requestTabSwitch(dialog.tabs[currentIndex].tab);
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 480

            Loader {
                id: pageLoader
                objectName: "tournamentPageLoader"
                anchors.fill: parent
                onLoaded: item.controller = Qt.binding(function() { return dialog.pageControllerOf(dialog.dialogTab); })
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated

            QuarnCurrencyView {
                objectName: "tournamentGoldBalance"
                iconKey: "gold"
                value: dialog.controller ? dialog.controller.goldBalance : 0
            }
            QuarnCurrencyView {
                objectName: "tournamentQuarnCoinBalance"
                iconKey: "coins"
                value: dialog.controller ? dialog.controller.quarnCoinBalance : 0
            }
            QuarnText {
                objectName: "tournamentCoinBalance"
                text: qsTrId("tournament_dialog_tournament_coins_balance")
                    .arg(dialog.controller ? dialog.controller.tournamentCoinBalance : 0)
            }
            QuarnText {
                objectName: "tournamentVoucherBalance"
                text: qsTrId("tournament_dialog_ticket_vouchers_balance")
                    .arg(dialog.controller ? dialog.controller.tournamentTicketVouchers : 0)
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "tournamentNewsButton"
                text: qsTrId("tournament_dialog_news_button")
                onClicked: if (dialog.controller) dialog.controller.onOpenNewsButtonClicked()
            }
            QuarnButton {
                objectName: "tournamentCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
