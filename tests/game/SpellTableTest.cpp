/*
 * Compares the spell table with expectations written out by hand, at several depths. The complete
 * list of ids and words is matched row by row, a selection of spells is matched in every column,
 * and counts and rules are checked over the whole table. Further tests cover parameter hints,
 * absent ids, damage type names and the fact that the table is built once. That last point ties
 * the tests together: they share one table, whose texts come from the translator in place when it
 * was first built.
 */
#include "TranslatedSpellsTest.h"

#include "game/SpellTable.h"
#include "shared/TextFormatters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace quarn::game {
namespace {

// The words serve twice: they are compared with the formula, and the translation id of the spell's
// name is derived from them.
struct TSpellWords {
    uint16_t id;
    const char* words;
};

// Every spell of the game, in ascending id.
const TSpellWords allSpells[] = {
    { 1, "exura" },
    { 2, "exura gran" },
    { 3, "exura vita" },
    { 4, "adura gran" },
    { 5, "adura vita" },
    { 6, "utani hur" },
    { 7, "adori min vis" },
    { 8, "adori vis" },
    { 9, "utevo res" },
    { 10, "utevo lux" },
    { 11, "utevo gran lux" },
    { 12, "adeta sio" },
    { 13, "exevo vis hur" },
    { 14, "adevo ina" },
    { 15, "adori flam" },
    { 16, "adori mas flam" },
    { 17, "adevo mas flam" },
    { 18, "adevo mas hur" },
    { 19, "exevo flam hur" },
    { 20, "exiva" },
    { 21, "adori gran mort" },
    { 22, "exevo vis lux" },
    { 23, "exevo gran vis lux" },
    { 24, "exevo gran mas flam" },
    { 25, "adevo grav flam" },
    { 26, "adevo grav pox" },
    { 27, "adevo grav vis" },
    { 28, "adevo mas grav flam" },
    { 29, "exana pox" },
    { 30, "adito grav" },
    { 31, "adana pox" },
    { 32, "adevo mas grav pox" },
    { 33, "adevo mas grav vis" },
    { 36, "exura gran san" },
    { 38, "utevo res ina" },
    { 39, "utani gran hur" },
    { 42, "exevo pan" },
    { 43, "exevo gran frigo hur" },
    { 44, "utamo vita" },
    { 45, "utana vid" },
    { 49, "exevo con flam" },
    { 50, "adevo res flam" },
    { 51, "exevo con" },
    { 54, "adana ani" },
    { 55, "adevo mas vis" },
    { 56, "exevo gran mas tera" },
    { 57, "exori gran con" },
    { 59, "exori min" },
    { 61, "exori ico" },
    { 62, "exori gran ico" },
    { 75, "utevo vis lux" },
    { 76, "exani tera" },
    { 77, "adori tera" },
    { 78, "adito tera" },
    { 80, "exori" },
    { 81, "exani hur" },
    { 82, "exura gran mas res" },
    { 83, "adana mort" },
    { 84, "exura sio" },
    { 86, "adevo grav tera" },
    { 87, "exori mort" },
    { 88, "exori vis" },
    { 89, "exori flam" },
    { 90, "exana ina" },
    { 91, "adevo mas pox" },
    { 92, "exevo gran mort" },
    { 93, "exeta res" },
    { 94, "adevo grav vita" },
    { 105, "exori gran" },
    { 106, "exori mas" },
    { 107, "exori hur" },
    { 110, "exeta con" },
    { 111, "exori con" },
    { 112, "exori frigo" },
    { 113, "exori tera" },
    { 114, "adori frigo" },
    { 115, "adori mas frigo" },
    { 116, "adori mas tera" },
    { 117, "adori mas vis" },
    { 118, "exevo gran mas frigo" },
    { 119, "exevo gran mas vis" },
    { 120, "exevo tera hur" },
    { 121, "exevo frigo hur" },
    { 122, "exori san" },
    { 123, "exura ico" },
    { 124, "exevo mas san" },
    { 125, "exura san" },
    { 126, "utito mas sio" },
    { 127, "utamo mas sio" },
    { 128, "utura mas sio" },
    { 129, "utori mas sio" },
    { 130, "adori san" },
    { 131, "utani tempo hur" },
    { 132, "utamo tempo" },
    { 133, "utito tempo" },
    { 134, "utamo tempo san" },
    { 135, "utito tempo san" },
    { 138, "utori flam" },
    { 139, "utori mort" },
    { 140, "utori vis" },
    { 141, "utori kor" },
    { 142, "utori pox" },
    { 143, "utori san" },
    { 144, "exana kor" },
    { 145, "exana flam" },
    { 146, "exana vis" },
    { 147, "exana mort" },
    { 148, "exori moe ico" },
    { 149, "exori amp vis" },
    { 150, "exori gran flam" },
    { 151, "exori gran vis" },
    { 152, "exori gran frigo" },
    { 153, "exori gran tera" },
    { 154, "exori max flam" },
    { 155, "exori max vis" },
    { 156, "exori max frigo" },
    { 157, "exori max tera" },
    { 158, "exura gran ico" },
    { 159, "utura" },
    { 160, "utura gran" },
    { 166, "exura dis" },
    { 167, "exevo dis flam hur" },
    { 168, "adori dis min vis" },
    { 169, "exori min flam" },
    { 172, "exori infir tera" },
    { 173, "exevo infir frigo hur" },
    { 174, "exura infir" },
    { 175, "exura infir ico" },
    { 176, "exevo infir con" },
    { 177, "exori infir vis" },
    { 178, "exevo infir flam hur" },
    { 194, "utevo gran res eq" },
    { 195, "utevo gran res sac" },
    { 196, "utevo gran res ven" },
    { 197, "utevo gran res dru" },
    { 237, "exeta amp res" },
    { 238, "exana amp res" },
    { 239, "exura med ico" },
    { 240, "exevo gran flam hur" },
    { 241, "exura max vita" },
    { 242, "exura gran sio" },
    { 243, "exori moe" },
    { 244, "exori kor" },
    { 245, "exana vita" },
    { 248, "exiva moe res" },
    { 258, "exevo tempo mas san" },
    { 260, "exevo max mort" },
    { 261, "exori amp kor" },
    { 262, "exevo ulus tera" },
    { 263, "exevo ulus frigo" },
    { 264, "uteta res eq" },
    { 265, "uteta res sac" },
    { 266, "uteta res ven" },
    { 267, "uteta res dru" },
    { 268, "utevo grav san" },
};

// Vocations as letters: K knight, P paladin, S sorcerer, D druid; damage type -1 for none.
struct TExpectedSpell {
    uint16_t id;
    const char* words;
    // Groups are plain numbers here, compared directly with the table's values.
    int group;
    // Zero for a spell without a second group; secondGroupCooldown is then zero too.
    int secondGroup;
    // No two spells share an icon, which the test over the whole table checks.
    int icon;
    int price;
    // Type 1 is an instant spell and type 2 a rune spell; spell 4 is the one rune spell in this
    // selection.
    int type;
    int level;
    // An int of 0 or 1 like the table's own column, not a bool.
    int premium;
    const char* vocations;
    int mana;
    int soul;
    int64_t cooldown;
    int64_t groupCooldown;
    int64_t secondGroupCooldown;
    int damageType;
};

// Chosen to cover the special cases: every second group in use (4, 6, 7, 8, 9 and 10), a spell
// with a soul point cost (4), one without mana cost (9), one without vocations (166), both
// extremes of the cooldown (1000 and 7200000), and one whose second group cooldown differs from
// its own (260).
const TExpectedSpell tellingSpells[] = {
    { 1, "exura", 2, 0, 5, 0, 1, 8, 0, "PSD", 20, 0, 1000, 1000, 0, 7 },
    { 2, "exura gran", 2, 0, 6, 350, 1, 20, 0, "PSD", 70, 0, 1000, 1000, 0, 7 },
    { 4, "adura gran", 3, 0, 73, 600, 2, 15, 0, "D", 120, 2, 2000, 2000, 0, 7 },
    { 6, "utani hur", 3, 0, 100, 600, 1, 14, 1, "KPSD", 60, 0, 2000, 2000, 0, -1 },
    { 9, "utevo res", 3, 0, 117, 2000, 1, 25, 0, "SD", 0, 0, 2000, 2000, 0, -1 },
    { 20, "exiva", 3, 0, 113, 80, 1, 8, 0, "KPSD", 20, 0, 2000, 2000, 0, -1 },
    { 24, "exevo gran mas flam", 1, 7, 48, 8000, 1, 60, 1, "S", 1100, 0, 40000, 4000, 40000, 1 },
    { 81, "exani hur", 3, 0, 124, 500, 1, 12, 1, "KPSD", 50, 0, 2000, 2000, 0, -1 },
    { 92, "exevo gran mort", 3, 0, 141, 5000, 1, 41, 1, "S", 250, 0, 1800000, 2000, 0, -1 },
    { 132, "utamo tempo", 3, 7, 121, 6000, 1, 55, 1, "K", 200, 0, 2000, 2000, 2000, -1 },
    { 149, "exori amp vis", 1, 4, 50, 5000, 1, 55, 1, "S", 60, 0, 8000, 2000, 8000, 3 },
    { 154, "exori max flam", 1, 8, 27, 15000, 1, 90, 1, "S", 100, 0, 30000, 4000, 30000, 1 },
    { 166, "exura dis", 2, 0, 127, 0, 1, 1, 0, "", 5, 0, 1000, 1000, 0, 7 },
    { 243, "exori moe", 3, 6, 109, 400000, 1, 275, 1, "S", 400, 0, 12000, 2000, 12000, -1 },
    { 260, "exevo max mort", 1, 9, 157, 0, 1, 0, 1, "S", 140, 0, 10000, 2000, 6000, 6 },
    { 262, "exevo ulus tera", 1, 10, 154, 0, 1, 0, 1, "D", 230, 0, 22000, 2000, 22000, -1 },
    { 264, "uteta res eq", 3, 0, 148, 0, 1, 0, 1, "K", 800, 0, 7200000, 2000, 0, -1 },
    { 268, "utevo grav san", 3, 0, 158, 0, 1, 0, 1, "P", 500, 0, 32000, 2000, 0, -1 },
};

// Turns letters into vocation numbers by their place in "KPSD", counted from 1, so "SD" becomes 3
// and 4. For a letter outside "KPSD" find returns npos, which wraps to 0 when 1 is added; no spell
// has vocation 0, so a typing error in the expectations makes the comparison fail.
std::set<uint8_t> vocationsOf(const std::string& letters)
{
    std::set<uint8_t> vocations;
    for (const char letter : letters)
        vocations.insert(static_cast<uint8_t>(std::string("KPSD").find(letter) + 1));
    return vocations;
}

// Builds the text that the fixture's translator gives for an id, so a name that was never
// translated does not match.
QString idTranslation(const QString& id)
{
    return id + QStringLiteral(" %1 %2 %3");
}

using SpellTable = TranslatedSpellsTest;

TEST_F(SpellTable, HasEverySpellInIdOrderWithItsWordsAndName)
{
    const TSpellTable& table = buildSpellTable();
    // The loop below advances an iterator once per expected spell, so with fewer rows it would run
    // past the end of the table. The assertion stops the test before that.
    ASSERT_EQ(table.size(), std::size(allSpells));
    auto row = table.begin();
    for (const TSpellWords& expected : allSpells) {
        SCOPED_TRACE(expected.words);
        // The map key and the id stored inside the row are separate values and must agree.
        EXPECT_EQ(row->first, expected.id);
        EXPECT_EQ(row->second.enumId, expected.id);
        EXPECT_EQ(row->second.formulaRaw, QString::fromLatin1(expected.words));
        // Blanks become underscores, so "exura gran" gives spell_name_exura_gran. The replacement
        // applies to the words before the prefix is joined on.
        const QString translationId = "spell_name_" + QString::fromLatin1(expected.words).replace(' ', '_');
        EXPECT_EQ(row->second.name, idTranslation(translationId));
        ++row;
    }
}

TEST_F(SpellTable, TellingRowsHaveEveryColumn)
{
    const TSpellTable& table = buildSpellTable();
    for (const TExpectedSpell& expected : tellingSpells) {
        SCOPED_TRACE(expected.words);
        // An absent id makes at throw, which the test framework reports as a failure.
        const TSpellInfo& info = table.at(expected.id);
        EXPECT_EQ(info.formulaRaw, QString::fromLatin1(expected.words));
        EXPECT_EQ(info.groupPrimary, expected.group);
        EXPECT_EQ(info.groupSecondary, expected.secondGroup);
        EXPECT_EQ(info.iconIndex, expected.icon);
        EXPECT_EQ(info.goldPrice, expected.price);
        EXPECT_EQ(info.type, expected.type);
        EXPECT_EQ(info.minimumCasterLevel, expected.level);
        EXPECT_EQ(info.premiumOnly, expected.premium);
        EXPECT_EQ(info.allowedVocations, vocationsOf(expected.vocations));
        EXPECT_EQ(info.manaCost, expected.mana);
        EXPECT_EQ(info.soulPointsCost, expected.soul);
        EXPECT_EQ(info.cooldown, expected.cooldown);
        EXPECT_EQ(info.cooldownPrimaryGroup, expected.groupCooldown);
        EXPECT_EQ(info.cooldownSecondaryGroup, expected.secondGroupCooldown);
        // A negative number in the expectations stands for an empty optional. It needs a branch of
        // its own, because an empty optional is unequal to any number, -1 included.
        if (expected.damageType < 0) {
            EXPECT_FALSE(info.damagetype.has_value());
        } else {
            EXPECT_EQ(info.damagetype, expected.damageType);
        }
    }
}

TEST_F(SpellTable, OnlyCreatureAndPlayerSpellsAndLevitationTakeAParameter)
{
    const std::map<uint16_t, QString> hints { { 9, "Creature Name" }, { 38, "Creature Name" }, { 20, "Player Name" },
        { 84, "Player Name" }, { 242, "Player Name" }, { 81, "up|down" } };
    for (const auto& [id, info] : buildSpellTable()) {
        const auto hint = hints.find(id);
        // Walking the whole table also catches a hint on a spell that should have none. Qt treats
        // null and empty strings as equal, so either form passes for those spells.
        EXPECT_EQ(info.parameterHints, hint == hints.end() ? QString() : hint->second) << id;
    }
}

TEST_F(SpellTable, CountsAndRulesOverTheWholeTable)
{
    // The spells that make a rune, one for every rune of the rune table.
    const std::set<uint16_t> runeSpells { 4, 5, 7, 8, 12, 14, 15, 16, 17, 18, 21, 25, 26, 27, 28, 30, 31, 32, 33, 50,
        54, 55, 77, 78, 83, 86, 91, 94, 114, 115, 116, 117, 130, 168 };
    // Maps a second group to the ids of its spells, 23 in total. Spells without a second group are
    // left out here and checked for a zero cooldown instead.
    const std::map<int, std::set<uint16_t>> expectedSecondGroups { { 4, { 149, 150, 151, 152, 153 } },
        { 6, { 243, 244 } }, { 7, { 24, 56, 118, 119, 132, 133, 134, 135 } }, { 8, { 154, 155, 156, 157 } },
        { 9, { 23, 260 } }, { 10, { 262, 263 } } };

    std::map<int, int> types;
    std::map<int, int> groups;
    std::map<int, std::set<uint16_t>> secondGroups;
    // Collected as ids instead of a count, so a failure names the spell that is wrong.
    std::set<uint16_t> rowsOfRuneSpells;
    std::set<uint16_t> withoutVocation;
    std::set<int> icons;
    std::set<int64_t> groupCooldowns;
    int premium = 0;
    // Starting from the largest value and from zero lets the first row replace both.
    int64_t shortestCooldown = INT64_MAX;
    int64_t longestCooldown = 0;
    for (const auto& [id, info] : buildSpellTable()) {
        SCOPED_TRACE(id);
        ++types[info.type];
        ++groups[info.groupPrimary];
        if (info.groupSecondary != SPELL_GROUP_NONE) {
            secondGroups[info.groupSecondary].insert(id);
        } else {
            // Without a second group there is nothing for this cooldown to apply to, so it has to
            // be zero.
            EXPECT_EQ(info.cooldownSecondaryGroup, 0);
        }
        if (info.type == SPELL_TYPE_RUNE)
            rowsOfRuneSpells.insert(id);
        if (info.allowedVocations.empty())
            withoutVocation.insert(id);
        // The column is summed in the next step, and only with values of 0 and 1 is that sum a
        // number of spells.
        EXPECT_TRUE(info.premiumOnly == 0 || info.premiumOnly == 1);
        premium += info.premiumOnly;
        // insert reports false in second when the icon was already there.
        EXPECT_TRUE(icons.insert(info.iconIndex).second) << "icon " << info.iconIndex << " used twice";
        groupCooldowns.insert(info.cooldownPrimaryGroup);
        shortestCooldown = std::min(shortestCooldown, info.cooldown);
        longestCooldown = std::max(longestCooldown, info.cooldown);
        for (const uint8_t vocation : info.allowedVocations) {
            // The same numbering that vocationsOf produces, with 1 for K and 4 for D.
            EXPECT_TRUE(vocation >= 1 && vocation <= 4);
        }
        // The optional is read only when it holds a value; spells without a damage type are
        // allowed.
        if (info.damagetype) {
            EXPECT_TRUE(*info.damagetype >= 1 && *info.damagetype <= 7);
        }
    }
    // Each row adds one to types and one to groups, so both tallies come to 155: 121 and 34 here,
    // 55, 22 and 78 below. A new spell changes both, besides the list of all spells.
    EXPECT_EQ(types, (std::map<int, int> { { SPELL_TYPE_INSTANT, 121 }, { SPELL_TYPE_RUNE, 34 } }));
    EXPECT_EQ(groups,
        (std::map<int, int> { { SPELL_GROUP_ATTACK, 55 }, { SPELL_GROUP_HEALING, 22 }, { SPELL_GROUP_SUPPORT, 78 } }));
    EXPECT_EQ(secondGroups, expectedSecondGroups);
    EXPECT_EQ(rowsOfRuneSpells, runeSpells);
    EXPECT_EQ(premium, 101);
    // Spell 168 is also a rune spell, so having no vocation is not confined to instant spells.
    EXPECT_EQ(withoutVocation, (std::set<uint16_t> { 166, 167, 168 }));
    // Three values cover the primary group cooldown of the whole table; a fourth would need to be
    // added here.
    EXPECT_EQ(groupCooldowns, (std::set<int64_t> { 1000, 2000, 4000 }));
    EXPECT_EQ(shortestCooldown, 1000);
    EXPECT_EQ(longestCooldown, 7200000);
}

TEST_F(SpellTable, IdsInTheGapsAreAbsent)
{
    const TSpellTable& table = buildSpellTable();
    // Covers the id before the first spell, holes inside the range such as 34 and 40, the ids 179
    // and 180 behind 178, the one after the last spell, 268, and the largest 16-bit id. A rune
    // does name spell 179, so a rune's spell id cannot be assumed to have a row.
    for (const uint16_t id : { 0, 34, 35, 37, 40, 179, 180, 269, 65535 })
        EXPECT_EQ(table.count(id), 0u) << id;
}

TEST_F(SpellTable, SecondGroupCooldownMayDifferFromTheSpellsOwn)
{
    // Spell 24, by contrast, has 40000 in both columns. The second group cooldown therefore cannot
    // be derived from the spell's own.
    const TSpellInfo& info = buildSpellTable().at(260);
    EXPECT_EQ(info.cooldown, 10000);
    EXPECT_EQ(info.cooldownSecondaryGroup, 6000);
}

TEST_F(SpellTable, DamageTypesHaveTheNamesOfTheProtocolsDamageTypes)
{
    const TSpellTable& table = buildSpellTable();
    // Spells 24, 260 and 1 have the damage types 1, 6 and 7, which ties those numbers to fire,
    // death and healing. The leading colons select the global shared namespace, since quarn has a
    // shared namespace of its own.
    EXPECT_EQ(::shared::getDamageTypeName(*table.at(24).damagetype), idTranslation("damagetype_fire"));
    EXPECT_EQ(::shared::getDamageTypeName(*table.at(260).damagetype), idTranslation("damagetype_death"));
    EXPECT_EQ(::shared::getDamageTypeName(*table.at(1).damagetype), idTranslation("damagetype_healing"));
}

TEST_F(SpellTable, IsBuiltOnceAndKeepsTheLanguageOfItsFirstUse)
{
    // Must come before the translator is removed, in case this is the first test to build the
    // table.
    const TSpellTable& first = buildSpellTable();
    translator.reset();
    // Confirms that the translator is really gone, as qtTrId then returns the bare id. Otherwise
    // the last check would pass even for a table translated anew.
    ASSERT_EQ(qtTrId("spell_name_exura"), QStringLiteral("spell_name_exura"));
    const TSpellTable& second = buildSpellTable();
    // Equal addresses mean the second call returned the same table instead of building another.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.at(1).name, idTranslation("spell_name_exura"));
}

} // namespace
} // namespace quarn::game
