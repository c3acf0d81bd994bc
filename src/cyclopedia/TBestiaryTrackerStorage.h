#pragma once
// The monster races whose kill progress the player follows, as the server's last tracker list named them.

#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TBestiaryTrackerEntry {
    TMonsterRaceID raceID = 0;
    QString name;
    uint32_t currentKills = 0;
    uint16_t killsForDetails1 = 0;
    uint16_t killsForDetails2 = 0;
    uint16_t killsForDetails3 = 0;
    bool isFullyUnlocked = false;

    bool operator==(const TBestiaryTrackerEntry& other) const
    {
        return raceID == other.raceID && name == other.name && currentKills == other.currentKills
            && killsForDetails1 == other.killsForDetails1 && killsForDetails2 == other.killsForDetails2
            && killsForDetails3 == other.killsForDetails3 && isFullyUnlocked == other.isFullyUnlocked;
    }
    bool operator!=(const TBestiaryTrackerEntry& other) const { return !(*this == other); }
};

class TBestiaryTrackerStorage : public QObject {
    Q_OBJECT

public:
    // The server follows at most this many races.
    static constexpr size_t maximumTrackedMonsters = 50;

    // In the server's order.
    const std::vector<TBestiaryTrackerEntry>& getTrackedMonsters() const { return m_trackedMonsters; }
    bool canTrackMoreMonsters() const { return m_trackedMonsters.size() < maximumTrackedMonsters; }
    // Replaces the list and always announces both changes, also when nothing changed.
    void setTrackedMonsters(std::vector<TBestiaryTrackerEntry> trackedMonsters);

signals:
    void trackedMonstersChanged();
    void canTrackMoreMonstersChanged();

private:
    std::vector<TBestiaryTrackerEntry> m_trackedMonsters;
};

} // namespace quarn::cyclopedia
