/*
 * Drives a replay from a time-ordered list of hints, keeping one of them as the current hint that
 * both entry points share. The per-frame update hands that hint's time to the player as the pause
 * marker, publishes what has become due and then runs one playback step. Actions come back through
 * the slot, even in the middle of publishing, where a skip moves the current hint and other
 * actions may complete a hint that waits on a condition.
 */
#include "tutorial/TSessiondumpHintsProcessor.h"

#include "input/TGameActionSessiondumpSkipTo.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHints.h"

namespace quarn::tutorial {

namespace {
constexpr int32_t hintsSkipToActionType = 214;
}

// The hint list must not be null, since the constructor already asks it for the first pending
// hint.
TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> Hints)
    : m_hints(std::move(Hints))
{
    updateCurrentHint();
}

void TSessiondumpHintsProcessor::updateCurrentHint()
{
    m_currentHint = m_hints->getNextPendingHint();
}

void TSessiondumpHintsProcessor::update(sessiondump::TSessiondumpPlayer& Player)
{
    Player.setPauseMarker(
        m_currentHint ? m_currentHint->getTimestamp() : sessiondump::TSessiondumpPlayer::NoPauseMarker);
    const int64_t now = Player.progress();
    if (m_currentHint && m_currentHint->getTimestamp() <= now) {
        // Repeated in each update for as long as the current hint stays due, not just once on
        // arrival.
        emit Player.paused();
        // The hint may have been completed by an action since the last update, so the pending one
        // is looked up again before anything is published.
        updateCurrentHint();
        publishDueHints(now);
    }
    // Checked after publishing, so a replay whose due hints are all done resumes in the same
    // update, while a hint that still waits keeps its time at or below now and blocks the resume.
    if ((!m_currentHint || m_currentHint->getTimestamp() > now) && !Player.hasPlaybackHold())
        Player.resume();
    Player.processSessiondump();
}

void TSessiondumpHintsProcessor::publishDueHints(int64_t Now)
{
    while (m_currentHint && m_currentHint->getTimestamp() <= Now) {
        // A skip published here reaches handleGameAction at once and may change the current hint.
        const std::shared_ptr<TSessiondumpHintBase> hint = m_currentHint;
        // The local pointer keeps this hint alive even if a published action replaces the current
        // one.
        for (const std::shared_ptr<input::IGameAction>& action : hint->getGameActions())
            emit publishGameAction(action);
        // Stops at a hint that waits. With now at 1500 and hints at 1000 and 1200, a finished
        // first hint leads on to the second, and if that one is not done the loop ends there.
        // After a skip this looks at the new current hint.
        if (!m_currentHint || !m_currentHint->isDone())
            return;
        updateCurrentHint();
    }
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The number selects the branch and the cast confirms the class; an action with this number
    // never reaches the condition check below, even when the cast fails.
    if (pGameAction->getType() == hintsSkipToActionType) {
        if (const auto* skip = dynamic_cast<const input::TGameActionSessiondumpSkipTo*>(pGameAction.get())) {
            // A skip to 5000 finishes a pending hint at 4000 but leaves one at 5000 as the next to
            // run.
            m_hints->markHintsBeforeAsDone(skip->getTimestamp());
            updateCurrentHint();
        }
        return;
    }
    if (m_currentHint && m_currentHint->getKind() == TSessiondumpHintBase::Condition)
        if (auto* condition = dynamic_cast<TSessiondumpHintCondition*>(m_currentHint.get()))
            condition->checkGameAction(pGameAction);
}

} // namespace quarn::tutorial
