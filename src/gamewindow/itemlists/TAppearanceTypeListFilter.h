#pragma once
// The second stage of the object type lists' filter (market, depot search, cyclopedia items): the player's
// level and vocation, one- or two-handed weapons, classification, tier and the NPC that buys the object.

#include "gamewindow/itemlists/TAppearanceTypeListFilterCriterion.h"

#include <cstdint>
#include <optional>

namespace quarn::appearances {
class TAppearanceType;
}
namespace quarn::game {
class TPlayerData;
}

namespace quarn::gamewindow {

struct TAppearanceTypeListFilter {
    TAppearanceTypeListFilter() = default;
    TAppearanceTypeListFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, TAppearanceTypeListFilterCriterion classification,
        TAppearanceTypeListFilterCriterion tier, TAppearanceTypeListFilterCriterion npc = {});

    // Whether the row of `type` with `rowTier` (none when the row has no tier) passes for `player`.
    bool accepts(const appearances::TAppearanceType& type, std::optional<uint8_t> rowTier,
        const game::TPlayerData& player) const;

    bool operator==(const TAppearanceTypeListFilter& other) const;
    bool operator!=(const TAppearanceTypeListFilter& other) const { return !(*this == other); }

    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandWeapons = false;
    bool onlyTwoHandWeapons = false;
    TAppearanceTypeListFilterCriterion classification;
    TAppearanceTypeListFilterCriterion tier;
    TAppearanceTypeListFilterCriterion npc;
};

} // namespace quarn::gamewindow
