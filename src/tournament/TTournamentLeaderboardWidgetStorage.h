#pragma once
// The leaderboard rows of the sidebar widget (around the player's own rank or the top ten), as the server last
// sent them for the subscribed range.

#include "tournament/TTournamentLeaderboardEntriesModel.h"

#include <QObject>

#include <vector>

namespace quarn::tournament {

class TTournamentLeaderboardWidgetStorage : public QObject {
    Q_OBJECT

public:
    TTournamentLeaderboardWidgetStorage();
    ~TTournamentLeaderboardWidgetStorage() override;

    const std::vector<TTournamentLeaderboardEntry>& getEntries() const { return m_entries; }
    // Replaces the rows and announces tournamentLeaderboardWidgetUpdated.
    void setEntries(std::vector<TTournamentLeaderboardEntry> entries);

signals:
    void tournamentLeaderboardWidgetUpdated();

private:
    std::vector<TTournamentLeaderboardEntry> m_entries;
};

} // namespace quarn::tournament
