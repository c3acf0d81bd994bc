/*
 * Keeps one leaderboard page that is filled by several calls. Worlds and selection are stored
 * silently, and setEntries must come last because its signal announces the page. Errors have their
 * own signal.
 */
#include "tournament/TTournamentLeaderboardStorage.h"

namespace quarn::tournament {

TTournamentLeaderboardStorage::TTournamentLeaderboardStorage() = default;

TTournamentLeaderboardStorage::~TTournamentLeaderboardStorage() = default;

void TTournamentLeaderboardStorage::setWorlds(std::vector<TTournamentLeaderboardWorldInfo> worlds)
{
    m_worlds = std::move(worlds);
}

void TTournamentLeaderboardStorage::setPageSelection(
    const QString& selectedWorld, int32_t refreshIntervalSeconds, int32_t selectedPage, int32_t totalPages)
{
    m_selectedWorld = selectedWorld;
    m_refreshIntervalSeconds = refreshIntervalSeconds;
    m_selectedPage = selectedPage;
    m_totalPages = totalPages;
}

void TTournamentLeaderboardStorage::setEntries(std::vector<TTournamentLeaderboardEntry> entries, int32_t selectedIndex)
{
    m_entries = std::move(entries);
    m_selectedIndex = selectedIndex;
    // Emitted once rows and index are both in place, so a directly connected slot reads a matching
    // pair.
    emit tournamentLeaderboardUpdated();
}

void TTournamentLeaderboardStorage::setLastError(int32_t error)
{
    // Stored before the signal so that listeners can read it; 0 replaces an earlier error
    // silently.
    m_lastError = error;
    if (error != TournamentLeaderboardNoError)
        emit tournamentLeaderboardError();
}

void TTournamentLeaderboardStorage::clear()
{
    m_selectedWorld.clear();
    m_selectedPage = 0;
    m_totalPages = 0;
    m_worlds.clear();
    m_entries.clear();
}

} // namespace quarn::tournament
