/*
 * Pins TSpellInfoStorage, which lays server modifications over a fixed spell table and translates
 * between spells and typed words. Lookups and iteration return rows with the current modifications
 * applied, while the table behind them stays as it is. A new set of modifications replaces the old
 * one whole and is announced by a signal. The later tests go both ways, from a spell and parameter
 * to text and from text back to a spell, and check that the two agree.
 */
#include "TranslatedSpellsTest.h"

#include "game/TSpellInfoStorage.h"
#include "protobuf/protocol_enums.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game {
namespace {

using protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS;
using protobuf::protocol::SPELL_MODIFICATION_MANA;
using protobuf::protocol::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS;

class SpellInfoStorage : public TranslatedSpellsTest {
protected:
    // Each call replaces all earlier modifications, so a test that needs several must pass them
    // together.
    void modify(TSpellDataModifications modifications) { storage.setSpellDataModifications(std::move(modifications)); }

    TSpellInfoStorage storage;
};

TEST_F(SpellInfoStorage, WithoutModificationsReadsTheTablesRows)
{
    const TSpellInfo info = storage.getSpellInfo(1);
    EXPECT_EQ(info.formulaRaw, "exura");
    EXPECT_EQ(info.manaCost, 20);
    EXPECT_EQ(info.cooldown, 1000);
    EXPECT_EQ(storage.getSpellCount(), 155);
    // ASSERT guards the dereference on the next step, as a failed find has no value to read.
    ASSERT_TRUE(storage.findSpellInfo(24));
    EXPECT_EQ(storage.findSpellInfo(24)->cooldownSecondaryGroup, 40000);
}

TEST_F(SpellInfoStorage, UnknownIdsAreNotFound)
{
    // Both lookups miss on the same id, but find gives an empty result and get throws.
    EXPECT_FALSE(storage.findSpellInfo(34));
    try {
        storage.getSpellInfo(34);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
}

TEST_F(SpellInfoStorage, ModificationsChangeManaAndCooldownsOnly)
{
    // The last pair, type 3 with value 1, must leave all fields checked below alone.
    modify({ { 24,
        { { SPELL_MODIFICATION_MANA, 900 }, { SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 30000 },
            { SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, 20000 }, { 3, 1 } } } });
    // A copy of the row, so changing it here does not touch the table.
    TSpellInfo expected = buildSpellTable().at(24);
    expected.manaCost = 900;
    expected.cooldown = 30000;
    expected.cooldownSecondaryGroup = 20000;

    const TSpellInfo info = storage.getSpellInfo(24);
    EXPECT_EQ(info.manaCost, 900);
    EXPECT_EQ(info.cooldown, 30000);
    EXPECT_EQ(info.cooldownSecondaryGroup, 20000);
    // Modifying the secondary group's cooldown must not spill over into the primary group's.
    EXPECT_EQ(info.cooldownPrimaryGroup, 4000);
    EXPECT_EQ(info.groupSecondary, SPELL_GROUP_FOCUS);
    EXPECT_EQ(info.name, expected.name);
    EXPECT_EQ(info.minimumCasterLevel, expected.minimumCasterLevel);
    // The table itself keeps its values.
    EXPECT_EQ(buildSpellTable().at(24).manaCost, 1100);
    // Other spells are untouched.
    EXPECT_EQ(storage.getSpellInfo(1).manaCost, 20);
}

TEST_F(SpellInfoStorage, LaterModificationOfATypeWins)
{
    // The entries are applied in list order, so 12 replaces 15.
    modify({ { 1, { { SPELL_MODIFICATION_MANA, 15 }, { SPELL_MODIFICATION_MANA, 12 } } } });
    EXPECT_EQ(storage.getSpellInfo(1).manaCost, 12);
}

TEST_F(SpellInfoStorage, CooldownsAreWidenedWithTheirSign)
{
    // The modifications are 32-bit and the cooldowns wider. Widened without the sign, -1 would
    // become 4294967295.
    modify({ { 1,
        { { SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, -1 },
            { SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, INT32_MIN } } } });
    const TSpellInfo info = storage.getSpellInfo(1);
    EXPECT_EQ(info.cooldown, -1);
    EXPECT_EQ(info.cooldownSecondaryGroup, int64_t(INT32_MIN));
}

TEST_F(SpellInfoStorage, ModificationsOfUnknownSpellsAreKeptHarmlessly)
{
    // A modification for an id outside the table must neither create that spell nor keep the entry
    // for spell 2 beside it from working.
    modify({ { 34, { { SPELL_MODIFICATION_MANA, 1 } } }, { 2, { { SPELL_MODIFICATION_MANA, 1 } } } });
    EXPECT_FALSE(storage.findSpellInfo(34));
    EXPECT_EQ(storage.getSpellInfo(2).manaCost, 1);
}

TEST_F(SpellInfoStorage, ReplacingAnnouncesAndClearingDoesNot)
{
    QSignalSpy applied(&storage, &TSpellInfoStorage::spellModificationsApplied);
    modify({ { 1, { { SPELL_MODIFICATION_MANA, 12 } } }, { 2, { { SPELL_MODIFICATION_MANA, 50 } } } });
    EXPECT_EQ(applied.count(), 1);

    // The whole map is replaced, not merged.
    modify({ { 2, { { SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 500 } } } });
    EXPECT_EQ(applied.count(), 2);
    EXPECT_EQ(storage.getSpellInfo(1).manaCost, 20);
    // The new map changes just the cooldown, so the mana cost goes from the earlier 50 back to the
    // table's 70.
    EXPECT_EQ(storage.getSpellInfo(2).manaCost, 70);
    EXPECT_EQ(storage.getSpellInfo(2).cooldown, 500);

    // An empty map is still a replacement and is announced, unlike clearSpellDataModifications
    // below.
    modify({});
    EXPECT_EQ(applied.count(), 3);
    EXPECT_EQ(storage.getSpellInfo(2).cooldown, 1000);

    modify({ { 1, { { SPELL_MODIFICATION_MANA, 12 } } } });
    storage.clearSpellDataModifications();
    // The fourth signal belongs to the modify() call; clearing restores the table's values without
    // a signal, so listeners do not hear of it.
    EXPECT_EQ(applied.count(), 4);
    EXPECT_EQ(storage.getSpellInfo(1).manaCost, 20);
}

TEST_F(SpellInfoStorage, IteratesEverySpellInIdOrderWithModifications)
{
    modify({ { 2, { { SPELL_MODIFICATION_MANA, 50 } } }, { 268, { { SPELL_MODIFICATION_MANA, 450 } } } });
    const TSpellTable& table = buildSpellTable();
    auto row = table.begin();
    int count = 0;
    // Walks the storage and the table side by side, so a missing, extra or misplaced spell shows
    // as a differing id.
    for (auto spell = storage.begin(); spell != storage.end(); ++spell, ++row, ++count) {
        // Checked before row is dereferenced, in case the storage has more spells than the table.
        ASSERT_NE(row, table.end());
        EXPECT_EQ(spell->enumId, row->first);
        const int expectedMana = row->first == 2 ? 50 : row->first == 268 ? 450 : row->second.manaCost;
        EXPECT_EQ((*spell).manaCost, expectedMana) << row->first;
    }
    // Together the two checks show that both walks ended at the same place.
    EXPECT_EQ(count, 155);
    EXPECT_EQ(row, table.end());
    EXPECT_TRUE(storage.begin() == storage.begin());
    EXPECT_FALSE(storage.begin() == storage.end());
}

TEST_F(SpellInfoStorage, IteratorReadsTheModificationsCurrentAtItsStep)
{
    auto spell = storage.begin();
    EXPECT_EQ(spell->manaCost, 20);
    // Set after begin() but before the step, so the value 50 shows that the iterator does not work
    // on modifications captured at its start.
    modify({ { 2, { { SPELL_MODIFICATION_MANA, 50 } } } });
    ++spell;
    EXPECT_EQ(spell->manaCost, 50);
}

TEST_F(SpellInfoStorage, SpellFormulaAddsTheTrimmedParameterToParameterSpellsOnly)
{
    struct TCase {
        uint16_t spellId;
        const char* parameter;
        const char* formula;
    };
    // Trimming removes just the outer blanks and keeps the one inside "Bob Jones". A parameter
    // spell keeps the space after its words even with no parameter, a spell without parameters
    // ignores the text given, and an unknown id yields an empty string.
    const TCase cases[] = {
        { 20, "  Bob Jones  ", "exiva Bob Jones" },
        { 20, "", "exiva " },
        { 20, "   ", "exiva " },
        { 81, "up", "exani hur up" },
        { 1, "Bob", "exura" },
        { 1, "", "exura" },
        { 34, "Bob", "" },
    };
    for (const TCase& test : cases)
        EXPECT_EQ(storage.getSpellFormula(test.spellId, test.parameter), QString::fromLatin1(test.formula))
            << test.spellId << " '" << test.parameter << "'";
}

TEST_F(SpellInfoStorage, ParsingFindsTheLongestAcceptedWords)
{
    struct TCase {
        const char* text;
        uint16_t spellId;
        const char* parameter;
    };
    // Case and outer blanks are ignored, and the longest fitting words win: "exiva moe res" is
    // spell 248, not 20 with the parameter "moe res". Words match if nothing follows them or if
    // the spell takes a parameter, which needs no space before it, as in "exivaBob". Without a
    // match the id is 0 and the parameter holds the trimmed input.
    const TCase cases[] = {
        { "exura gran", 2, "" },
        { "EXURA", 1, "" },
        { "  exura gran  ", 2, "" },
        { "ExUrA GrAn MaS rEs", 82, "" },
        // "exura" takes no parameter and no longer spell's words fit.
        { "exura hello", 0, "exura hello" },
        { " exura gran hello ", 0, "exura gran hello" },
        { "exani hur up", 81, "up" },
        { "exani hur   down  ", 81, "down" },
        { "exura sio Bob Jones", 84, "Bob Jones" },
        { "exura gran sio Bob", 242, "Bob" },
        { "exivaBob", 20, "Bob" },
        { "exiva \"Bob\"", 20, "\"Bob\"" },
        { "exiva moe res", 248, "" },
        { "exiva", 20, "" },
        { "utevo res", 9, "" },
        { "utevo res ina rat", 38, "rat" },
        { "hello", 0, "hello" },
        { "", 0, "" },
        { "   ", 0, "" },
    };
    for (const TCase& test : cases) {
        const TSpellFormulaMatch match = storage.parseSpellFormula(test.text);
        EXPECT_EQ(match.spellId, test.spellId) << test.text;
        EXPECT_EQ(match.parameter, QString::fromLatin1(test.parameter)) << test.text;
    }
}

TEST_F(SpellInfoStorage, ChatTextOfASpellIsRecognisedAsThatSpell)
{
    // Going through the whole table also shows that no spell's words are taken for another spell,
    // such as a shorter one they begin with.
    for (const TSpellInfo& spell : storage) {
        // Names the spell in a failure message, since the checks below do not tell which turn of
        // the loop failed.
        SCOPED_TRACE(spell.formulaRaw.toStdString());
        const QString text = storage.getChatTextForSpell(spell.enumId, QString());
        EXPECT_EQ(text, spell.formulaRaw);
        EXPECT_EQ(storage.getSpellForChatText(text), (TSpellFormulaMatch { spell.enumId, QString() }));
    }
}

TEST_F(SpellInfoStorage, ChatTextCarriesTheTrimmedParametersOfParameterSpells)
{
    EXPECT_EQ(storage.getChatTextForSpell(20, " Bob "), "exiva Bob");
    // Chat text has no trailing space when the parameter is blank, whereas getSpellFormula gives
    // "exiva " with one.
    EXPECT_EQ(storage.getChatTextForSpell(20, "  "), "exiva");
    EXPECT_EQ(storage.getChatTextForSpell(1, "Bob"), "exura");
    EXPECT_EQ(storage.getChatTextForSpell(34, "Bob"), QString());
    // The way there and back returns the parameter trimmed, not as it was passed in.
    EXPECT_EQ(storage.getSpellForChatText(storage.getChatTextForSpell(84, " Bob Jones ")),
        (TSpellFormulaMatch { 84, "Bob Jones" }));
    EXPECT_EQ(storage.getSpellForChatText(" exura hello "), (TSpellFormulaMatch { 0, "exura hello" }));
}

} // namespace
} // namespace quarn::game
