/*
 * Exposes an account lookup to QML as one object made of properties, slots and signals. QML calls
 * the public slots, and the outcome comes back through properties whose change signals make the
 * bindings read again. The account getters share the signal dataChanged, while each view flag has
 * its own field and its own signal. Until setGameSession() hands over a session, m_session is
 * empty. The embedded character view belongs to this object and is reached through
 * characterInfoController in QML or characterInfo() in C++.
 */
#pragma once
// The account search tab of the social dialog: finds an account by one of its characters' names, shows its state,
// badges and characters, invites it as a friend or blacklists it, and opens one character in the embedded
// character information view.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}

namespace quarn::gamewindow {

class TAccountBadgeListData;
class TAccountCharacterListData;
class TCharacterInfoDialogController;

// Ten properties name dataChanged as their notifier, so one emission refreshes the whole account
// display at once. characterInfoController is CONSTANT: QML does not watch it for changes, so the
// object behind it has to stay the same for the life of the page. Only showCharacterInfo can be
// written from QML.
class TFriendsAccountSearchPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ showAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ lastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountBadgeList READ accountBadgeList NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountCharacterList READ accountCharacterList NOTIFY dataChanged)
    Q_PROPERTY(QObject* characterInfoController READ characterInfoController CONSTANT)
    Q_PROPERTY(bool showEmptyTab READ showEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ showNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool disableButtonsAfterClick READ disableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ showCharacterInfo WRITE setShowCharacterInfo NOTIFY
            showCharacterInfoChanged)

public:
    // The client options reach the character view.
    TFriendsAccountSearchPageController(
        QQmlEngine* engine, QQuickItem* dialogParentItem, std::shared_ptr<config::TClientOptions> clientOptions);
    // Declared here and defined elsewhere because the unique_ptr member deletes a type that is
    // only forward declared in this header; an inline default would not compile.
    ~TFriendsAccountSearchPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    bool showAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool hasMainCharacter() const;
    QString loyaltyTitle() const;
    QString lastGameLogin() const;
    QObject* accountBadgeList() const;
    QObject* accountCharacterList() const;
    QObject* characterInfoController() const;
    // Dereferences the pointer without a check, so m_characterInfo must be set before the first
    // call. The page keeps ownership; callers must not store the reference beyond its life.
    TCharacterInfoDialogController& characterInfo() { return *m_characterInfo; }
    bool showEmptyTab() const { return m_showEmptyTab; }
    bool showNoResultsFound() const { return m_showNoResultsFound; }
    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool disableButtonsAfterClick() const { return m_disableButtonsAfterClick; }
    bool showCharacterInfo() const { return m_showCharacterInfo; }
    void setShowCharacterInfo(bool show);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // No field of this class caches the account values, so this has to be emitted whenever the
    // data behind the getters changes, or QML keeps the old display.
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void showCharacterInfoChanged();
    // Passes its state as an argument because no property holds it; a receiver that connects later
    // cannot read the last value here.
    void showBackButton(bool Value);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onClickedSearchForCharacter(const QString& SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();

private slots:
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();

private:
    void onSearchResults();
    void onNoResultsFound();
    void onErrorReceived();
    void closeCharacterView();
    // Stores the flag and emits its signal when it changed.
    void setFlag(bool& flag, bool value, void (TFriendsAccountSearchPageController::*changed)());

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    std::unique_ptr<TCharacterInfoDialogController> m_characterInfo;
    // Neither list pointer has a default value, so the constructor has to set both before a getter
    // runs.
    TAccountCharacterListData* m_accountCharacterList;
    TAccountBadgeListData* m_accountBadgeList;
    // The only view flag that starts as true. Change these flags through setFlag(): with
    // m_showLoadingComponent at false, a call with true stores it and emits, and a second call
    // with true stays silent. A direct write would leave QML bindings on the old value.
    bool m_showEmptyTab = true;
    bool m_showNoResultsFound = false;
    bool m_showLoadingComponent = false;
    bool m_disableButtonsAfterClick = false;
    bool m_showCharacterInfo = false;
};

} // namespace quarn::gamewindow
