/*
 * Translates category numbers through a table that pairs each number with a translation id. The
 * table is searched from the top, and a number without a row falls back to a common id, so the
 * lookup has a text id for any int.
 */
#include "appearances/ObjectCategoryTexts.h"

#include "appearances/EObjectCategory.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace quarn::appearances {

namespace {

// A scoped enum does not convert to int implicitly; this keeps the rows below short and still
// usable as constants.
constexpr int number(EObjectCategory category)
{
    return static_cast<int>(category);
}

// The category is a plain int because the table also holds allObjectCategories, which is not an
// EObjectCategory value.
struct TCategoryTextId {
    int category;
    const char* textId;
};

// QT_TRID_NOOP only marks the literal for Qt's translation tools; the translation happens at
// lookup. The ids do not follow the enumerator names exactly, for example CATEGORY_AMMUNITION uses
// "market_category_ammo", so they cannot be derived from them. A new category needs a row here, or
// it shows the unknown text.
const TCategoryTextId categoryTextIds[] {
    { number(EObjectCategory::CATEGORY_ARMORS), QT_TRID_NOOP("market_category_armors") },
    { number(EObjectCategory::CATEGORY_AMULETS), QT_TRID_NOOP("market_category_amulets") },
    { number(EObjectCategory::CATEGORY_BOOTS), QT_TRID_NOOP("market_category_boots") },
    { number(EObjectCategory::CATEGORY_CONTAINERS), QT_TRID_NOOP("market_category_containers") },
    { number(EObjectCategory::CATEGORY_DECORATION), QT_TRID_NOOP("market_category_decoration") },
    { number(EObjectCategory::CATEGORY_FOOD), QT_TRID_NOOP("market_category_food") },
    { number(EObjectCategory::CATEGORY_HELMETS_AND_HATS), QT_TRID_NOOP("market_category_helmets") },
    { number(EObjectCategory::CATEGORY_LEGS), QT_TRID_NOOP("market_category_legs") },
    { number(EObjectCategory::CATEGORY_OTHERS), QT_TRID_NOOP("market_category_others") },
    { number(EObjectCategory::CATEGORY_POTIONS), QT_TRID_NOOP("market_category_potions") },
    { number(EObjectCategory::CATEGORY_RINGS), QT_TRID_NOOP("market_category_rings") },
    { number(EObjectCategory::CATEGORY_RUNES), QT_TRID_NOOP("market_category_runes") },
    { number(EObjectCategory::CATEGORY_SHIELDS), QT_TRID_NOOP("market_category_shields") },
    { number(EObjectCategory::CATEGORY_TOOLS), QT_TRID_NOOP("market_category_tools") },
    { number(EObjectCategory::CATEGORY_VALUABLES), QT_TRID_NOOP("market_category_valuables") },
    { number(EObjectCategory::CATEGORY_AMMUNITION), QT_TRID_NOOP("market_category_ammo") },
    { number(EObjectCategory::CATEGORY_AXES), QT_TRID_NOOP("market_category_axes") },
    { number(EObjectCategory::CATEGORY_CLUBS), QT_TRID_NOOP("market_category_clubs") },
    { number(EObjectCategory::CATEGORY_DISTANCE_WEAPONS), QT_TRID_NOOP("market_category_distanceweapons") },
    { number(EObjectCategory::CATEGORY_SWORDS), QT_TRID_NOOP("market_category_swords") },
    { number(EObjectCategory::CATEGORY_WANDS_AND_RODS), QT_TRID_NOOP("market_category_wands") },
    { number(EObjectCategory::CATEGORY_PREMIUM_SCROLLS), QT_TRID_NOOP("market_category_premiumscrolls") },
    { number(EObjectCategory::CATEGORY_QUARN_COINS), QT_TRID_NOOP("market_category_quarncoins") },
    { number(EObjectCategory::CATEGORY_CREATURE_PRODUCTS), QT_TRID_NOOP("market_category_creature_products") },
    { number(EObjectCategory::CATEGORY_QUIVER), QT_TRID_NOOP("market_category_quiver") },
    { number(EObjectCategory::CATEGORY_RETRIEVE), QT_TRID_NOOP("market_category_retrieve") },
    { number(EObjectCategory::CATEGORY_UNSORTED), QT_TRID_NOOP("market_category_unsorted") },
    { number(EObjectCategory::CATEGORY_ALL_WEAPONS), QT_TRID_NOOP("market_category_all_weapons") },
    { number(EObjectCategory::CATEGORY_GOLD), QT_TRID_NOOP("market_category_gold") },
    { number(EObjectCategory::CATEGORY_DEFAULT), QT_TRID_NOOP("market_category_default") },
    { allObjectCategories, QT_TRID_NOOP("market_category_all") },
};

} // namespace

// Despite its name this returns the translated text, not the id. Qt returns the id itself when no
// installed translation contains it.
QString marketCategoryTextId(int category)
{
    // The first matching row wins, so a second row for the same number would have no effect. 0,
    // the number of a type without category, and 26, a gap in the enum, match no row.
    const auto* entry = std::find_if(std::begin(categoryTextIds), std::end(categoryTextIds),
        [category](const TCategoryTextId& row) { return row.category == category; });
    return qtTrId(entry != std::end(categoryTextIds) ? entry->textId : QT_TRID_NOOP("market_category_unknown"));
}

} // namespace quarn::appearances
