/*
 * Feeds member lists into a party hunt storage and checks what it derives from them: names,
 * balances, totals, change signals and what a reset leaves behind. Rows arrive without names, as
 * the names come in a separate map from id to name. No storage is shared between tests, so each
 * one starts from an empty list.
 */
#include "cyclopedia/TPartyHuntStorage.h"

#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::cyclopedia::tests {
namespace partyhunt {

// The name stays unset, so any name read back later was supplied by the storage.
TPartyMemberData member(uint32_t id, int64_t loot, int64_t supplies, uint64_t damage = 0)
{
    TPartyMemberData data;
    data.creatureId = id;
    data.inParty = true;
    data.loot = loot;
    data.supplies = supplies;
    data.damage = damage;
    return data;
}

TEST(PartyHuntStorage, MembersTakeTheirNamesAndBalances)
{
    testsupport::TIdTranslator translator;
    TPartyHuntStorage storage;
    QSignalSpy changed(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    storage.setPartyMembers({ member(7, 100, 250), member(9, 1000, 200) }, { { 7, "Orlen Vask" } });
    std::vector<TPartyMemberData> members = storage.getMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, QString("Orlen Vask"));
    // Id 9 is not in the name map and gets the translated placeholder instead of an empty name.
    EXPECT_EQ(members[1].name, qtTrId("dummy_unknown"));
    // Balance is loot minus supplies: 100 - 250 = -150. The other member has 1000 - 200 = 800,
    // which makes the total 650.
    EXPECT_EQ(members[0].balance, -150);
    EXPECT_EQ(storage.getTotalBalance(), 650);
    EXPECT_EQ(storage.getTotalLoot(), 1100);
    EXPECT_EQ(storage.getTotalSupplies(), 450);

    // The stored members carry names, the message's do not: every message with members counts as a change.
    storage.setPartyMembers({ member(7, 100, 250), member(9, 1000, 200) }, {});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getMembers()[0].name, QString("Orlen Vask")) << "known names stay";
    storage.setPartyMembers({}, {});
    storage.setPartyMembers({}, {});
    EXPECT_EQ(changed.count(), 3) << "two empty lists in a row: one change";
    EXPECT_TRUE(storage.getMemberNames().isEmpty());
}

TEST(PartyHuntStorage, FiguresBeyondThirtyTwoBitsStayWhole)
{
    // Above 4'294'967'295, so a 32-bit step anywhere on the way would cut it.
    const uint64_t damage = 5'000'000'000ULL;
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    constexpr int64_t smallest = std::numeric_limits<int64_t>::min();
    // The balance is clamped to the int64_t range. { largest, -1 } would be one too high and stays
    // at largest. { -5, smallest } fits, since -5 + 2^63 is largest - 4, although negating
    // smallest on its own would overflow.
    const struct {
        int64_t loot;
        int64_t supplies;
        int64_t balance;
    } cases[] = {
        { 6'000'000'000, 1'000'000'000, 5'000'000'000 },
        { largest, -1, largest },
        { -5, smallest, largest - 4 },
        { -5, smallest + 1, largest - 5 },
        { 5, smallest, largest }, // beyond the range
        { smallest, 1, smallest },
    };
    for (const auto& testCase : cases) {
        TPartyHuntStorage storage;
        storage.setPartyMembers({ member(7, testCase.loot, testCase.supplies, damage) }, { { 7, "Orlen Vask" } });
        EXPECT_EQ(storage.getMembers()[0].damage, damage);
        EXPECT_EQ(storage.getMembers()[0].balance, testCase.balance) << testCase.loot;
        // With a single member the total must equal that member's balance, clamped values
        // included.
        EXPECT_EQ(storage.getTotalBalance(), testCase.balance) << testCase.loot;
    }
}

TEST(PartyHuntStorage, ResetZeroesTheFiguresAndKeepsTheMembersAndTheirLeader)
{
    TPartyHuntStorage storage;
    storage.setPartyMembers({ member(7, 1, 2) }, { { 7, "Orlen Vask" } });
    storage.setLootType(true);
    storage.setSessionStart(1'700'000'000);
    // Setting the same leader twice signals once, and the count checked after the reset shows that
    // the reset does not signal either.
    QSignalSpy leader(&storage, &TPartyHuntStorage::partyLeaderIDChanged);
    storage.setPartyLeaderID(7);
    storage.setPartyLeaderID(7);
    EXPECT_EQ(leader.count(), 1);
    storage.reset();
    ASSERT_EQ(storage.getMembers().size(), 1u);
    const TPartyMemberData kept = storage.getMembers().front();
    EXPECT_EQ(kept.creatureId, 7u);
    EXPECT_EQ(kept.name, "Orlen Vask");
    EXPECT_EQ(kept.loot, 0);
    EXPECT_EQ(kept.supplies, 0);
    EXPECT_EQ(kept.damage, 0u);
    EXPECT_EQ(kept.healing, 0u);
    EXPECT_FALSE(storage.getLootType());
    EXPECT_EQ(storage.getSessionStart(), 0);
    EXPECT_EQ(storage.getPartyLeaderID(), 7u) << "the rows keep their leader";
    EXPECT_EQ(leader.count(), 1);
    EXPECT_EQ(storage.getTotalLoot(), 0);
}

} // namespace partyhunt
} // namespace quarn::cyclopedia::tests
