#pragma once
// What the bosstiary tab lists: a name search and eight switches, by rarity and by how far the player's kills of a
// boss have come towards its unlock grades.

#include "bossbestiary/BosstiaryRecords.h"

#include <QString>

namespace quarn::bossbestiary {

struct TBosstiaryFilter {
    QString searchString;
    bool showBaneBosses = true;
    bool showArchfoeBosses = true;
    bool showNemesisBosses = true;
    bool showNoKillBosses = true;
    bool showFewKillsBosses = true;
    bool showProwessBosses = true;
    bool showExpertiseBosses = true;
    bool showMasteryBosses = true;

    // Judged with the unlock kill requirements of the entry's rarity. A search never finds a boss without kills.
    // Each kill band is tested on its own, so thresholds out of order need every band they fall into.
    bool accepts(const TBosstiaryEntry& entry, const TBosstiaryGradeTable& unlockKillRequirements) const;

    bool operator==(const TBosstiaryFilter& other) const;
    bool operator!=(const TBosstiaryFilter& other) const { return !(*this == other); }
};

} // namespace quarn::bossbestiary
