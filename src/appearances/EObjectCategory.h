#pragma once
// The market categories of objects. 1 to 25 equal the asset's item categories; the
// others are the client's own groupings. A type without category holds 0.

#include <cstdint>

namespace quarn::appearances {

enum class EObjectCategory : int32_t {
    CATEGORY_ARMORS = 1,
    CATEGORY_AMULETS = 2,
    CATEGORY_BOOTS = 3,
    CATEGORY_CONTAINERS = 4,
    CATEGORY_DECORATION = 5,
    CATEGORY_FOOD = 6,
    CATEGORY_HELMETS_AND_HATS = 7,
    CATEGORY_LEGS = 8,
    CATEGORY_OTHERS = 9,
    CATEGORY_POTIONS = 10,
    CATEGORY_RINGS = 11,
    CATEGORY_RUNES = 12,
    CATEGORY_SHIELDS = 13,
    CATEGORY_TOOLS = 14,
    CATEGORY_VALUABLES = 15,
    CATEGORY_AMMUNITION = 16,
    CATEGORY_AXES = 17,
    CATEGORY_CLUBS = 18,
    CATEGORY_DISTANCE_WEAPONS = 19,
    CATEGORY_SWORDS = 20,
    CATEGORY_WANDS_AND_RODS = 21,
    CATEGORY_PREMIUM_SCROLLS = 22,
    CATEGORY_QUARN_COINS = 23,
    CATEGORY_CREATURE_PRODUCTS = 24,
    CATEGORY_QUIVER = 25,
    CATEGORY_RETRIEVE = 27,
    CATEGORY_UNSORTED = 28,
    CATEGORY_ALL_WEAPONS = 29,
    CATEGORY_GOLD = 30,
    CATEGORY_DEFAULT = 31,
};

} // namespace quarn::appearances
