/*
 * Swaps in a complete new set of widget rows, then signals, so directly connected listeners
 * already read the new rows through getEntries.
 */
#include "tournament/TTournamentLeaderboardWidgetStorage.h"

namespace quarn::tournament {

TTournamentLeaderboardWidgetStorage::TTournamentLeaderboardWidgetStorage() = default;

TTournamentLeaderboardWidgetStorage::~TTournamentLeaderboardWidgetStorage() = default;

void TTournamentLeaderboardWidgetStorage::setEntries(std::vector<TTournamentLeaderboardEntry> entries)
{
    m_entries = std::move(entries);
    emit tournamentLeaderboardWidgetUpdated();
}

} // namespace quarn::tournament
