/*
 * Shows received invites, sent invites and the blacklist, and answers them through context menus.
 * All three models are filled whichever list is visible; setShownListType() merely switches the
 * view. Menu entries send requests to the protocol handler and leave the models alone. The
 * storage's inviteListChanged and blacklistChanged signals then trigger the matching refresh
 * function while the tab is shown.
 */
#include "gamewindow/social/TFriendsInvitesPageController.h"

#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/social/TBlacklistModel.h"
#include "gamewindow/social/TInviteListModel.h"

#include <functional>
#include <utility>

namespace quarn::gamewindow {

namespace {

// Null when the session has no friends storage; callers check only this result.
std::shared_ptr<friends::TFriendsInviteStorage> inviteStorageOf(const game::IGameSession& session)
{
    const std::shared_ptr<friends::TFriendsStorage> storage = session.getFriendsStorage();
    return storage ? storage->getInviteStorage() : nullptr;
}

// One entry of an invite menu: its caption and the requests it sends for the row's account.
struct TInviteMenuEntry {
    const char* caption;
    // Gets the handler and the account ID at the click, so the entry itself stores neither. It
    // stays empty for a separator.
    std::function<void(friends::TFriendsProtocolMessageHandler&, uint32_t)> send;
};

// Fills the single context menu; each entry sends through the handler of the session the menu was built for. A
// null caption stands for a separator.
void showInviteMenu(
    const std::shared_ptr<game::IGameSession>& session, uint32_t accountID, const std::vector<TInviteMenuEntry>& entries)
{
    const std::shared_ptr<TContextMenuController> menu = TContextMenuController::instance();
    if (!session || !menu)
        return;
    // The menu instance is shared, so the entries of its previous use are removed before new ones
    // are added.
    menu->clearEntries();
    for (const TInviteMenuEntry& entry : entries) {
        if (!entry.caption) {
            menu->addSeparator();
            continue;
        }
        // The lambda copies send because the entry list is a temporary of the caller and is gone
        // before the click. It also holds the session, keeping it alive as long as the connection
        // exists. Without a context object, the connection lasts until the menu item is destroyed.
        QObject::connect(menu->addEntry(qtTrId(entry.caption), QString()), &TContextMenuEntryItem::triggered,
            [session, accountID, send = entry.send] {
                // Fetched at the click and not when the menu is built; without a handler the click
                // does nothing.
                if (const auto handler = session->getFriendsProtocolMessageHandler())
                    send(*handler, accountID);
            });
    }
    menu->showAtCursor();
}

// Takes the group first so that std::bind can fix it and leave the handler and ID open. The entry
// bound to Friend, run for account 42, ends in acceptInvite(42, Friend).
void acceptInviteAs(friends::EFriendGroup group, friends::TFriendsProtocolMessageHandler& handler, uint32_t accountID)
{
    handler.acceptInvite(accountID, group);
}

} // namespace

TFriendsInvitesPageController::TFriendsInvitesPageController(QObject* parent)
    : IDialogTabPage(parent)
    , m_receivedInvites(new TInviteListModel(this))
    , m_sentInvites(new TInviteListModel(this))
    , m_blacklist(new TBlacklistModel(this))
{
}

TFriendsInvitesPageController::~TFriendsInvitesPageController() = default;

void TFriendsInvitesPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

void TFriendsInvitesPageController::showDialogTab()
{
    m_connections.disconnectAll();
    // Each show starts on the received invites, even without a session.
    setShownListType(ReceivedInvites);
    if (!m_session)
        return;
    // Both connections are made before the load requests below, so changes caused by the answers
    // reach the models. Until then the two refresh calls show what the storage already has.
    if (const std::shared_ptr<friends::TFriendsInviteStorage> storage = inviteStorageOf(*m_session)) {
        m_connections.addConnection(connect(storage.get(), &friends::TFriendsInviteStorage::inviteListChanged, this,
            &TFriendsInvitesPageController::refreshInvites));
        m_connections.addConnection(connect(storage.get(), &friends::TFriendsInviteStorage::blacklistChanged, this,
            &TFriendsInvitesPageController::refreshBlacklist));
    }
    refreshInvites();
    refreshBlacklist();
    if (const auto handler = m_session->getFriendsProtocolMessageHandler()) {
        handler->loadInviteList();
        handler->loadBlacklist();
    }
}

void TFriendsInvitesPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

QObject* TFriendsInvitesPageController::receivedInvites() const
{
    return m_receivedInvites;
}

QObject* TFriendsInvitesPageController::sentInvites() const
{
    return m_sentInvites;
}

QObject* TFriendsInvitesPageController::blacklist() const
{
    return m_blacklist;
}

void TFriendsInvitesPageController::setShownListType(EShownListType type)
{
    if (type == m_shownListType)
        return;
    // Stored before the signal, since QML reads shownListType() again when it arrives.
    m_shownListType = type;
    emit shownListTypeChanged();
}

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    showInviteMenu(m_session, InvitedAccountID,
        { { QT_TRID_NOOP("friends_cancel_invite"),
            [](friends::TFriendsProtocolMessageHandler& handler, uint32_t id) { handler.cancelInvite(id); } } });
}

void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    using namespace std::placeholders;
    // The three accept entries differ only in the group they bind. The null caption draws a
    // separator, and its empty function is never called, because showInviteMenu() skips to the
    // next entry.
    showInviteMenu(m_session, InvitedAccountID,
        { { QT_TRID_NOOP("friends_accept_invite_contact"),
              std::bind(acceptInviteAs, friends::EFriendGroup::Contact, _1, _2) },
            { QT_TRID_NOOP("friends_accept_invite_friend"),
                std::bind(acceptInviteAs, friends::EFriendGroup::Friend, _1, _2) },
            { QT_TRID_NOOP("friends_accept_invite_closefriend"),
                std::bind(acceptInviteAs, friends::EFriendGroup::CloseFriend, _1, _2) },
            { nullptr, {} },
            { QT_TRID_NOOP("friends_decline_invite"),
                [](friends::TFriendsProtocolMessageHandler& handler, uint32_t id) { handler.declineInvite(id); } },
            { QT_TRID_NOOP("friends_blacklist_inviter"),
                [](friends::TFriendsProtocolMessageHandler& handler, uint32_t id) {
                    // Blacklisting sends two requests in this order: the invite is declined first,
                    // then its account is put on the blacklist.
                    handler.declineInvite(id);
                    handler.addToBlacklist(id);
                } } });
}

void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    showInviteMenu(m_session, BlacklistedAccountID,
        { { QT_TRID_NOOP("friends_remove_from_blacklist"),
            [](friends::TFriendsProtocolMessageHandler& handler, uint32_t id) { handler.removeFromBlacklist(id); } } });
}

void TFriendsInvitesPageController::refreshInvites()
{
    // With no session or storage, both invite lists keep their present rows.
    const auto storage = m_session ? inviteStorageOf(*m_session) : nullptr;
    if (!storage)
        return;
    m_receivedInvites->setElements(storage->getReceivedInvites());
    m_sentInvites->setElements(storage->getSentInvites());
}

// Separate from refreshInvites() so that a blacklist change does not rebuild the invite lists, and
// the other way round.
void TFriendsInvitesPageController::refreshBlacklist()
{
    const auto storage = m_session ? inviteStorageOf(*m_session) : nullptr;
    if (!storage)
        return;
    m_blacklist->setElements(storage->getBlacklist());
}

} // namespace quarn::gamewindow
