#pragma once
// The bosses the sidebar's boss tracker shows, with the second until which each is on cooldown. Every tracking
// message replaces the list as a whole.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "qmlcomponents/TOutfitQmlModel.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::bossbestiary {

struct TBossTrackerEntry {
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    // Shared by the copies of an entry (the tracker's rows copy them) and released with deleteLater once the last
    // copy is gone, since QML may still hold it.
    std::shared_ptr<gamewindow::TOutfitQmlModel> outfit;
    uint32_t cooldownEnd = 0;
};

// An outfit object that the last of its holders releases with deleteLater.
std::shared_ptr<gamewindow::TOutfitQmlModel> makeSharedOutfitQmlModel();

class TBossTrackerStorage : public QObject {
    Q_OBJECT

public:
    // In message order.
    const std::vector<TBossTrackerEntry>& getBossEntries() const { return m_entries; }
    // Announced unless both the stored and the new list are empty: the outfits are new objects every time.
    void setBossEntries(std::vector<TBossTrackerEntry> entries);

signals:
    void bossEntriesChanged();

private:
    std::vector<TBossTrackerEntry> m_entries;
};

} // namespace quarn::bossbestiary
