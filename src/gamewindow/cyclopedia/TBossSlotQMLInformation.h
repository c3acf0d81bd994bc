#pragma once
// One boss slot as the boss slots tab shows it: locked with the points that unlock it, unlocked and empty, or with
// its boss's kills, grade thresholds, bonuses and reset price. Its value is replaced as a whole, together with the
// grade tables of that moment; the tab announces the change.

#include "bossbestiary/BosstiaryRecords.h"

#include <QObject>

namespace quarn::gamewindow {

class TBossSlotQMLInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(int numberOfKills READ numberOfKills CONSTANT)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus CONSTANT)
    Q_PROPERTY(int killBonus READ killBonus CONSTANT)
    Q_PROPERTY(QString priceForReset READ priceForReset CONSTANT)
    Q_PROPERTY(int resetPriceNumber READ resetPriceNumber CONSTANT)
    Q_PROPERTY(QString bossRaritySource READ bossRaritySource CONSTANT)
    Q_PROPERTY(QString bossRarityTooltip READ bossRarityTooltip CONSTANT)
    Q_PROPERTY(int killsForProwess READ killsForProwess CONSTANT)
    Q_PROPERTY(int killsForExpertise READ killsForExpertise CONSTANT)
    Q_PROPERTY(int killsForMastery READ killsForMastery CONSTANT)
    Q_PROPERTY(int unlockBosspoints READ unlockBosspoints CONSTANT)
    Q_PROPERTY(bool isInBoostedSlot READ isInBoostedSlot CONSTANT)

public:
    using QObject::QObject;

    void setSlot(const bossbestiary::TBossSlot& slot, const bossbestiary::TBosstiaryGradeTable& unlockKillRequirements,
        const bossbestiary::TBosstiaryGradeTable& bossPointsGranted);

    int raceID() const { return m_slot.raceId; }
    QString name() const { return m_slot.name; }
    bool unlocked() const { return m_slot.unlocked; }
    int numberOfKills() const { return m_slot.details ? m_slot.details->kills : 0; }
    int currentLootBonus() const { return m_slot.details ? m_slot.details->lootBonus : 0; }
    int killBonus() const { return m_slot.details ? m_slot.details->killBonus : 0; }
    // With English digit grouping.
    QString priceForReset() const;
    int resetPriceNumber() const { return m_slot.details ? m_slot.details->resetPrice : 0; }
    QString bossRaritySource() const;
    QString bossRarityTooltip() const;
    int killsForProwess() const { return requirements().prowess; }
    int killsForExpertise() const { return requirements().expertise; }
    int killsForMastery() const { return requirements().mastery; }
    int unlockBosspoints() const { return m_slot.unlockBosspoints; }
    bool isInBoostedSlot() const { return m_slot.details && m_slot.details->isInBoostedSlot; }

private:
    // The boss's rarity's kill thresholds; zeros without a boss.
    bossbestiary::TBosstiaryGrades requirements() const;

    bossbestiary::TBossSlot m_slot;
    bossbestiary::TBosstiaryGradeTable m_unlockKillRequirements;
    bossbestiary::TBosstiaryGradeTable m_bossPointsGranted;
};

} // namespace quarn::gamewindow
