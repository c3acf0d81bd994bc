/*
 * Compares the rune table, keyed by object type id, with the spell table that its spell ids refer
 * to. One test walks both tables to pair runes with rune spells, one checks the lookup from object
 * to rune and from spell to rune, and one singles out the row that departs from the rest.
 */
#include "TranslatedSpellsTest.h"

#include "game/RuneTable.h"
#include "game/SpellTable.h"

#include <gtest/gtest.h>

#include <map>

namespace quarn::game {
namespace {

// The base fixture supplies the translated texts. The spell table keeps the language of its first
// use, so a test that may be the first to build it needs them in place.
class RuneTable : public TranslatedSpellsTest {
};

TEST_F(RuneTable, EveryRuneSpellHasExactlyOneRune)
{
    std::map<uint16_t, int> runesOfSpell;
    for (const auto& [objectTypeId, rune] : buildRuneTable()) {
        EXPECT_EQ(objectTypeId, rune.runeObjectTypeId);
        EXPECT_EQ(rune.groupSecondary, SPELL_GROUP_NONE) << objectTypeId;
        EXPECT_EQ(rune.cooldownSecondaryGroup, 0) << objectTypeId;
        // Counts runes per spell id, so two runes for one spell would show as 2.
        ++runesOfSpell[rune.spellId];
    }
    EXPECT_EQ(buildRuneTable().size(), 36u);

    int runeSpells = 0;
    for (const auto& [spellId, spell] : buildSpellTable()) {
        if (spell.type != SPELL_TYPE_RUNE) {
            EXPECT_EQ(runesOfSpell.count(spellId), 0u) << "instant spell " << spellId << " makes a rune";
            continue;
        }
        ++runeSpells;
        // Indexing creates a zero for a spell without a rune, which then fails as 0 against 1.
        EXPECT_EQ(runesOfSpell[spellId], 1) << "rune spell " << spellId;
    }
    EXPECT_EQ(runeSpells, 34);
    // The two runes left name spells that the spell table lacks.
    for (uint16_t objectTypeId : { 21351, 21352 })
        EXPECT_EQ(buildSpellTable().count(buildRuneTable().at(objectTypeId).spellId), 0u) << objectTypeId;
}

TEST_F(RuneTable, LooksUpRunesBothWays)
{
    EXPECT_TRUE(isRuneObjectType(3152));
    EXPECT_FALSE(isRuneObjectType(3151));

    struct Case {
        uint16_t spellId;
        bool found;
        uint16_t runeObjectTypeId;
    };
    for (const Case& c : { Case { 4, true, 3152 }, Case { 1, false, 7 }, Case { 179, true, 21352 },
             Case { 168, true, 17512 }, Case { 0, false, 7 } }) {
        // The 7 is a marker: a failed lookup must leave the output argument as it was. Spell 1 is
        // an instant spell and fails, whereas 179 succeeds although the spell table has no such
        // row.
        uint16_t runeObjectTypeId = 7;
        EXPECT_EQ(findRuneObjectTypeOfSpell(c.spellId, runeObjectTypeId), c.found) << c.spellId;
        EXPECT_EQ(runeObjectTypeId, c.runeObjectTypeId) << c.spellId;
    }
}

TEST_F(RuneTable, OnlyOneRuneCostsManaAndOutlastsItsGroup)
{
    std::vector<uint16_t> special;
    for (const auto& [objectTypeId, rune] : buildRuneTable()) {
        // Either condition is enough to list a rune. Object 3165 meets both, with mana 1400 and a
        // cooldown of 6000 against 2000 for its group.
        if (rune.manaCost != 0 || rune.cooldown > rune.cooldownPrimaryGroup)
            special.push_back(objectTypeId);
    }
    ASSERT_EQ(special, std::vector<uint16_t> { 3165 });
    const TRuneInfo& rune = buildRuneTable().at(3165);
    EXPECT_EQ(rune.manaCost, 1400);
    EXPECT_EQ(rune.cooldown, 6000);
    EXPECT_EQ(rune.cooldownPrimaryGroup, 2000);
    EXPECT_EQ(rune.allowedVocations, (std::set<uint8_t> { 4 }));
    EXPECT_EQ(rune.minimumMagicLevel, 18);
}

} // namespace
} // namespace quarn::game
