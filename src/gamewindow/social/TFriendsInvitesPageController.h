#pragma once
// The invites tab of the social dialog: the invites the player received or sent and the blacklist, one list at a
// time, each row with a context menu that answers, cancels or unblocks. It changes nothing locally; the lists
// follow the server's answers.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::gamewindow {

class TBlacklistModel;
class TInviteListModel;

class TFriendsInvitesPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject* receivedInvites READ receivedInvites CONSTANT)
    Q_PROPERTY(QObject* sentInvites READ sentInvites CONSTANT)
    Q_PROPERTY(QObject* blacklist READ blacklist CONSTANT)
    Q_PROPERTY(EShownListType shownListType READ shownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    enum EShownListType { ReceivedInvites = 0, SentInvites = 1, Blacklist = 2 };
    Q_ENUM(EShownListType)

    explicit TFriendsInvitesPageController(QObject* parent = nullptr);
    ~TFriendsInvitesPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QObject* receivedInvites() const;
    QObject* sentInvites() const;
    QObject* blacklist() const;
    EShownListType shownListType() const { return m_shownListType; }
    void setShownListType(EShownListType type);

    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void shownListTypeChanged();

private:
    void refreshInvites();
    void refreshBlacklist();

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TInviteListModel* m_receivedInvites;
    TInviteListModel* m_sentInvites;
    TBlacklistModel* m_blacklist;
    EShownListType m_shownListType = ReceivedInvites;
};

} // namespace quarn::gamewindow
