/*
 * Pins the timing rules of TCooldownStorage, with every time in milliseconds and "now" passed into
 * the spell, group, multi-use and rune reads. Setters record ends or start-end pairs, reads turn
 * them into remaining time, total length and end, and effective reads join overlapping intervals
 * into one. Spell lengths come from the spell table and not from the setter. Expiry is a separate
 * call that drops what has ended and announces it through the two signals the spies watch. Passive
 * ability cooldowns differ: they are stamped with the wall clock on receipt and counted down by
 * the returned value itself.
 */
#include "TranslatedSpellsTest.h"

#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "protobuf/protocol_enums.pb.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::game {
namespace {

// The own cooldown of "exura" (spell 1, healing group) is 1000 ms.
constexpr uint16_t exura = 1;
// "utani hur" (6): support group, 2000 ms.
constexpr uint16_t utaniHur = 6;
// "exori moe" (243): support group and the crippling group 6.
constexpr uint16_t exoriMoe = 243;
// "adura gran" (4) makes the rune 3152, whose cooldown is 1000 ms against the spell's 2000.
constexpr uint16_t aduraGran = 4;
constexpr uint16_t aduraGranRune = 3152;
// A spell id the table lacks.
constexpr uint16_t missingSpell = 34;

// Member order matters here. The storage is built from the two tables and the clock, so they come
// before it, and the spies connect to the storage, so they come after it; destruction then runs
// safely in reverse.
class CooldownStorage : public TranslatedSpellsTest {
protected:
    // The cast makes the product 64-bit: 1.7e12 times 1e6 is 1.7e18, below the int64_t limit of
    // about 9.2e18.
    std::shared_ptr<testsupport::TFakeClockService> wallClock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(1'700'000'000'000) * 1'000'000);
    TSpellInfoStorage spells;
    TPassiveAbilityInfoStorage passiveAbilities;
    TCooldownStorage storage { &spells, &passiveAbilities, wallClock };
    QSignalSpy spellSignals { &storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged };
    QSignalSpy multiUseSignals { &storage, &TCooldownStorage::multiUseCooldownChanged };
};

TEST(CooldownCombination, JoinsOverlappingAndTouchingIntervals)
{
    // The three numbers of a TCooldownInfo are remaining, total and end. A join takes the earlier
    // start and the later end: 0-2000 with 500-5000 gives 0-5000, so total 5000 and, read at 1000,
    // remaining 4000. With a gap between them nothing is joined and the later interval is returned
    // unchanged. Touching counts as overlapping: 500-1500 and 1500-3500 become 500-3500, total
    // 3000.
    struct Case {
        const char* name;
        TCooldownInfo a;
        TCooldownInfo b;
        TCooldownInfo expected;
    };
    // All read at 1000; an interval runs from end - total to end.
    const std::vector<Case> cases = {
        { "nothing joined with b", {}, { 500, 700, 1500 }, { 500, 700, 1500 } },
        { "a joined with nothing", { 500, 700, 1500 }, {}, { 500, 700, 1500 } },
        { "spell 0-2000 with group 0-4000", { 1000, 2000, 2000 }, { 3000, 4000, 4000 }, { 3000, 4000, 4000 } },
        { "spell 0-2000 with group 500-5000", { 1000, 2000, 2000 }, { 4000, 4500, 5000 }, { 4000, 5000, 5000 } },
        { "a ending later keeps its end", { 4000, 4500, 5000 }, { 1000, 2000, 2000 }, { 4000, 5000, 5000 } },
        { "equal ends keep a's remaining", { 3000, 1000, 4000 }, { 3000, 4000, 4000 }, { 3000, 4000, 4000 } },
        { "b starts after a ends: b alone", { 500, 1000, 1500 }, { 2000, 1000, 3000 }, { 2000, 1000, 3000 } },
        { "a starts after b ends: a alone", { 2000, 1000, 3000 }, { 500, 1000, 1500 }, { 2000, 1000, 3000 } },
        { "b starts where a ends: joined", { 500, 1000, 1500 }, { 2500, 2000, 3500 }, { 2500, 3000, 3500 } },
    };
    for (const Case& c : cases) {
        // combine() changes the object it is called on, so each case works on a copy.
        TCooldownInfo combined = c.a;
        combined.combine(c.b);
        EXPECT_EQ(combined, c.expected) << c.name;
    }
}

TEST_F(CooldownStorage, EffectiveSpellCooldownJoinsSpellAndGroups)
{
    // "utani hur" lasts 2000 ms: ending at 2000 it runs from 0.
    storage.setSpellCooldown(utaniHur, 2000);
    // A group takes an explicit start and end, whereas a spell takes just an end and derives its
    // start from its length.
    storage.setSpellGroupCooldown(SPELL_GROUP_SUPPORT, 0, 4000);
    // Spell 0-2000 lies inside group 0-4000, so the group's interval is the result: 4000 - 1000 =
    // 3000 remaining.
    EXPECT_EQ(storage.getEffectiveSpellCooldown(utaniHur, 1000), (TCooldownInfo { 3000, 4000, 4000 }));
    storage.setSpellGroupCooldown(SPELL_GROUP_SUPPORT, 500, 5000);
    // The group now starts at 500, but the spell still starts at 0, so the total is 5000 and not
    // 4500.
    EXPECT_EQ(storage.getEffectiveSpellCooldown(utaniHur, 1000), (TCooldownInfo { 4000, 5000, 5000 }));
    // The own cooldown reports the spell's length, not the time since it was set: "exura" lasts
    // 1000 ms, so ending at 2000 it runs from 1000.
    storage.setSpellCooldown(exura, 2000);
    EXPECT_EQ(storage.getSpellCooldown(exura, 1000), (TCooldownInfo { 1000, 1000, 2000 }));
    storage.setSpellGroupCooldown(SPELL_GROUP_HEALING, 500, 5000);
    // Spell 1000-2000 lies inside group 500-5000, so the total is 5000 - 500 = 4500.
    EXPECT_EQ(storage.getEffectiveSpellCooldown(exura, 1000), (TCooldownInfo { 4000, 4500, 5000 }));

    // A secondary group counts too, joined with the primary support group running from 500.
    storage.setSpellGroupCooldown(SPELL_GROUP_CRIPPLING, 1000, 13000);
    // This spell has no cooldown of its own yet. Support 500-5000 and crippling 1000-13000 join to
    // 500-13000: total 12500, and 12000 remaining at 1000.
    EXPECT_EQ(storage.getEffectiveSpellCooldown(exoriMoe, 1000), (TCooldownInfo { 12000, 12500, 13000 }));
    EXPECT_EQ(storage.getEffectiveSpellCooldown(missingSpell, 1000), TCooldownInfo());
}

// An id without a table row is still stored and later expired, although its reads give zero. A
// second end replaces the first just for the known spell.
TEST_F(CooldownStorage, SpellCooldownsOfIdsOutsideTheTableKeepTheirFirstEndAndReadZero)
{
    storage.setSpellCooldown(missingSpell, 5000);
    storage.setSpellCooldown(missingSpell, 9000);
    storage.setSpellCooldown(exura, 5000);
    storage.setSpellCooldown(exura, 9000);
    // Each of the four calls announces, even the one whose end is not kept.
    EXPECT_EQ(spellSignals.count(), 4);
    EXPECT_EQ(storage.getSpellCooldown(missingSpell, 0), TCooldownInfo());
    EXPECT_EQ(storage.getSpellCooldown(exura, 0).end, 9000);
    // The first end is what is stored: the entry expires after 5000, not after 9000.
    spellSignals.clear();
    storage.expireCooldowns(5001);
    EXPECT_EQ(spellSignals.count(), 1);
    // The remaining entry, "exura", ends at 9000, so a further pass finds nothing to drop and
    // stays silent.
    storage.expireCooldowns(5002);
    EXPECT_EQ(spellSignals.count(), 1);
    // An entry holds id, remaining and length. Remaining may exceed the length: 9000 ms are left
    // here for a 1000 ms spell.
    EXPECT_EQ(storage.getSpellCooldowns(0), (std::vector<TSpellCooldownEntry> { { exura, 9000, 1000 } }));
}

TEST_F(CooldownStorage, ZeroDelayOverwritesARunningCooldown)
{
    storage.setSpellCooldown(exura, 8000);
    // The new end lies before the running one, 3000 against 8000, and must still win.
    storage.overwriteSpellCooldown(exura, 3000);
    // At its end a cooldown counts as over, and the read clears total and end as well as
    // remaining; one millisecond earlier 1 ms is left.
    EXPECT_EQ(storage.getSpellCooldown(exura, 3000), TCooldownInfo());
    EXPECT_EQ(storage.getSpellCooldown(exura, 2999).remaining, 1);
}

TEST_F(CooldownStorage, GroupReadsAtAndAfterTheEnd)
{
    storage.setSpellGroupCooldown(SPELL_GROUP_SUPPORT, 1000, 3000);
    // The total comes from the given interval, 3000 - 1000 = 2000, since a group has no length in
    // the spell table.
    EXPECT_EQ(storage.getSpellGroupCooldown(SPELL_GROUP_SUPPORT, 2000), (TCooldownInfo { 1000, 2000, 3000 }));
    EXPECT_EQ(storage.getSpellGroupCooldown(SPELL_GROUP_SUPPORT, 3000), TCooldownInfo());

    const std::vector<TSpellGroupCooldownEntry> groups = storage.getSpellGroupCooldowns(3000);
    std::vector<uint8_t> order;
    for (const TSpellGroupCooldownEntry& entry : groups)
        order.push_back(entry.group);
    // The list covers all known groups, set or not, in ascending order; there is no group 5, so
    // from there on index and id drift apart.
    EXPECT_EQ(order, (std::vector<uint8_t> { 1, 2, 3, 4, 6, 7, 8, 9, 10 }));
    // Unlike the single read at the same time, the list keeps the total of an ended group until it
    // is expired.
    EXPECT_EQ(groups[2], (TSpellGroupCooldownEntry { 3, 0, 2000 }));
    EXPECT_EQ(groups[0], (TSpellGroupCooldownEntry { 1, 0, 1 })) << "a group never set";
}

TEST_F(CooldownStorage, MultiUseDefaultsAndRuneTotals)
{
    // With nothing set, the multi-use cooldown reads a total of 1, not 0.
    EXPECT_EQ(storage.getMultiUseCooldown(500), (TCooldownInfo { 0, 1, 0 }));
    // Joined with the rune's spell and groups, which have no cooldown, a rune reads all zero.
    EXPECT_EQ(storage.getRuneCooldown(aduraGranRune, 500), TCooldownInfo());
    EXPECT_EQ(storage.getRuneCooldown(3151, 500), (TCooldownInfo { 0, 1, 0 }));

    storage.setSpellCooldown(aduraGran, 2000);
    // Setting the spell that makes a rune records the rune's length: 1000, not the spell's own
    // 2000. Ending at 2000, it has 1500 left at 500.
    EXPECT_EQ(storage.getSpellCooldowns(500), (std::vector<TSpellCooldownEntry> { { aduraGran, 1500, 1000 } }));
    EXPECT_EQ(storage.getSpellCooldown(aduraGran, 500).total, 1000);

    storage.setMultiUseCooldown(0, 1000);
    storage.setSpellGroupCooldown(SPELL_GROUP_HEALING, 500, 2500);
    // Multi-use 0-1000, spell 1000-2000 (its rune's length), healing group 500-2500.
    EXPECT_EQ(storage.getRuneCooldown(aduraGranRune, 500), (TCooldownInfo { 2000, 2500, 2500 }));
    // An object that is no rune only has the multi-use cooldown.
    EXPECT_EQ(storage.getRuneCooldown(3151, 500), (TCooldownInfo { 500, 1000, 1000 }));
}

TEST_F(CooldownStorage, ServerAdjustmentsChangeTheSpellsLength)
{
    // The adjustment goes into the spell table, not the cooldown storage, which picks up the
    // changed length from there: 600 instead of 1000.
    spells.setSpellDataModifications({ { exura, { { protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 600 } } } });
    storage.setSpellCooldown(exura, 1000);
    EXPECT_EQ(storage.getSpellCooldown(exura, 0).total, 600);
}

TEST_F(CooldownStorage, ExpiryKeepsWhatEndsNowAndDropsWhatEnded)
{
    storage.setSpellCooldown(exura, 1000);
    storage.setSpellGroupCooldown(SPELL_GROUP_HEALING, 0, 1000);
    storage.setMultiUseCooldown(0, 1000);
    // The setters above have already announced themselves; clearing leaves just the signals of
    // expiry to count.
    spellSignals.clear();
    multiUseSignals.clear();

    storage.expireCooldowns(1000);
    EXPECT_EQ(spellSignals.count(), 0) << "an end equal to now stays";
    EXPECT_EQ(multiUseSignals.count(), 0);
    // Read at 999, where the entry that survived the pass still has 1 ms left.
    EXPECT_EQ(storage.getSpellCooldowns(999).size(), 1u);

    storage.expireCooldowns(1001);
    EXPECT_EQ(spellSignals.count(), 1) << "spell and group together announce once";
    EXPECT_EQ(multiUseSignals.count(), 1);
    EXPECT_TRUE(storage.getSpellCooldowns(0).empty());
    // Expiry forgets the group's interval too, so its total falls from 1000 back to the 1 of a
    // group never set.
    EXPECT_EQ(storage.getSpellGroupCooldowns(0)[1], (TSpellGroupCooldownEntry { 2, 0, 1 }));
    EXPECT_EQ(storage.getMultiUseCooldown(0), (TCooldownInfo { 0, 1, 0 }));

    storage.expireCooldowns(5000);
    EXPECT_EQ(spellSignals.count(), 1) << "nothing left to expire";
    EXPECT_EQ(multiUseSignals.count(), 1);
}

TEST_F(CooldownStorage, PassiveCooldownsCountDownOnTheWallClockWhileRunning)
{
    // Taken before the setter so that the stamp can be compared exactly; the test moves the fake
    // clock by hand.
    const int64_t receivedAt = wallClock->milliseconds();
    storage.setPassiveAbilityCooldown(1, 5000, 60000, true);
    // The result is a snapshot by value. It holds the time of receipt, so it can work out what is
    // left at a later time without asking the storage again: 5000 - 2000 = 3000.
    const TPassiveAbilityCooldown running = storage.getPassiveAbilityCooldown(1);
    EXPECT_EQ(running, (TPassiveAbilityCooldown { 5000, 60000, receivedAt, true }));
    wallClock->advanceMilliseconds(2000);
    EXPECT_EQ(running.remainingAt(wallClock->milliseconds()), 3000);
    wallClock->advanceMilliseconds(3000);
    EXPECT_EQ(running.remainingAt(wallClock->milliseconds()), 0);
    // Now 8000 ms have passed for a 5000 ms cooldown; the result stops at 0 instead of going to
    // -3000.
    wallClock->advanceMilliseconds(3000);
    EXPECT_EQ(running.remainingAt(wallClock->milliseconds()), 0);

    // With the last argument false the cooldown is held, so elapsed time is not subtracted.
    storage.setPassiveAbilityCooldown(1, 5000, 60000, false);
    const TPassiveAbilityCooldown held = storage.getPassiveAbilityCooldown(1);
    wallClock->advanceMilliseconds(100000);
    EXPECT_EQ(held.remainingAt(wallClock->milliseconds()), 5000);
}

TEST_F(CooldownStorage, PassiveAbilitiesOutsideTheTableReadZero)
{
    // Setting an id the table lacks does not throw, and reading it back gives the default value.
    storage.setPassiveAbilityCooldown(2, 5000, 6000, true);
    storage.setPassiveAbilityCounter(2, 1, 3);
    storage.setPassiveAbilityCounter(1, 1, 4);
    EXPECT_EQ(storage.getPassiveAbilityCooldown(2), TPassiveAbilityCooldown());
    EXPECT_EQ(storage.getPassiveAbilityCounter(2), TPassiveAbilityCounter());
    const TPassiveAbilityCounter counter = storage.getPassiveAbilityCounter(1);
    EXPECT_EQ(counter, (TPassiveAbilityCounter { 1, 4 }));
    // Progress is the part already done: one of four left gives 1 - 1/4 = 0.75. A default counter
    // has a total of zero and must give 0, not a division by zero.
    EXPECT_DOUBLE_EQ(counter.progress(), 0.75);
    EXPECT_DOUBLE_EQ(TPassiveAbilityCounter().progress(), 0);
}

} // namespace
} // namespace quarn::game
