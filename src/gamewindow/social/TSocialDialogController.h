#pragma once
// The social dialog: one modal window with the friends system's tabs (friend list, invites and blacklist, account
// search, badges, visibility) and the team finder's tabs. It owns the pages, shows one at a time, hands them the
// session, shows the friends system's errors and opens on the page a game action asks for.

#include "friends/EFriendGroup.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace shared {
class IClockService;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class IDialogTabPage;
class TFriendsAccountSearchPageController;
class TFriendsBadgesPageController;
class TFriendsConfigurationPageController;
class TFriendsFriendListPageController;
class TFriendsInvitesPageController;
class TTeamAssemblePageController;
class TTeamJoinPageController;

class TSocialDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)
    // The friend groups under the names QML reads; the values are the friends module's.
    enum EFriendGroup {
        NoFriend = static_cast<int>(friends::EFriendGroup::NoFriend),
        Contact = static_cast<int>(friends::EFriendGroup::Contact),
        Friend = static_cast<int>(friends::EFriendGroup::Friend),
        CloseFriend = static_cast<int>(friends::EFriendGroup::CloseFriend),
    };
    Q_ENUM(EFriendGroup)

private:
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* friendListController READ friendListController CONSTANT)
    Q_PROPERTY(QObject* invitesController READ invitesController CONSTANT)
    Q_PROPERTY(QObject* accountSearchController READ accountSearchController CONSTANT)
    Q_PROPERTY(QObject* badgesController READ badgesController CONSTANT)
    Q_PROPERTY(QObject* configurationController READ configurationController CONSTANT)
    Q_PROPERTY(QObject* joinTeamController READ joinTeamController CONSTANT)
    Q_PROPERTY(QObject* assembleTeamController READ assembleTeamController CONSTANT)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ refreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    // The client options reach the account search page's character view; the clock tells the team pages what time
    // it is.
    TSocialDialogController(QQmlEngine* engine, QQuickItem* parentItem,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock);
    ~TSocialDialogController() override;

    // Hides the shown page and removes the dialog's items.
    void close() override;
    void createQmlItem() override;
    // A character shown on the account search tab is loaded again when the dialog comes back to the top.
    void onBecameTopDialog() override;
    // Closes the dialog and the error box; the pages get the new session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    // The team pages name a team's activity after the map's areas and the quests.
    void setMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> mapStaticDataStorage);

    EDialogTab dialogTab() const { return m_dialogTab; }
    QObject* friendListController() const;
    QObject* invitesController() const;
    QObject* accountSearchController() const;
    QObject* badgesController() const;
    QObject* configurationController() const;
    QObject* joinTeamController() const;
    QObject* assembleTeamController() const;
    bool backButtonVisible() const { return m_backButtonVisible; }
    bool refreshButtonVisible() const { return m_dialogTab == JoinTeam; }
    bool hasPremium() const;

    TFriendsFriendListPageController& friendListPage() { return *m_friendListPage; }
    TFriendsInvitesPageController& invitesPage() { return *m_invitesPage; }
    TFriendsAccountSearchPageController& accountSearchPage() { return *m_accountSearchPage; }
    TFriendsBadgesPageController& badgesPage() { return *m_badgesPage; }
    TFriendsConfigurationPageController& configurationPage() { return *m_configurationPage; }
    TTeamJoinPageController& joinTeamPage() { return *m_joinTeamPage; }
    TTeamAssemblePageController& assembleTeamPage() { return *m_assembleTeamPage; }
    TMessageDialogController& errorMessageBox() { return m_errorMessageBox; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestTabSwitch(quarn::gamewindow::TSocialDialogController::EDialogTab NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    // The join tab's refresh asks for the team list again; without premium there is no list to ask for.
    Q_INVOKABLE void onRefreshButtonClicked();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    void backButtonClicked();

public slots:
    void showDialog(quarn::gamewindow::TSocialDialogController::EDialogTab Tab);
    void closeDialog();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onShowBackButton(bool Value);

private:
    IDialogTabPage* pageOf(EDialogTab tab) const;
    void switchToTab(EDialogTab tab);
    void showErrorMessage(const QString& message);

    std::unique_ptr<TFriendsFriendListPageController> m_friendListPage;
    std::unique_ptr<TFriendsInvitesPageController> m_invitesPage;
    std::unique_ptr<TFriendsAccountSearchPageController> m_accountSearchPage;
    std::unique_ptr<TFriendsBadgesPageController> m_badgesPage;
    std::unique_ptr<TFriendsConfigurationPageController> m_configurationPage;
    std::unique_ptr<TTeamJoinPageController> m_joinTeamPage;
    std::unique_ptr<TTeamAssemblePageController> m_assembleTeamPage;
    TMessageDialogController m_errorMessageBox;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    ::shared::TQtConnectionManager m_sessionConnections;
    QMetaObject::Connection m_premiumConnection;
    EDialogTab m_dialogTab = NoTabInitialState;
    bool m_backButtonVisible = false;
};

} // namespace quarn::gamewindow
