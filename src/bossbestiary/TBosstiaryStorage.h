#pragma once
// A session's bosstiary: the unlock kill requirements and boss points of the three rarities, the bosses with the
// player's kills, the filter the bosstiary tab edits and the last boss slots data. Written by the bosstiary's
// protocol handler; the tabs and the button read it.

#include "bossbestiary/BosstiaryRecords.h"
#include "bossbestiary/TBosstiaryFilter.h"

#include <QObject>

#include <vector>

namespace quarn::bossbestiary {

class TBosstiaryStorage : public QObject {
    Q_OBJECT

public:
    const TBosstiaryGradeTable& getUnlockKillRequirements() const { return m_unlockKillRequirements; }
    const TBosstiaryGradeTable& getBossPointsGranted() const { return m_bossPointsGranted; }
    // Each announces only a change.
    void setUnlockKillRequirements(const TBosstiaryGradeTable& table);
    void setBossPointsGranted(const TBosstiaryGradeTable& table);

    // Sorted with compareBosstiaryEntries.
    const std::vector<TBosstiaryEntry>& getBosstiaryEntries() const { return m_entries; }
    // Always announced: the tab returns to its first page on every bosstiary message.
    void setBosstiaryEntries(std::vector<TBosstiaryEntry> entries);
    void clearBosstiaryEntries();

    const TBosstiaryFilter& getBosstiaryFilter() const { return m_filter; }
    // A different filter changes what the entries show, so it is announced as bosstiaryEntriesChanged.
    void setBosstiaryFilter(const TBosstiaryFilter& filter);
    void resetBosstiaryFilter();
    // Copies of the accepted entries in storage order, each judged by its own rarity's requirements.
    std::vector<TBosstiaryEntry> getFilteredBosstiaryEntries() const;

    const TBossSlotsData& getBossSlotsData() const { return m_bossSlotsData; }
    // Announces only a change.
    void setBossSlotsData(TBossSlotsData data);

signals:
    void unlockKillRequirementsChanged();
    void bossPointsGrantedChanged();
    void bosstiaryEntriesChanged();
    void bossSlotsMessageData();

private:
    TBosstiaryGradeTable m_unlockKillRequirements;
    TBosstiaryGradeTable m_bossPointsGranted;
    std::vector<TBosstiaryEntry> m_entries;
    TBosstiaryFilter m_filter;
    TBossSlotsData m_bossSlotsData;
};

} // namespace quarn::bossbestiary
