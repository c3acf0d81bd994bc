/*
 * Compares, orders and labels the bosstiary's plain records. The equality operators build on each
 * other: slots data compares its slots and a slot compares its details, so a storage can tell with
 * one comparison whether new data differs. The tooltip takes its points through the same row
 * lookup that judges a boss's kills.
 */
#include "bossbestiary/BosstiaryRecords.h"

#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

#include <QtGlobal>

#include <iterator>
#include <tuple>

namespace quarn::bossbestiary {

namespace {

// TBosstiaryGrades has no equality operator of its own, so rows are compared through this tuple.
// It holds references and must not outlive the row.
auto tied(const TBosstiaryGrades& grades)
{
    return std::tie(grades.prowess, grades.expertise, grades.mastery);
}

} // namespace

TBosstiaryGrades TBosstiaryGradeTable::lookup(EBossRarity rarity) const
{
    switch (rarity) {
    case EBossRarity::Archfoe:
        return rows[1];
    case EBossRarity::Nemesis:
        return rows[2];
    default:
        return rows[0];
    }
}

bool TBosstiaryGradeTable::operator==(const TBosstiaryGradeTable& other) const
{
    for (size_t row = 0; row < rows.size(); ++row) {
        if (tied(rows[row]) != tied(other.rows[row]))
            return false;
    }
    return true;
}

bool compareBosstiaryEntries(const TBosstiaryEntry& a, const TBosstiaryEntry& b)
{
    // False sorts before true, so a boss "Zed" with 5 kills, keyed (false, "Zed"), comes before
    // "Abe" with none, keyed (true, "Abe"). The number of kills beyond zero does not affect the
    // order.
    return std::make_tuple(a.kills == 0, a.name) < std::make_tuple(b.kills == 0, b.name);
}

bool TAssignableBoss::operator==(const TAssignableBoss& other) const
{
    return std::tie(raceId, rarity, name) == std::tie(other.raceId, other.rarity, other.name);
}

bool TBossSlotDetails::operator==(const TBossSlotDetails& other) const
{
    // A field added to the struct must join both ties, or a change in that field alone counts as
    // no change.
    return std::tie(rarity, kills, lootBonus, killBonus, grade, resetPrice, isInBoostedSlot)
        == std::tie(other.rarity, other.kills, other.lootBonus, other.killBonus, other.grade, other.resetPrice,
            other.isInBoostedSlot);
}

bool TBossSlot::operator==(const TBossSlot& other) const
{
    return std::tie(unlocked, raceId, name, details, unlockBosspoints)
        == std::tie(other.unlocked, other.raceId, other.name, other.details, other.unlockBosspoints);
}

bool TBossSlotsData::operator==(const TBossSlotsData& other) const
{
    // The assignable bosses are compared in sequence, so the same bosses in another order count as
    // a change.
    return std::tie(currentBosspoints, maximumBosspoints, currentLootBonus, nextLootBonus, hasAssignableBosses,
               assignableBosses, firstSlot, secondSlot, boostedSlot)
        == std::tie(other.currentBosspoints, other.maximumBosspoints, other.currentLootBonus, other.nextLootBonus,
            other.hasAssignableBosses, other.assignableBosses, other.firstSlot, other.secondSlot, other.boostedSlot);
}

QString bossName(cyclopedia::TMonsterRaceID raceId)
{
    return ::shared::capitalizeWords(::shared::getMonsterRaceInfoB(raceId).name);
}

QString bosstiaryCategoryIcon(int category)
{
    static const char* const icons[] = { "/images/icon-bosstiary-bane.png", "/images/icon-bosstiary-archfoe.png",
        "/images/icon-bosstiary-nemesis.png" };
    if (category < 0 || category >= static_cast<int>(std::size(icons)))
        return {};
    return QString::fromLatin1(icons[category]);
}

QString bosstiaryRarityTooltip(EBossRarity rarity, const TBosstiaryGradeTable& bossPointsGranted)
{
    // QT_TRID_NOOP only marks the ids for translation; qtTrId translates at each call, so the
    // static array does not pin a language.
    static const char* const names[]
        = { QT_TRID_NOOP("bosstiary_bane"), QT_TRID_NOOP("bosstiary_archfoe"), QT_TRID_NOOP("bosstiary_nemesis") };
    // The index makes the same choice as lookup, so name and points always belong to the same
    // rarity.
    const int index = rarity == EBossRarity::Archfoe ? 1 : rarity == EBossRarity::Nemesis ? 2 : 0;
    const TBosstiaryGrades points = bossPointsGranted.lookup(rarity);
    return qtTrId("bosstiary_rarity_tooltip")
        .arg(qtTrId(names[index]))
        .arg(points.prowess)
        .arg(points.expertise)
        .arg(points.mastery);
}

} // namespace quarn::bossbestiary
