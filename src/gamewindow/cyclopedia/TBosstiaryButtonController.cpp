/*
 * Keeps the race id the server wants highlighted, with 0 for none, and passes it on in the action
 * a click publishes. A click or a change of session sets it back to 0.
 */
#include "gamewindow/cyclopedia/TBosstiaryButtonController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "input/TGameActionOpenCyclopedia.h"

namespace quarn::gamewindow {

namespace {
constexpr int32_t bosstiaryOpenKind = 6;
}

TBosstiaryButtonController::TBosstiaryButtonController(QObject* parent)
    : QObject(parent)
{
}

void TBosstiaryButtonController::onOpenBosstiaryButtonClicked()
{
    // Must be published before the reset below, or the action would carry race 0 and lose the
    // boss.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(bosstiaryOpenKind, m_highlightedRaceId));
    if (m_highlightedRaceId != 0) {
        m_highlightedRaceId = 0;
        emit changed();
    }
}

void TBosstiaryButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Done ahead of the null check, so losing the session puts the highlight out too.
    if (m_highlightedRaceId != 0) {
        m_highlightedRaceId = 0;
        emit changed();
    }
    m_sessionConnections.disconnectAll();
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    if (const auto handler = m_session->getBossBestiaryProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight,
                this, &TBosstiaryButtonController::onHighlightRequested));
}

void TBosstiaryButtonController::onHighlightRequested(cyclopedia::TMonsterRaceID BossRaceID)
{
    // A repeated request stays silent; a different boss emits changed even though highlighted
    // stays true.
    if (BossRaceID == m_highlightedRaceId)
        return;
    m_highlightedRaceId = BossRaceID;
    emit changed();
}

} // namespace quarn::gamewindow
