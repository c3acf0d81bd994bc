/*
 * Fills the friend list from the session's storage and runs the actions on a single friend.
 * Changing a group or removing a friend takes two steps: a request to the protocol handler, then
 * the same change in the local storage, without waiting for an answer. The view follows through
 * friendListChanged, which calls refresh(). A removal first passes through the confirmation
 * dialog, with the account kept in m_accountAwaitingRemoval in between.
 */
#include "gamewindow/social/TFriendsFriendListPageController.h"

#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/social/TFriendListModel.h"
#include "gamewindow/social/TFriendListSortProxyModel.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

// Returns null when the session has no friends storage, so callers need just one check for both
// levels.
std::shared_ptr<friends::TFriendsFriendListStorage> friendListStorageOf(const game::IGameSession& session)
{
    const std::shared_ptr<friends::TFriendsStorage> storage = session.getFriendsStorage();
    return storage ? storage->getFriendListStorage() : nullptr;
}

} // namespace

TFriendsFriendListPageController::TFriendsFriendListPageController(
    QQmlEngine* engine, QQuickItem* dialogParentItem, QObject* parent)
    : IDialogTabPage(parent)
    , m_friendList(new TFriendListSortProxyModel(this))
    , m_confirmation(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
{
    m_confirmation->closeOnButtonClick = true;
    // Connected once for the life of the page. The signal handler gets the account from
    // m_accountAwaitingRemoval, so that field must be set before the dialog opens.
    connect(m_confirmation.get(), &TMessageDialogController::acceptClicked, this,
        &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController() = default;

void TFriendsFriendListPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

void TFriendsFriendListPageController::showDialogTab()
{
    // Removes the connection of the previous show, which may belong to another session's storage,
    // and keeps refresh() from being connected twice.
    m_connections.disconnectAll();
    if (!m_session)
        return;
    const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session);
    if (storage)
        m_connections.addConnection(connect(storage.get(), &friends::TFriendsFriendListStorage::friendListChanged, this,
            &TFriendsFriendListPageController::refresh));
    refresh();
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->loadFriendList();
}

void TFriendsFriendListPageController::hideDialogTab() { }

QObject* TFriendsFriendListPageController::friendList() const
{
    return m_friendList;
}

TFriendsFriendListPageController::EShowFilter TFriendsFriendListPageController::showFilter() const
{
    return static_cast<EShowFilter>(m_friendList->showFilter());
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter filter)
{
    if (filter == showFilter())
        return;
    // Both enums must use the same numbers, since the filter is cast on the way in here and on the
    // way out in showFilter().
    m_friendList->setShowFilter(static_cast<TFriendListSortProxyModel::EFriendListFilter>(filter));
    emit showFilterChanged();
}

void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    if (!m_session)
        return;
    const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session);
    // QML passes the ID as a signed int, and the cast restores the unsigned value: -1 becomes
    // 4294967295. Without a storage the name is empty, and the action is still published.
    const QString name = storage ? storage->findMainCharacterName(static_cast<uint32_t>(AccountIDRaw)) : QString();
    emit publishGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>(name));
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    const std::shared_ptr<TContextMenuController> menu = TContextMenuController::instance();
    if (!m_session || !menu)
        return;
    const auto accountID = static_cast<uint32_t>(AccountIDRaw);
    // Stays NoFriend when the account is not in the list; then none of the three group entries is
    // checked.
    friends::EFriendGroup group = friends::EFriendGroup::NoFriend;
    if (const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session)) {
        const auto& list = storage->getFriendList();
        const auto found = std::find_if(list.begin(), list.end(),
            [accountID](const friends::TFriendList::TFriendEntry& entry) { return entry.accountID == accountID; });
        if (found != list.end())
            group = found->friendGroup;
    }
    // The menu is one shared instance, so entries left from its last use have to go first.
    menu->clearEntries();
    struct TGroupEntry {
        const char* caption;
        friends::EFriendGroup group;
    };
    // QT_TRID_NOOP only marks the text IDs for the translation tools; qtTrId() looks up the text
    // in the loop below.
    const TGroupEntry groupEntries[] = {
        { QT_TRID_NOOP("friends_changefriendgroup_contacts"), friends::EFriendGroup::Contact },
        { QT_TRID_NOOP("friends_changefriendgroup_friends"), friends::EFriendGroup::Friend },
        { QT_TRID_NOOP("friends_changefriendgroup_close_friends"), friends::EFriendGroup::CloseFriend },
    };
    for (const TGroupEntry& entry : groupEntries) {
        TContextMenuEntryItem* item = menu->addEntry(qtTrId(entry.caption), QString());
        item->setCheckable(true);
        item->setChecked(group == entry.group);
        // Captures the ID and group by value because the click comes after this function has
        // returned. With this page as context object, Qt drops the connection when the page is
        // destroyed.
        connect(item, &TContextMenuEntryItem::triggered, this,
            [this, accountID, chosen = entry.group] { changeFriendGroup(accountID, chosen); });
    }
    menu->addSeparator();
    connect(menu->addEntry(qtTrId("friends_unfriend"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, accountID] {
            // Only remembers the account and asks; the removal itself waits for
            // onConfirmDialogAccepted(). Picking another friend later overwrites the ID, so the
            // dialog and the removal concern the same, latest choice.
            m_accountAwaitingRemoval = accountID;
            showRemovalConfirmation();
        });
    menu->showAtCursor();
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    // Reads and clears the field in one step. With 42 waiting, the first acceptance gets 42 and
    // leaves 0, so the next one gets 0 and returns below.
    const uint32_t accountID = std::exchange(m_accountAwaitingRemoval, 0);
    // A second acceptance has no account left to remove.
    if (!m_session || accountID == 0)
        return;
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->removeFriend(accountID);
    if (const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session))
        storage->eraseFriend(accountID);
}

void TFriendsFriendListPageController::refresh()
{
    if (!m_session)
        return;
    const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session);
    // A missing storage empties the list instead of keeping old rows.
    m_friendList->friendListModel()->setElements(storage ? storage->getFriendList() : std::vector<friends::TFriendList::TFriendEntry> {});
    m_friendList->invalidate();
}

// Runs from a menu entry, possibly after the session has changed, so it uses the session that is
// current at the click.
void TFriendsFriendListPageController::changeFriendGroup(uint32_t accountID, friends::EFriendGroup group)
{
    if (!m_session)
        return;
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->changeFriendGroup(accountID, group);
    if (const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session))
        storage->setFriendGroup(accountID, group);
}

void TFriendsFriendListPageController::showRemovalConfirmation()
{
    // The ID 0 means that no account is waiting, so there is nothing to ask about.
    if (!m_session || m_accountAwaitingRemoval == 0)
        return;
    const std::shared_ptr<friends::TFriendsFriendListStorage> storage = friendListStorageOf(*m_session);
    const QString name = storage ? storage->findMainCharacterName(m_accountAwaitingRemoval) : QString();
    m_confirmation->showMessage(qtTrId("friends_unfriend_confirmation_title"),
        qtTrId("friends_unfriend_confirmation").arg(name), TMessageDialogButton::createYesNoButtons());
}

} // namespace quarn::gamewindow
