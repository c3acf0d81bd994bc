/*
 * Decides whether one object type row passes for a player. accepts() goes through the level,
 * vocation and weapon flags and then the three criteria, stops at the first that fails, and treats
 * whatever is switched off as passed. Equality compares every field, so a caller can tell whether
 * a new filter changes anything.
 */
#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"

#include "appearances/TAppearanceType.h"
#include "game/TPlayerData.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// The cloth slots of weapons held in one hand and of those that take both.
constexpr uint16_t oneHandedClothSlot = 6;
constexpr uint16_t twoHandedClothSlot = 0;

using TCriterion = TAppearanceTypeListFilterCriterion;

// With value 2 only types classified as 2 pass, and a type without a classification fails. ModeOff
// and ModeAll both fall through to true.
bool classificationPasses(const TCriterion& criterion, const std::optional<uint8_t>& classification)
{
    if (criterion.mode == TCriterion::ModeValue)
        return classification && *classification == criterion.value;
    if (criterion.mode == TCriterion::ModeWithout)
        return !classification;
    return true;
}

bool tierPasses(const TCriterion& criterion, const std::optional<uint8_t>& rowTier)
{
    if (criterion.mode != TCriterion::ModeValue)
        return true;
    // A row without a tier counts as tier 0: a criterion of 0 accepts it, one of 1 rejects it.
    return rowTier ? *rowTier == criterion.value : criterion.value <= 0;
}

// Only an NPC that pays for the object counts; one that only sells it does not.
bool npcPasses(const TCriterion& criterion, const appearances::TAppearanceType& type)
{
    if (criterion.mode != TCriterion::ModeValue)
        return true;
    const auto& trades = type.npcTradeData;
    // Name and price have to match in the same trade entry; a type without trade data fails.
    return trades && std::any_of(trades->begin(), trades->end(), [&](const appearances::TNpcTradeData& trade) {
        return trade.npcName == criterion.text && trade.buyPrice > 0;
    });
}

} // namespace

TAppearanceTypeListFilter::TAppearanceTypeListFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
    bool onlyTwoHandWeapons, TAppearanceTypeListFilterCriterion classification, TAppearanceTypeListFilterCriterion tier,
    TAppearanceTypeListFilterCriterion npc)
    : filterByLevel(filterByLevel)
    , filterByVocation(filterByVocation)
    , onlyOneHandWeapons(onlyOneHandWeapons)
    , onlyTwoHandWeapons(onlyTwoHandWeapons)
    , classification(std::move(classification))
    , tier(std::move(tier))
    , npc(std::move(npc))
{
}

bool TAppearanceTypeListFilter::accepts(
    const appearances::TAppearanceType& type, std::optional<uint8_t> rowTier, const game::TPlayerData& player) const
{
    // May be null; the type then needs no level and is open to every vocation, as it is with an
    // empty vocation list.
    const appearances::TAppearanceMarketProperties* market = type.marketProperties.get();
    if (filterByLevel && player.getLevel() < (market ? market->minimumLevel : 0))
        return false;
    if (filterByVocation && market && !market->restrictedToVocations.empty()) {
        const auto& vocations = market->restrictedToVocations;
        if (std::find(vocations.begin(), vocations.end(), player.getVocation()) == vocations.end())
            return false;
    }
    // With both weapon flags set nothing passes, since one slot cannot be 6 and 0.
    if (onlyOneHandWeapons && type.clothesSlot != oneHandedClothSlot)
        return false;
    if (onlyTwoHandWeapons && type.clothesSlot != twoHandedClothSlot)
        return false;
    return classificationPasses(classification, type.upgradeClassification) && tierPasses(tier, rowTier)
        && npcPasses(npc, type);
}

bool TAppearanceTypeListFilter::operator==(const TAppearanceTypeListFilter& other) const
{
    return filterByLevel == other.filterByLevel && filterByVocation == other.filterByVocation
        && onlyOneHandWeapons == other.onlyOneHandWeapons && onlyTwoHandWeapons == other.onlyTwoHandWeapons
        && classification == other.classification && tier == other.tier && npc == other.npc;
}

} // namespace quarn::gamewindow
