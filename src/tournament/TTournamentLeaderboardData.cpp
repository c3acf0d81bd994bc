/*
 * Wraps a list of leaderboard entries in a model that is filled on construction and handed out as
 * a plain QObject.
 */
#include "tournament/TTournamentLeaderboardData.h"

namespace quarn::tournament {

TTournamentLeaderboardData::TTournamentLeaderboardData(
    std::vector<TTournamentLeaderboardEntry> entries, QObject* parent)
    : QObject(parent)
    , m_model(new TTournamentLeaderboardEntriesModel(this))
{
    m_model->setElements(std::move(entries));
}

TTournamentLeaderboardData::~TTournamentLeaderboardData() = default;

// The model is a child of this object and is deleted with it, so callers must not delete it or
// keep it longer.
QObject* TTournamentLeaderboardData::leaderboardEntryModel() const
{
    return m_model;
}

} // namespace quarn::tournament
