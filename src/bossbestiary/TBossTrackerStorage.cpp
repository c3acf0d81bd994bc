/*
 * Creates outfit objects whose deletion is left to Qt's event loop, and replaces the tracked
 * bosses as a whole.
 */
#include "bossbestiary/TBossTrackerStorage.h"

namespace quarn::bossbestiary {

std::shared_ptr<gamewindow::TOutfitQmlModel> makeSharedOutfitQmlModel()
{
    return std::shared_ptr<gamewindow::TOutfitQmlModel>(
        new gamewindow::TOutfitQmlModel(), [](gamewindow::TOutfitQmlModel* outfit) { outfit->deleteLater(); });
}

void TBossTrackerStorage::setBossEntries(std::vector<TBossTrackerEntry> entries)
{
    if (entries.empty() && m_entries.empty())
        return;
    m_entries = std::move(entries);
    // Emitted after the assignment, so listeners read the new list.
    emit bossEntriesChanged();
}

} // namespace quarn::bossbestiary
