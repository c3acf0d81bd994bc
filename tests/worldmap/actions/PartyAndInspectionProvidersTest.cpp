// The party and inspection entries a creature's menu gets, by the party flags of the player and
// the creature, the player's fight state, the inspection bits and the allow-all option.
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"
#include "worldmap/actions/TPartyGameActionProvider.h"

#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionSetSharedExperience.h"

#include <gtest/gtest.h>

using namespace quarn;

namespace {

// Checks two menu providers by comparing lists of short strings instead of action objects. Each
// test sets flags, states or options on objects that the fixture shares with the providers, lets a
// provider fill an empty action list, and turns that list into codes such as "110" or "115+".
// Because fixture and providers hold the same storage, player data and options, a change made
// between two calls shows in the next one without building a provider again. The vectors are
// compared whole, so the order of the entries is checked too.
constexpr uint32_t partyPlayerId = 0x10000001;
constexpr uint32_t partyOtherId = 0x10000002;
constexpr int32_t fightingPlayerState = 7;

// Each entry as its code, with the flag of a shared-experience entry: "115+" switches it on.
std::vector<std::string> partyEntryCodes(const input::TGameActionList& actions)
{
    std::vector<std::string> codes;
    for (const auto& action : actions) {
        std::string code = std::to_string(action->getType());
        // The cast gives null for an entry of another type, which then keeps its bare number. The
        // suffix makes an entry that switches the wrong way fail, which the number 115 alone would
        // not.
        if (const auto shared = std::dynamic_pointer_cast<input::TGameActionSetSharedExperience>(action))
            code += shared->getEnabled() ? "+" : "-";
        codes.push_back(code);
    }
    return codes;
}

class PartyProvidersTest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so both providers are built before the storage has a
    // player id or a creature. The tests therefore rely on the providers looking these up at each
    // call.
    PartyProvidersTest()
    {
        storage->setPlayerId(partyPlayerId);
        player = storage->createCreature(partyPlayerId);
        player->setName("Ondra Velk");
        other = storage->createCreature(partyOtherId);
        other->setName("Mirel Tosk");
    }

    std::vector<std::string> partyEntries(uint32_t id)
    {
        input::TGameActionList actions;
        party.getPartyGameActions(actions, id);
        return partyEntryCodes(actions);
    }

    std::vector<std::string> inspectionEntries(uint32_t id)
    {
        input::TGameActionList actions;
        inspection.getInspectPlayerGameActions(actions, id);
        return partyEntryCodes(actions);
    }

    // Members are initialised in the order of declaration. The two providers take copies of these
    // pointers, so the pointers have to stay declared above them.
    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    creatures::TPartyGameActionProvider party { storage, playerData };
    creatures::TInspectPlayerGameActionProvider inspection { storage, options };
    std::shared_ptr<creatures::TCreature> player;
    std::shared_ptr<creatures::TCreature> other;
};

struct TPartyFlagsCase {
    uint8_t playerFlag;
    uint8_t otherFlag;
    std::vector<std::string> entries;
};

class PartyEntriesForOthers : public PartyProvidersTest, public ::testing::WithParamInterface<TPartyFlagsCase> { };

TEST_P(PartyEntriesForOthers, FollowTheFlagsOfBoth)
{
    player->setPartyFlag(GetParam().playerFlag);
    other->setPartyFlag(GetParam().otherFlag);
    EXPECT_EQ(partyEntries(partyOtherId), GetParam().entries);
}

// Reads as player flag, other creature's flag, expected codes. Flags 6 and 5 give "113" and then
// "109", while 6 and 0 give only "110". Flag 11 on either side leaves the list empty in these
// rows.
INSTANTIATE_TEST_SUITE_P(Table, PartyEntriesForOthers,
    ::testing::Values(TPartyFlagsCase { 0, 1, { "111" } }, TPartyFlagsCase { 2, 1, { "111" } },
        TPartyFlagsCase { 0, 11, {} }, TPartyFlagsCase { 0, 0, { "110" } },
        // Another party's member in a shared-experience state can be joined in its aggression.
        TPartyFlagsCase { 0, 5, { "110", "109" } }, TPartyFlagsCase { 1, 2, { "112" } }, TPartyFlagsCase { 1, 0, {} },
        TPartyFlagsCase { 6, 2, { "112" } }, TPartyFlagsCase { 6, 5, { "113", "109" } },
        TPartyFlagsCase { 10, 9, { "113", "109" } }, TPartyFlagsCase { 6, 0, { "110" } },
        TPartyFlagsCase { 4, 8, { "110", "109" } }, TPartyFlagsCase { 6, 11, {} }, TPartyFlagsCase { 5, 0, {} },
        TPartyFlagsCase { 11, 0, {} }),
    [](const ::testing::TestParamInfo<TPartyFlagsCase>& info) {
        // The flags are promoted to int, so they print as digits: flags 6 and 5 give
        // "Player6Other5". The names have to be unique within the suite, so a repeated pair of
        // flags in the table would clash.
        return "Player" + std::to_string(info.param.playerFlag) + "Other" + std::to_string(info.param.otherFlag);
    });

TEST_F(PartyProvidersTest, OwnCreatureSwitchesSharedExperienceAndLeavesOutsideAFight)
{
    struct TOwnCase {
        uint8_t flag;
        bool fighting;
        std::vector<std::string> entries;
    };
    const std::vector<TOwnCase> cases {
        { 4, false, { "115+", "114" } },
        { 6, false, { "115-", "114" } },
        { 1, false, { "115+", "114" } },
        // A sharing member may leave, but only the leader switches shared experience.
        { 5, false, { "114" } },
        { 4, true, {} },
        { 2, false, {} },
        { 0, false, {} },
    };
    for (const TOwnCase& own : cases) {
        SCOPED_TRACE(std::to_string(own.flag) + (own.fighting ? " fighting" : ""));
        // Flag and fight state are both set in every round, because the creature and the player
        // data outlive it. Otherwise the fight of one row would carry over into the next.
        player->setPartyFlag(own.flag);
        playerData->setPlayerStates(
            own.fighting ? std::vector<int32_t> { fightingPlayerState } : std::vector<int32_t> {});
        EXPECT_EQ(partyEntries(partyPlayerId), own.entries);
    }
}

TEST_F(PartyProvidersTest, NamedEntriesCarryTheCreatureAndNothingComesForUnknownCreatures)
{
    other->setPartyFlag(0);
    input::TGameActionList actions;
    party.getPartyGameActions(actions, partyOtherId);
    // Stops the test here if the list is empty, before actions[0] is read.
    ASSERT_EQ(actions.size(), 1u);
    const auto invite = std::dynamic_pointer_cast<input::TGameActionCreatureWithName>(actions[0]);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->getCreatureId(), partyOtherId);
    EXPECT_EQ(invite->getName(), "Mirel Tosk");

    EXPECT_TRUE(partyEntries(77).empty());
    // The other creature is still stored, so the empty list comes from the missing player id. This
    // stays the last step because it takes the player away from every later call.
    storage->setPlayerId(0);
    EXPECT_TRUE(partyEntries(partyOtherId).empty()) << "without the player's creature nothing is offered";
}

TEST_F(PartyProvidersTest, InspectionEntriesFollowTheStateBitsAndTheAllowAllOption)
{
    struct TInspectionCase {
        uint8_t bits;
        bool allowAll;
        std::vector<std::string> entries;
    };
    // Bit 2 turns "14" into "16". The second entry is "13" with no other bit, "17" with bit 0 and
    // "15" with bit 3, which wins when both are set, as in 0b1001. Allow-all drops the second
    // entry and leaves the first as it was.
    const std::vector<TInspectionCase> cases {
        { 0b0000, false, { "14", "13" } },
        { 0b0100, false, { "16", "13" } },
        { 0b1000, false, { "14", "15" } },
        { 0b1001, false, { "14", "15" } },
        { 0b0001, false, { "14", "17" } },
        { 0b0101, true, { "16" } },
        { 0b0000, true, { "14" } },
    };
    for (const TInspectionCase& inspect : cases) {
        SCOPED_TRACE(std::to_string(inspect.bits) + (inspect.allowAll ? " allow all" : ""));
        other->setInspectionState(inspect.bits);
        options->setBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled, inspect.allowAll);
        EXPECT_EQ(inspectionEntries(partyOtherId), inspect.entries);
    }
    // The allow-all option is still on from the last row. The other creature got "14" under it,
    // while the player's own creature gets "16".
    EXPECT_EQ(inspectionEntries(partyPlayerId), std::vector<std::string> { "16" });
    // The cases above ran without a creature type being set, and entries came. A monster or an NPC
    // gets none, whatever the option says.
    other->setCreatureType(creatures::TCreature::CreatureTypeMonster);
    EXPECT_TRUE(inspectionEntries(partyOtherId).empty());
    other->setCreatureType(creatures::TCreature::CreatureTypeNpc);
    EXPECT_TRUE(inspectionEntries(partyOtherId).empty());
    EXPECT_TRUE(inspectionEntries(77).empty());
}

} // namespace
