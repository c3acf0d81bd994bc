/*
 * Keeps its own copy of the history record, so the getters do not depend on the caller's record
 * staying alive.
 */
#include "dailyreward/TQmlDailyRewardHistoryEntry.h"

#include "shared/TextFormatters.h"

namespace quarn::dailyreward {

TQmlDailyRewardHistoryEntry::TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry)
    : m_entry(entry)
{
}

QString TQmlDailyRewardHistoryEntry::timestamp() const
{
    return ::shared::formatDateTime(m_entry.timestamp, true);
}

} // namespace quarn::dailyreward
