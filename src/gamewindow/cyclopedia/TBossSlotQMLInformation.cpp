/*
 * Holds one slot's record with copies of both grade tables and derives the view's texts and
 * thresholds from them on each read.
 */
#include "gamewindow/cyclopedia/TBossSlotQMLInformation.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

// Emits nothing itself, so the caller has to signal after this call or the view keeps the old
// values.
void TBossSlotQMLInformation::setSlot(const bossbestiary::TBossSlot& slot,
    const bossbestiary::TBosstiaryGradeTable& unlockKillRequirements,
    const bossbestiary::TBosstiaryGradeTable& bossPointsGranted)
{
    m_slot = slot;
    m_unlockKillRequirements = unlockKillRequirements;
    m_bossPointsGranted = bossPointsGranted;
}

QString TBossSlotQMLInformation::priceForReset() const
{
    // Without a boss the price is 0, so the text is a formatted zero, not an empty string.
    return ::shared::formatIntWithEnglishLocale(resetPriceNumber());
}

QString TBossSlotQMLInformation::bossRaritySource() const
{
    return m_slot.details ? bossbestiary::bosstiaryCategoryIcon(static_cast<int>(m_slot.details->rarity)) : QString();
}

QString TBossSlotQMLInformation::bossRarityTooltip() const
{
    return m_slot.details ? bossbestiary::bosstiaryRarityTooltip(m_slot.details->rarity, m_bossPointsGranted)
                          : QString();
}

bossbestiary::TBosstiaryGrades TBossSlotQMLInformation::requirements() const
{
    // The boss's rarity picks the row of the table.
    return m_slot.details ? m_unlockKillRequirements.lookup(m_slot.details->rarity) : bossbestiary::TBosstiaryGrades();
}

} // namespace quarn::gamewindow
