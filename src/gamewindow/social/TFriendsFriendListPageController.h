#pragma once
// The friend list tab of the social dialog: lists the player's friends by main character, filters them by group,
// changes a friend's group or removes a friend (after a confirmation) through the context menu, and opens a friend
// in the account search.

#include "friends/EFriendGroup.h"
#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::gamewindow {

class TFriendListSortProxyModel;
class TMessageDialogController;

class TFriendsFriendListPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject* friendList READ friendList CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ showFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    enum EShowFilter { ShowAll = 0, ShowCloseFriends = 1, ShowFriends = 2, ShowContacts = 3 };
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine* engine, QQuickItem* dialogParentItem, QObject* parent = nullptr);
    ~TFriendsFriendListPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QObject* friendList() const;
    EShowFilter showFilter() const;
    void setShowFilter(EShowFilter filter);
    TMessageDialogController* confirmationDialog() const { return m_confirmation.get(); }

    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showFilterChanged();

private slots:
    void onConfirmDialogAccepted();

private:
    void refresh();
    void changeFriendGroup(uint32_t accountID, friends::EFriendGroup group);
    void showRemovalConfirmation();

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TFriendListSortProxyModel* m_friendList;
    std::shared_ptr<TMessageDialogController> m_confirmation;
    // The account whose removal waits for the confirmation; 0 for none.
    uint32_t m_accountAwaitingRemoval = 0;
};

} // namespace quarn::gamewindow
