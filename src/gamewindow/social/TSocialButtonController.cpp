/*
 * Turns signals of the friends and team finder handlers into one remembered reason for the glow,
 * and a click into an action that opens the matching page. The reason is the only state behind the
 * highlight, so a later event replaces an earlier one. The session's handlers feed it through
 * connections that setGameSession renews, and the dialog is asked for its shown state before the
 * reason is set or cleared.
 */
#include "gamewindow/social/TSocialButtonController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "input/TGameActionOpenSocialDialog.h"

namespace quarn::gamewindow {

namespace {
// The dialog's page numbers as the open action counts them.
constexpr int32_t socialButtonFriendListPage = 0;
constexpr int32_t socialButtonInvitesPage = 1;
// Each number is one below the dialog's tab value, because handleGameAction there adds one: 5
// becomes 6, JoinTeam.
constexpr int32_t socialButtonJoinTeamPage = 5;
constexpr int32_t socialButtonAssembleTeamPage = 6;
} // namespace

TSocialButtonController::~TSocialButtonController()
{
    m_connections.disconnectAll();
}

void TSocialButtonController::setSocialDialogController(std::shared_ptr<TSocialDialogController> dialog)
{
    m_dialog = std::move(dialog);
}

void TSocialButtonController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    clearUnlessDialogShown();
    // The old session's handlers go first; otherwise their signals would still light the button,
    // and setting the same session again would connect each slot twice.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getFriendsProtocolMessageHandler()) {
        m_connections.addConnection(connect(handler.get(),
            &friends::TFriendsProtocolMessageHandler::newFriendInviteReceived, this,
            &TSocialButtonController::onFriendsInviteReceived));
        m_connections.addConnection(connect(handler.get(),
            &friends::TFriendsProtocolMessageHandler::newFriendshipReceived, this,
            &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    if (const auto handler = m_session->getTeamFinderProtocolMessageHandler()) {
        m_connections.addConnection(connect(handler.get(),
            &teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
            &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_connections.addConnection(connect(handler.get(),
            &teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
            &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

void TSocialButtonController::onSocialButtonClicked()
{
    // The join page is also the answer for a dark button, as None and TeamListUpdate leave this
    // value alone.
    int32_t page = socialButtonJoinTeamPage;
    switch (m_reason) {
    case EHighlightReason::FriendInviteReceived:
        page = socialButtonInvitesPage;
        break;
    case EHighlightReason::FriendshipEstablished:
        page = socialButtonFriendListPage;
        break;
    case EHighlightReason::OwnTeamUpdate:
        page = socialButtonAssembleTeamPage;
        break;
    case EHighlightReason::TeamListUpdate:
    case EHighlightReason::None:
        break;
    }
    // This wipes the reason, so the page has to be picked before it. It also has to come before
    // the action: if that opens the dialog at once, the clear would return early and the button
    // would keep glowing.
    clearUnlessDialogShown();
    emit publishGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(page));
}

void TSocialButtonController::onFriendsInviteReceived()
{
    highlightFor(EHighlightReason::FriendInviteReceived);
}

void TSocialButtonController::onFriendshipEstablishedReceived()
{
    highlightFor(EHighlightReason::FriendshipEstablished);
}

void TSocialButtonController::onOwnTeamUpdateAvailable()
{
    highlightFor(EHighlightReason::OwnTeamUpdate);
}

void TSocialButtonController::onTeamLisUpdateAvailable()
{
    highlightFor(EHighlightReason::TeamListUpdate);
}

bool TSocialButtonController::isDialogShown() const
{
    // Without a dialog set, the button behaves as if the dialog were closed.
    return m_dialog && m_dialog->isShown();
}

void TSocialButtonController::highlightFor(EHighlightReason reason)
{
    // An event that arrives while the dialog is shown is dropped, not kept for later. A different
    // reason replaces the old one: an invite followed by a team list update makes the click open
    // page 5, not page 1.
    if (m_reason == reason || isDialogShown())
        return;
    m_reason = reason;
    emit changed();
}

void TSocialButtonController::clearUnlessDialogShown()
{
    if (m_reason == EHighlightReason::None || isDialogShown())
        return;
    m_reason = EHighlightReason::None;
    emit changed();
}

} // namespace quarn::gamewindow
