/*
 * Decides whether a boss is listed by running it through the search, its rarity's switch and the
 * kill bands; the first test that fails rejects it. Equality covers the search text and all
 * switches, which lets the storage ignore a filter that did not change.
 */
#include "bossbestiary/TBosstiaryFilter.h"

#include <tuple>

namespace quarn::bossbestiary {

namespace {

// A switch missing here would make the storage take a changed filter for the old one and drop it.
auto tied(const TBosstiaryFilter& filter)
{
    return std::tie(filter.searchString, filter.showBaneBosses, filter.showArchfoeBosses, filter.showNemesisBosses,
        filter.showNoKillBosses, filter.showFewKillsBosses, filter.showProwessBosses, filter.showExpertiseBosses,
        filter.showMasteryBosses);
}

} // namespace

bool TBosstiaryFilter::accepts(const TBosstiaryEntry& entry, const TBosstiaryGradeTable& unlockKillRequirements) const
{
    const int32_t kills = entry.kills;
    if (!searchString.isEmpty() && (kills == 0 || !entry.name.contains(searchString, Qt::CaseInsensitive)))
        return false;
    // A rarity outside the three passes unchecked and is then judged by the bane row.
    switch (entry.rarity) {
    case EBossRarity::Bane:
        if (!showBaneBosses)
            return false;
        break;
    case EBossRarity::Archfoe:
        if (!showArchfoeBosses)
            return false;
        break;
    case EBossRarity::Nemesis:
        if (!showNemesisBosses)
            return false;
        break;
    }
    const TBosstiaryGrades grades = unlockKillRequirements.lookup(entry.rarity);
    // With thresholds 25, 100 and 300, 40 kills fall only into the prowess band. While the table
    // is still all zeros, a boss without kills falls into both the first and the last band and
    // needs both switches on.
    const bool bands[][2] = {
        { kills == 0, showNoKillBosses },
        { kills > 0 && kills < grades.prowess, showFewKillsBosses },
        { kills >= grades.prowess && kills < grades.expertise, showProwessBosses },
        { kills >= grades.expertise && kills < grades.mastery, showExpertiseBosses },
        { kills >= grades.mastery, showMasteryBosses },
    };
    for (const auto& [inBand, shown] : bands) {
        if (inBand && !shown)
            return false;
    }
    return true;
}

bool TBosstiaryFilter::operator==(const TBosstiaryFilter& other) const
{
    return tied(*this) == tied(other);
}

} // namespace quarn::bossbestiary
