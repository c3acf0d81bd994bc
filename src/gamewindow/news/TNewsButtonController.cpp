/*
 * Couples a highlight timer with the kind of news waiting to be opened. A server message sets the
 * kind and starts the timer; a click publishes the kind in a game action, and both the click and
 * the timeout stop the timer and return the kind to Regular.
 */
#include "gamewindow/news/TNewsButtonController.h"

#include "game/IGameSession.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "news/TNewsProtocolMessageHandler.h"

namespace quarn::gamewindow {

TNewsButtonController::TNewsButtonController()
{
    connect(&m_highlight, &::shared::THighlightTimer::changed, this, &TNewsButtonController::changed);
    connect(&m_highlight, &::shared::THighlightTimer::timeout, this, &TNewsButtonController::onHighlightNewsButtonEnds);
}

void TNewsButtonController::onOpenNewsButtonClicked()
{
    // The action has to be built before the reset below, or it would carry Regular.
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(m_pendingType));
    m_highlight.stop(false);
    m_pendingType = news::Regular;
}

void TNewsButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    if (const auto handler = m_session->getNewsProtocolMessageHandler())
        connect(handler.get(), &news::TNewsProtocolMessageHandler::showGameNewsMessage, this,
            &TNewsButtonController::onShowGameNewsMessage);
}

void TNewsButtonController::onShowGameNewsMessage(news::ENewsType NewsType, bool NotificationOnly)
{
    m_pendingType = NewsType;
    m_highlight.start(false);
    // News of a particular kind opens at once unless it is a mere notification, which also ends
    // the highlight just started. Regular news waits for a click.
    if (!NotificationOnly && m_pendingType != news::Regular)
        onOpenNewsButtonClicked();
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    m_highlight.stop(false);
    m_pendingType = news::Regular;
}

} // namespace quarn::gamewindow
