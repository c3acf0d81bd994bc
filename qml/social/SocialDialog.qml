import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog: the friends and team finder tabs over one page area, and the refresh, back and close buttons.
QuarnDialog {
    id: dialog
    objectName: "socialDialog"

    property QtObject controller: null
    readonly property int dialogTab: controller ? controller.dialogTab : SocialDialogController.NoTabInitialState
    // One row per tab, in the tab bar's order: the tab, its caption, tooltip and icon, its page and the name of the
    // dialog's property that holds the page's controller.
    readonly property var tabs: [
        { tab: SocialDialogController.FriendList, caption: QT_TRID_NOOP("social_friendlist_tab_caption"), tooltip: "",
          icon: "/images/social/icon-friends-friendlist.png", page: "qrc:/qml/FriendsFriendListPage.qml",
          pageController: "friendListController" },
        { tab: SocialDialogController.Invites, caption: QT_TRID_NOOP("social_friendsinvites_tab_caption"),
          tooltip: QT_TRID_NOOP("social_friendsinvites_tab_tooltip"), icon: "/images/social/icon-friends-invites.png",
          page: "qrc:/qml/FriendsInvitesPage.qml", pageController: "invitesController" },
        { tab: SocialDialogController.AccountSearch, caption: QT_TRID_NOOP("social_accountsearch_tab_caption"),
          tooltip: QT_TRID_NOOP("social_accountsearch_tab_tooltip"),
          icon: "/images/social/icon-friends-accountsearch.png", page: "qrc:/qml/FriendsAccountSearchPage.qml",
          pageController: "accountSearchController" },
        { tab: SocialDialogController.Badges, caption: QT_TRID_NOOP("social_badges_tab_caption"), tooltip: "",
          icon: "/images/social/icon-friends-badges.png", page: "qrc:/qml/FriendsBadgesPage.qml",
          pageController: "badgesController" },
        { tab: SocialDialogController.FriendsConfiguration,
          caption: QT_TRID_NOOP("social_friendsconfiguration_tab_caption"), tooltip: "",
          icon: "/images/social/icon-friends-configuration.png", page: "qrc:/qml/FriendsConfigurationPage.qml",
          pageController: "configurationController" },
        { tab: SocialDialogController.JoinTeam, caption: QT_TRID_NOOP("social_jointeam_tab_caption"), tooltip: "",
          icon: "/images/social/icon-findpartygroup.png", page: "qrc:/qml/TeamJoinPage.qml",
          pageController: "joinTeamController" },
        { tab: SocialDialogController.AssembleTeam, caption: QT_TRID_NOOP("social_assembleteam_tab_caption"),
          tooltip: "", icon: "/images/social/icon-createpartygroup.png", page: "qrc:/qml/TeamAssemblePage.qml",
          pageController: "assembleTeamController" }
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
        return controller && index >= 0 && controller[tabs[index].pageController] !== undefined
            ? controller[tabs[index].pageController] : null;
    }

    caption: qsTrId("social_dialog_caption")
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.requestClose(); }
    onReturnPressedFunction: function() {}

    onDialogTabChanged: {
        if (pageLoader.item)
            pageLoader.item.controller = null;
        const index = tabIndexOf(dialogTab);
        pageLoader.source = index >= 0 ? tabs[index].page : "";
    }

    ColumnLayout {
        width: 820 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnDialogTabBar {
            id: tabBar
            objectName: "socialTabBar"
            Layout.fillWidth: true
            captions: dialog.tabs.map(function(row) { return qsTrId(row.caption); })
            icons: dialog.tabs.map(function(row) { return row.icon; })
            tooltips: dialog.tabs.map(function(row) { return row.tooltip === "" ? "" : qsTrId(row.tooltip); })
            currentIndex: dialog.tabIndexOf(dialog.dialogTab)
            onCurrentIndexChanged: {
                if (dialog.controller && currentIndex >= 0 && dialog.tabs[currentIndex].tab !== dialog.dialogTab)
                    dialog.controller.requestTabSwitch(dialog.tabs[currentIndex].tab);
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 440

            Loader {
                id: pageLoader
                objectName: "socialPageLoader"
                anchors.fill: parent
                onLoaded: item.controller = Qt.binding(function() { return dialog.pageControllerOf(dialog.dialogTab); })
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated

            Item {
                implicitWidth: refreshButton.implicitWidth
                implicitHeight: refreshButton.implicitHeight
                visible: dialog.controller !== null && dialog.controller.refreshButtonVisible

                QuarnButton {
                    id: refreshButton
                    objectName: "socialRefreshButton"
                    anchors.fill: parent
                    text: qsTrId("refresh")
                    enabled: dialog.controller !== null && dialog.controller.hasPremium
                    onClicked: dialog.controller.onRefreshButtonClicked()
                }
                // A disabled button, and all inside it, hears no hovering: the area laid over it, beside it in the
                // item tree, tells an account without premium why.
                MouseArea {
                    id: refreshHover
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    ToolTip.visible: refreshHover.containsMouse && !refreshButton.enabled
                    ToolTip.text: qsTrId("teamfinder_no_teams_no_premium")
                }
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "socialBackButton"
                text: qsTrId("back")
                visible: dialog.controller !== null && dialog.controller.backButtonVisible
                onClicked: dialog.controller.signalBackButtonClicked()
            }
            QuarnButton {
                objectName: "socialCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
