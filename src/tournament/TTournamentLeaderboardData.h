#pragma once
// One shown leaderboard page: the views replace the whole object on every update, so that QML binds to a fresh
// model instead of following row changes.

#include "tournament/TTournamentLeaderboardEntriesModel.h"

#include <QObject>

#include <vector>

namespace quarn::tournament {

class TTournamentLeaderboardData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* leaderboardEntryModel READ leaderboardEntryModel CONSTANT)

public:
    explicit TTournamentLeaderboardData(std::vector<TTournamentLeaderboardEntry> entries, QObject* parent = nullptr);
    ~TTournamentLeaderboardData() override;

    QObject* leaderboardEntryModel() const;
    const TTournamentLeaderboardEntriesModel& entriesModel() const { return *m_model; }

private:
    TTournamentLeaderboardEntriesModel* m_model;
};

} // namespace quarn::tournament
