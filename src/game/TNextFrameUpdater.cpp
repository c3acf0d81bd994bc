/*
 * Runs the stored callbacks one after another in list order; an empty std::function among them
 * would throw std::bad_function_call.
 */
#include "game/TNextFrameUpdater.h"

namespace quarn::game {

TNextFrameUpdater::TNextFrameUpdater(std::vector<TParticipant> participants)
    : m_participants(std::move(participants))
{
}

void TNextFrameUpdater::update(int64_t timestamp)
{
    for (const TParticipant& participant : m_participants)
        participant(timestamp);
}

} // namespace quarn::game
