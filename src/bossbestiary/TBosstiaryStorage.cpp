/*
 * Holds the bosstiary's state and emits a signal after storing, so listeners read the new value.
 * Tables, filter and slots are compared with the stored value first, while new entries are
 * announced unconditionally. Clearing the entries and resetting the filter emit nothing.
 */
#include "bossbestiary/TBosstiaryStorage.h"

#include <algorithm>

namespace quarn::bossbestiary {

void TBosstiaryStorage::setUnlockKillRequirements(const TBosstiaryGradeTable& table)
{
    if (table == m_unlockKillRequirements)
        return;
    m_unlockKillRequirements = table;
    emit unlockKillRequirementsChanged();
}

void TBosstiaryStorage::setBossPointsGranted(const TBosstiaryGradeTable& table)
{
    if (table == m_bossPointsGranted)
        return;
    m_bossPointsGranted = table;
    emit bossPointsGrantedChanged();
}

void TBosstiaryStorage::setBosstiaryEntries(std::vector<TBosstiaryEntry> entries)
{
    m_entries = std::move(entries);
    // Sorting once here lets the filtered copies keep this order without a sort of their own.
    std::sort(m_entries.begin(), m_entries.end(), compareBosstiaryEntries);
    emit bosstiaryEntriesChanged();
}

void TBosstiaryStorage::clearBosstiaryEntries()
{
    m_entries.clear();
}

void TBosstiaryStorage::setBosstiaryFilter(const TBosstiaryFilter& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit bosstiaryEntriesChanged();
}

void TBosstiaryStorage::resetBosstiaryFilter()
{
    // Silent, unlike setBosstiaryFilter: views keep what they show until they next read the
    // entries.
    m_filter = TBosstiaryFilter();
}

std::vector<TBosstiaryEntry> TBosstiaryStorage::getFilteredBosstiaryEntries() const
{
    std::vector<TBosstiaryEntry> accepted;
    // Evaluated anew on each call with the current filter and requirements, so a result goes stale
    // when either changes.
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(accepted),
        [this](const TBosstiaryEntry& entry) { return m_filter.accepts(entry, m_unlockKillRequirements); });
    return accepted;
}

void TBosstiaryStorage::setBossSlotsData(TBossSlotsData data)
{
    if (data == m_bossSlotsData)
        return;
    m_bossSlotsData = std::move(data);
    emit bossSlotsMessageData();
}

} // namespace quarn::bossbestiary
