#pragma once
// The leaderboard page the tournament dialog asked for last: the worlds it may show, the selected world and page,
// the rows and the server's refresh interval. Written by the tournament protocol handler; the dialog's leaderboard
// page empties it when it is hidden.

#include "tournament/TTournamentLeaderboardEntriesModel.h"
#include "tournament/TournamentRecords.h"

#include <QObject>

#include <vector>

namespace quarn::tournament {

class TTournamentLeaderboardStorage : public QObject {
    Q_OBJECT

public:
    TTournamentLeaderboardStorage();
    ~TTournamentLeaderboardStorage() override;

    const std::vector<TTournamentLeaderboardWorldInfo>& getWorlds() const { return m_worlds; }
    QString getSelectedWorld() const { return m_selectedWorld; }
    int32_t getRefreshIntervalSeconds() const { return m_refreshIntervalSeconds; }
    int32_t getSelectedPage() const { return m_selectedPage; }
    int32_t getTotalPages() const { return m_totalPages; }
    const std::vector<TTournamentLeaderboardEntry>& getEntries() const { return m_entries; }
    int32_t getSelectedIndex() const { return m_selectedIndex; }
    int32_t getLastError() const { return m_lastError; }

    void setWorlds(std::vector<TTournamentLeaderboardWorldInfo> worlds);
    void setPageSelection(
        const QString& selectedWorld, int32_t refreshIntervalSeconds, int32_t selectedPage, int32_t totalPages);
    // Completes an update: announces tournamentLeaderboardUpdated.
    void setEntries(std::vector<TTournamentLeaderboardEntry> entries, int32_t selectedIndex);
    // Announces tournamentLeaderboardError for every value but 0.
    void setLastError(int32_t error);
    // Forgets the page, keeping the refresh interval, the selected index and the last error; announces nothing.
    void clear();

signals:
    void tournamentLeaderboardUpdated();
    void tournamentLeaderboardError();

private:
    std::vector<TTournamentLeaderboardWorldInfo> m_worlds;
    QString m_selectedWorld;
    int32_t m_refreshIntervalSeconds = 0;
    int32_t m_selectedPage = 0;
    int32_t m_totalPages = 0;
    std::vector<TTournamentLeaderboardEntry> m_entries;
    int32_t m_selectedIndex = 0;
    int32_t m_lastError = 0;
};

} // namespace quarn::tournament
