/*
 * Feeds the badge list from the session's friends storage and sends visibility changes to the
 * protocol handler. showDialogTab() shows what the storage already holds, then asks for fresh
 * badges; accountBadgesChanged brings later changes back through refresh(). The chosen filter
 * lives in the sort proxy, not in this class.
 */
#include "gamewindow/social/TFriendsBadgesPageController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/records/TAccountBadgesModel.h"
#include "gamewindow/social/TAccountBadgesSortProxyModel.h"

#include <utility>

namespace quarn::gamewindow {

TFriendsBadgesPageController::TFriendsBadgesPageController(QObject* parent)
    : IDialogTabPage(parent)
    , m_badges(new TAccountBadgesSortProxyModel(this))
{
}

TFriendsBadgesPageController::~TFriendsBadgesPageController() = default;

void TFriendsBadgesPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

void TFriendsBadgesPageController::showDialogTab()
{
    // Drops the connection of an earlier show first; otherwise a second show without a hide would
    // run refresh() twice per change.
    m_connections.disconnectAll();
    setBadgeFilter(ShowAll);
    if (!m_session)
        return;
    refresh();
    if (const auto storage = m_session->getFriendsStorage())
        m_connections.addConnection(connect(storage.get(), &friends::TFriendsStorage::accountBadgesChanged, this,
            &TFriendsBadgesPageController::refresh));
    // Requested after connecting, so a change that the answer causes in the storage reaches
    // refresh().
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->loadBadges();
}

void TFriendsBadgesPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

TFriendsBadgesPageController::EBadgeFilter TFriendsBadgesPageController::badgeFilter() const
{
    // The proxy's filter numbers must match EBadgeFilter, as the cast does not check them.
    return static_cast<EBadgeFilter>(m_badges->badgeFilter());
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter filter)
{
    if (filter == badgeFilter())
        return;
    m_badges->setBadgeFilter(filter);
    emit badgeFilterChanged();
}

QObject* TFriendsBadgesPageController::badges() const
{
    return m_badges;
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    if (!m_session)
        return;
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->changeBadgeVisibility(BadgeID, ShouldBeVisibleForOthers);
}

void TFriendsBadgesPageController::refresh()
{
    const auto storage = m_session ? m_session->getFriendsStorage() : nullptr;
    if (!storage)
        return;
    // Replaces the rows in the source model; invalidate() then makes the proxy filter and sort
    // again.
    m_badges->badgesModel()->setElements(storage->getAccountBadges());
    m_badges->invalidate();
}

} // namespace quarn::gamewindow
