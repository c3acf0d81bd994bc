/*
 * Turns a TGridState into the values that the skill-wheel dialog shows; the state is read, not
 * changed, and its configuration pointer must be set. The points of a quarter are summed from its
 * tiles and a stage is derived from that sum; both feed the quarter records, the quarter panel and
 * the large-perk summary. Perks are looked up in the configuration by tile or quarter together
 * with the vocation index. Small and large summaries list their rows even at zero points, while
 * the medium summary leaves out perks without a filled tile.
 */
#include "gamewindow/skillwheel/SkillWheelPerkInformation.h"

#include "gamewindow/skillwheel/TSkillWheelLargePerkQMLInfo.h"
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"
#include "shared/TextFormatters.h"
#include "skillwheel/SkillWheelPerkTexts.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridState.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using qmlcomponents::TQuarnEnumsQmlType;

// The sum is taken afresh from the distribution on each call, so it follows an edit without any
// cache to refresh.
int32_t pointsOfQuarter(const ::skillwheel::TGridState& state, int quarter)
{
    int32_t sum = 0;
    for (int tile : ::skillwheel::quarterTiles.at(static_cast<size_t>(quarter)))
        sum += state.distribution.points[static_cast<size_t>(tile)];
    return sum;
}

// Stages beyond the table are clamped to 0 to 3, so a caller may ask for level + 1 at the last
// stage and gets the threshold of stage 3 again.
int32_t stageThreshold(int stage)
{
    return ::skillwheel::largePerkStages.at(static_cast<size_t>(std::clamp(stage, 0, 3))).threshold;
}

int stageOfQuarter(const ::skillwheel::TGridState& state, int quarter)
{
    return state.configuration->getStageForPoints(pointsOfQuarter(state, quarter));
}

// The extra damage and healing that each stage of a large perk grants.
int stageDamageBonus(int stage)
{
    // The index is the stage. The same 4, 9 and 20 are written out in extraDamageHealingInfo(), so
    // both places have to change together.
    static constexpr int bonuses[] { 0, 4, 9, 20 };
    // A stage outside 0 to 3 grants nothing instead of reading past the array.
    return stage >= 0 && stage <= 3 ? bonuses[stage] : 0;
}

// Each arg() fills the lowest-numbered placeholder left in the text, so the calls have to stay in
// stage order.
QString extraDamageHealingInfo()
{
    return qtTrId("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info").arg(4).arg(9).arg(20);
}

// Compares the translated labels by character code, so the order of the rows changes with the
// language. Rows with equal labels keep the order in which they were added.
void sortByLable(std::vector<TPerkInfo>& rows)
{
    std::stable_sort(
        rows.begin(), rows.end(), [](const TPerkInfo& a, const TPerkInfo& b) { return a.lable < b.lable; });
}

// Joins all annotated lines of the perk for the hover text; a perk without lines gives an empty
// string.
QString annotatedDescription(const ::skillwheel::TGridState& state, int32_t mediumPerk)
{
    return ::skillwheel::getMediumPerkDescriptionLines(mediumPerk, state, true).join(QStringLiteral("<br>"));
}

// Row for a perk that goes by its own name; the resistances and leeches build their rows
// themselves because they use other labels.
TPerkInfo mediumPerkRow(const ::skillwheel::TGridState& state, int32_t mediumPerk)
{
    return { ::skillwheel::getMediumPerkName(mediumPerk), ::skillwheel::getMediumPerkEffect(mediumPerk, state),
        annotatedDescription(state, mediumPerk) };
}

} // namespace

TSkillWheelTileQMLInfo* makeTileRecord(const ::skillwheel::TGridState& state, int tile)
{
    // This lookup has to come before the points are read: it rejects an unknown tile before the
    // number is used as an unchecked array index.
    const auto id = ::skillwheel::skillWheelDialogValues.toSecond(tile);
    if (!id)
        throw std::runtime_error("unhandled enum value");
    const int32_t points = state.distribution.points[static_cast<size_t>(tile)];
    const int32_t maxPoints = state.configuration->getMaxPoints(static_cast<unsigned>(tile));
    const auto vocationIndex = static_cast<unsigned>(state.vocationIndex);
    // The cast keeps the division from being done in integers: 30 of 75 points give 0.4 rather
    // than 0. The third argument is also true for a tile that holds points but can take no more.
    return new TSkillWheelTileQMLInfo(static_cast<TQuarnEnumsQmlType::ESkillGridTile>(*id),
        std::clamp(static_cast<double>(points) / maxPoints, 0.0, 1.0), points > 0 || state.canFillTile(tile),
        state.configuration->getMediumPerk(static_cast<unsigned>(tile), vocationIndex),
        state.configuration->getSmallPerk(static_cast<unsigned>(tile), vocationIndex));
}

TSkillWheelLargePerkQMLInfo* makeQuarterRecord(const ::skillwheel::TGridState& state, int quarter)
{
    if (quarter < 0 || quarter >= ::skillwheel::quarterCount)
        throw std::runtime_error("unhandled enum value");
    const int32_t largePerk
        = state.configuration->getLargePerk(static_cast<unsigned>(quarter), static_cast<unsigned>(state.vocationIndex));
    const int32_t sum = pointsOfQuarter(state, quarter);
    const int level = state.configuration->getStageForPoints(sum);
    // At stage 3 next equals level, which selects the fixed fill of 1.0 below and avoids dividing
    // by a threshold difference of zero.
    const int next = std::clamp(level + 1, 0, 3);
    // The fill covers only the way from the current stage to the next. With thresholds of 250 and
    // 500, a sum of 300 gives (300 - 250) / (500 - 250) = 0.2.
    const double fill = level < next
        ? std::clamp(
            static_cast<double>(sum - stageThreshold(level)) / (stageThreshold(next) - stageThreshold(level)), 0.0, 1.0)
        : 1.0;
    return new TSkillWheelLargePerkQMLInfo(static_cast<TQuarnEnumsQmlType::EPosition>(quarter), fill, level, largePerk);
}

// The tile is used as an array index without a check, so it has to be 0 to 35; the dialog passes
// only numbers that its selection has accepted.
TTileInformationValues makeTileInformation(const ::skillwheel::TGridState& state, int tile)
{
    const auto tileIndex = static_cast<unsigned>(tile);
    const auto vocationIndex = static_cast<unsigned>(state.vocationIndex);
    const int32_t smallPerk = state.configuration->getSmallPerk(tileIndex, vocationIndex);
    const int32_t mediumPerk = state.configuration->getMediumPerk(tileIndex, vocationIndex);
    const bool augmentation = ::skillwheel::augmentedPerks.count(mediumPerk) > 0;
    // Both variants are fetched because the panel shows the plain lines and their hover texts show
    // the annotated ones.
    const QStringList plain = ::skillwheel::getMediumPerkDescriptionLines(mediumPerk, state, false);
    const QStringList annotated = ::skillwheel::getMediumPerkDescriptionLines(mediumPerk, state, true);
    const int32_t points = state.distribution.points[tileIndex];
    const int32_t maxPoints = state.configuration->getMaxPoints(tileIndex);

    TTileInformationValues values;
    values.currentSkillPoints = points;
    values.maximumSkillPoints = maxPoints;
    values.canBeDecreased = state.canReduceTile(tile);
    values.canBeIncreased = state.canFillTile(tile);
    values.smallPerkSumInfo = ::skillwheel::getSmallPerkText(smallPerk, points, state.vocationIndex);
    QStringList hover;
    if (smallPerk == ::skillwheel::SmallPerkMitigation)
        hover << qtTrId("skill_wheel_dialog_mitigation_perk_info");
    // The empty entry becomes a blank line between the mitigation text and the rest: the join puts
    // a break on either side of it. Other small perks start directly with the per-point text.
    if (!hover.isEmpty())
        hover << QString();
    // The hover names the gain of a single point, whereas smallPerkSumInfo above is worked out for
    // all points in the tile.
    hover << qtTrId("skill_wheel_dialog_small_perk_per_point")
          << ::skillwheel::getSmallPerkText(smallPerk, 1, state.vocationIndex);
    values.smallPerkHover = hover.join(QStringLiteral("<br>"));
    // Counted over the whole wheel by perk, so other tiles with the same medium perk add to it.
    values.mediumPerkCount = state.countFilledTilesOfMediumPerk(mediumPerk);
    // Only a full tile unlocks its medium perk: 74 of 75 points are not enough.
    values.mediumPerkUnlocked = points == maxPoints;
    values.mediumPerkInfo = ::skillwheel::getMediumPerkInstanceLabel(mediumPerk);
    values.mediumPerkHover = qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>")
        + qtTrId(augmentation ? "skill_wheel_dialog_how_augmentatios_unlock_info"
                              : "skill_wheel_dialog_medim_perk_more_than_once_info");
    // The two augmentation entries need exactly two lines in both lists, which also keeps the
    // indexes 0 and 1 in range. Any other perk shows just its first annotated line, and a perk
    // without lines leaves all of these texts empty.
    if (augmentation && plain.size() == 2 && annotated.size() == 2) {
        values.aug1Info = plain[0];
        values.aug1InfoHover = annotated[0];
        values.aug2Info = plain[1];
        values.aug2InfoHover = annotated[1];
    } else if (!annotated.isEmpty()) {
        values.mediumPerkAdditional = annotated.front();
    }
    return values;
}

TLargePerkInformationValues makeLargePerkInformation(const ::skillwheel::TGridState& state, int quarter)
{
    const int32_t largePerk
        = state.configuration->getLargePerk(static_cast<unsigned>(quarter), static_cast<unsigned>(state.vocationIndex));
    const int32_t sum = pointsOfQuarter(state, quarter);
    const int level = state.configuration->getStageForPoints(sum);

    TLargePerkInformationValues values;
    values.currentSkillPoints = sum;
    // At stage 3 there is no further stage, and the clamp in stageThreshold() makes this the
    // threshold of stage 3.
    values.nextSkillPointThreshold = stageThreshold(level + 1);
    values.currentLevel = level;
    values.currentLevelName = ::skillwheel::getLargePerkLevelName(level);
    values.perkName = ::skillwheel::getLargePerkName(largePerk);
    values.shortInformation = ::skillwheel::getLargePerkShortDescription(largePerk);
    values.detailedInformation = ::skillwheel::getLargePerkDescription(largePerk, level);
    // These three numbers are written out here and not read from largePerkStages, so a change to
    // that table does not reach this text.
    values.largePerkHover = qtTrId("skill_wheel_dialog_unlock_large_perk_info").arg(250).arg(500).arg(1000)
        + QStringLiteral("<br><br>") + extraDamageHealingInfo();
    return values;
}

std::vector<TPerkInfo> buildSmallPerkSummary(const ::skillwheel::TGridState& state)
{
    using namespace ::skillwheel;
    // Points of the combined perk count towards both hit points and mana. With 10 combined points,
    // 20 hit-point points and 3 hit points per point, the row shows 3 * (10 + 20) = 90.
    const int32_t hitPointsAndMana = state.getPointsOfSmallPerk(SmallPerkHitPointsAndMana);
    const int32_t hitPoints
        = hitPointsPerPoint(state.vocationIndex) * (hitPointsAndMana + state.getPointsOfSmallPerk(SmallPerkHitPoints));
    const int32_t mana
        = manaPerPoint(state.vocationIndex) * (hitPointsAndMana + state.getPointsOfSmallPerk(SmallPerkMana));
    const int32_t capacity = capacityPerPoint(state.vocationIndex) * state.getPointsOfSmallPerk(SmallPerkCapacity);
    // The four rows come in this fixed order and are not sorted.
    return {
        { qtTrId("hit_points"), ::shared::getAbbreviatedIntStrings(hitPoints, true), QString() },
        { qtTrId("mana"), ::shared::getAbbreviatedIntStrings(mana, true), QString() },
        { qtTrId("capacity"), ::shared::getAbbreviatedIntStrings(capacity, true), QString() },
        { ::shared::joinTextVariants({ qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short") }),
            formatMitigation(state.getPointsOfSmallPerk(SmallPerkMitigation)) + QLatin1Char('%'),
            qtTrId("skill_wheel_dialog_mitigation_perk_info") },
    };
}

std::vector<TPerkInfo> buildLargePerkSummary(const ::skillwheel::TGridState& state)
{
    const auto vocationIndex = static_cast<unsigned>(state.vocationIndex);
    std::vector<TPerkInfo> rows;
    int bonus = 0;
    for (int quarter = 0; quarter < ::skillwheel::quarterCount; ++quarter) {
        const int32_t largePerk = state.configuration->getLargePerk(static_cast<unsigned>(quarter), vocationIndex);
        int level = 0;
        for (int other = 0; other < ::skillwheel::quarterCount; ++other) {
            if (state.configuration->getLargePerk(static_cast<unsigned>(other), vocationIndex) == largePerk) {
                level = stageOfQuarter(state, other);
                break;
            }
        }
        rows.push_back({ ::skillwheel::getLargePerkName(largePerk), ::skillwheel::getLargePerkLevelName(level),
            ::skillwheel::getLargePerkDescription(largePerk, level) });
        // Each quarter adds the bonus of its own stage: stages 1, 2, 0 and 3 give 4 + 9 + 0 + 20 =
        // 33, shown as "+33" for both damage and healing.
        bonus += stageDamageBonus(stageOfQuarter(state, quarter));
    }
    // Sorting comes before the damage and healing rows are added, so that these two stay at the
    // end in any language.
    sortByLable(rows);
    const QString effect = QStringLiteral("+%1").arg(::shared::formatIntWithEnglishLocale(bonus));
    rows.push_back({ qtTrId("damage"), effect, extraDamageHealingInfo() });
    rows.push_back({ qtTrId("healing"), effect, extraDamageHealingInfo() });
    return rows;
}

std::vector<TPerkInfo> buildMediumPerkSummary(const ::skillwheel::TGridState& state)
{
    // Group A: the resistances, holy and death sharing one perk.
    static const char* const resistanceNames[] { QT_TRID_NOOP("damagetype_fire"), QT_TRID_NOOP("damagetype_energy"),
        QT_TRID_NOOP("damagetype_ice"), QT_TRID_NOOP("damagetype_earth") };
    // The macro marks the ids for the translation tools, which cannot find them in a qtTrId() call
    // that gets a variable.
    static const char* const holyDeathNames[] { QT_TRID_NOOP("damagetype_holy"), QT_TRID_NOOP("damagetype_death") };
    constexpr int32_t holyDeathPerk = 4;
    std::vector<TPerkInfo> resistances;
    // The perk number is also the index into resistanceNames, so the names have to stay in the
    // order of perks 0 to 3.
    for (int32_t perk = 0; perk < 4; ++perk) {
        if (state.countFilledTilesOfMediumPerk(perk) > 0)
            resistances.push_back({ qtTrId("subentry_prefix").arg(qtTrId(resistanceNames[perk])),
                ::skillwheel::getMediumPerkEffect(perk, state), annotatedDescription(state, perk) });
    }
    // One perk yields two rows with the same effect, and the number of filled tiles is itself the
    // percentage: three filled tiles put 3 into both rows.
    if (const int filled = state.countFilledTilesOfMediumPerk(holyDeathPerk); filled > 0) {
        for (const char* name : holyDeathNames)
            resistances.push_back({ qtTrId("subentry_prefix").arg(qtTrId(name)),
                qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format").arg(filled),
                annotatedDescription(state, holyDeathPerk) });
    }
    sortByLable(resistances);
    // The heading goes in after the sort, which would otherwise move it among the entries, and
    // only when there is an entry to head.
    if (!resistances.empty())
        resistances.insert(
            resistances.begin(), TPerkInfo { qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'), {}, {} });

    // Group B: the leeches.
    std::vector<TPerkInfo> leeches;
    static const std::pair<int32_t, const char*> leechNames[] { { 5, QT_TRID_NOOP("mana_leech") },
        { 6, QT_TRID_NOOP("life_leech") } };
    for (const auto& [perk, name] : leechNames) {
        if (state.countFilledTilesOfMediumPerk(perk) > 0)
            leeches.push_back(
                { qtTrId(name), ::skillwheel::getMediumPerkEffect(perk, state), annotatedDescription(state, perk) });
    }
    sortByLable(leeches);

    // Group C: the augmentations; group D: the other passive perks.
    std::vector<TPerkInfo> augmentations;
    for (int32_t perk : ::skillwheel::augmentedPerks) {
        if (state.countFilledTilesOfMediumPerk(perk) > 0)
            augmentations.push_back(mediumPerkRow(state, perk));
    }
    sortByLable(augmentations);
    std::vector<TPerkInfo> others;
    // A perk that is neither in this list nor in one of the groups above does not appear in the
    // summary, so a new medium perk has to be added to one of them.
    for (int32_t perk : { 7, 8, 9, 15, 16, 17, 28, 34, 35, 23 }) {
        if (state.countFilledTilesOfMediumPerk(perk) > 0)
            others.push_back(mediumPerkRow(state, perk));
    }
    sortByLable(others);

    // The groups are sorted one by one and then joined, so the order is fixed as other perks,
    // augmentations, resistances and leeches, with labels sorted only within each group.
    std::vector<TPerkInfo> rows = std::move(others);
    for (auto* group : { &augmentations, &resistances, &leeches })
        rows.insert(rows.end(), group->begin(), group->end());
    return rows;
}

} // namespace quarn::gamewindow
