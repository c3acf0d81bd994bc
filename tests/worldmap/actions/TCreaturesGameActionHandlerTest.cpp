// Creature actions: the request each one sends with its fields, what it changes in the creature
// storage, and the follow-up actions it publishes (greeting, use on a creature, tutorial marker).
#include "worldmap/actions/TCreaturesGameActionHandler.h"

#include "chat/EChatChannelIdentifierKind.h"
#include "chat/TGameActionChatChannel.h"
#include "config/TClientOptions.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TQuarnClipboardHelper.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using namespace quarn::input;
namespace proto = quarn::protobuf::protocol;

namespace {

// Both ids are printed in decimal by the recorders below, so an attack on the monster reads
// "Attack 1073741856 1073741856" (0x40000020). The player needs an id of its own because storage
// finds the player through setPlayerId, and several tests set that id back to 0 to take the player
// away.
constexpr uint32_t handlerPlayerId = 0x10000010;
constexpr uint32_t handlerMonsterId = 0x40000020;

// Stands in for the clipboard by overriding copyText, so a copy leaves a string in a list the test
// can compare. The list keeps order and repeats, which lets a test show that a refused copy added
// nothing, not even an empty string.
class TRecordingClipboard : public quarn::shared::TQuarnClipboardHelper {
public:
    TRecordingClipboard()
        : TQuarnClipboardHelper(nullptr, nullptr)
    {
    }
    void copyText(const QString& text) override { copied.push_back(text); }
    QStringList copied;
};

// Keeps the instance last handed to it; the highlight shader itself is the renderer's matter.
class THighlightRecordingRenderProvider : public renderer::TWorldMapRenderProvider {
public:
    THighlightRecordingRenderProvider()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Null is recorded like any other value. A call that clears the highlight therefore shows up
    // as its own entry, and a test can tell "cleared" from "not called".
    void setHighlightedAppearanceInstance(const appearances::TAppearanceInstance* instance) override
    {
        highlighted.push_back(instance);
    }
    // These are plain pointers without ownership, meant for identity comparison. The instance
    // behind one must be kept alive by the test, as the fixture's monster is, if anything is to be
    // read through it.
    std::vector<const appearances::TAppearanceInstance*> highlighted;
};

// Holds one handler wired to a real creature storage, with recorders on its outputs. A test calls
// handle() and then looks at three places: requests for what would go to the server, published for
// follow-up actions, and the storage for changed targets. GoogleTest builds a new fixture for each
// test and each parameter row, so no target or recorded line carries over.
class CreaturesHandlerTest : public ::testing::Test {
protected:
    // The player stands at (100, 100, 7) and the monster two fields east and one south of it. The
    // greeting cases measure their distances from this player position, and the tutorial marker
    // test expects the monster's, so moving either creature changes those expectations.
    CreaturesHandlerTest()
    {
        storage->setPlayerId(handlerPlayerId);
        player = storage->createCreature(handlerPlayerId);
        player->setPosition({ 100, 100, 7 });
        monster = storage->createCreature(handlerMonsterId);
        monster->setName("grey vortling");
        monster->setCreatureType(creatures::TCreature::CreatureTypeMonster);
        monster->setPosition({ 102, 101, 7 });

        using H = creatures::TCreaturesGameActionHandler;
        // Turns the different message types into lines of one list, so a single comparison checks
        // kind, fields, number and order of requests, and an unexpected extra request fails the
        // test too. The lambda holds only the fixture pointer and is copied into the connections,
        // so it may go out of scope with the constructor.
        const auto record = [this](const QString& text) { requests.push_back(text); };
        QObject::connect(&handler, &H::sendAttack, [record](const proto::GameclientMessageAttack& m) {
            record(QStringLiteral("Attack %1 %2").arg(m.creature_id()).arg(m.second_creature_id()));
        });
        QObject::connect(&handler, &H::sendFollow, [record](const proto::GameclientMessageFollow& m) {
            record(QStringLiteral("Follow %1 %2").arg(m.creature_id()).arg(m.second_creature_id()));
        });
        QObject::connect(&handler, &H::sendLookAtCreature, [record](const proto::GameclientMessageLookAtCreature& m) {
            record(QStringLiteral("LookAtCreature %1").arg(m.creature_id()));
        });
        // An unset protobuf field reads as its default value, so the numbers alone would not prove
        // that the handler filled them in. The third word does: it is "both" when the two fields
        // are really present in the message.
        QObject::connect(&handler, &H::sendInspectPlayer, [record](const proto::GameclientMessageInspectPlayer& m) {
            record(QStringLiteral("InspectPlayer %1 %2 %3")
                       .arg(m.creature_id())
                       .arg(m.command())
                       .arg(m.has_creature_id() && m.has_command() ? "both" : "missing"));
        });
        QObject::connect(&handler, &H::sendInviteToParty, [record](const proto::GameclientMessageInviteToParty& m) {
            record(QStringLiteral("InviteToParty %1").arg(m.creature_id()));
        });
        QObject::connect(&handler, &H::sendJoinParty, [record](const proto::GameclientMessageJoinParty& m) {
            record(QStringLiteral("JoinParty %1").arg(m.creature_id()));
        });
        QObject::connect(
            &handler, &H::sendRevokeInvitation, [record](const proto::GameclientMessageRevokeInvitation& m) {
                record(QStringLiteral("RevokeInvitation %1").arg(m.creature_id()));
            });
        QObject::connect(&handler, &H::sendPassLeadership, [record](const proto::GameclientMessagePassLeadership& m) {
            record(QStringLiteral("PassLeadership %1").arg(m.creature_id()));
        });
        QObject::connect(&handler, &H::sendLeaveParty,
            [record](const proto::GameclientMessageLeaveParty&) { record(QStringLiteral("LeaveParty")); });
        // The bool picks the integer overload of arg(), so the line ends in 1 or 0 and not in true
        // or false. The table rows ShareOn and ShareOff rely on that.
        QObject::connect(&handler, &H::sendShareExperience, [record](const proto::GameclientMessageShareExperience& m) {
            record(QStringLiteral("ShareExperience %1").arg(m.enabled()));
        });
        QObject::connect(&handler, &H::sendGreet, [record](const proto::GameclientMessageGreet& m) {
            record(QStringLiteral("Greet %1").arg(m.creature_id()));
        });
        QObject::connect(&handler, &H::sendJoinAggression, [record](const proto::GameclientMessageJoinAggression& m) {
            record(QStringLiteral("JoinAggression %1").arg(m.creature_id()));
        });
        // Keeps the shared pointer itself, not a description. Tests can then cast the action to
        // its concrete class, and can check that the very object they passed in was published
        // again.
        QObject::connect(&handler, &H::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
    }

    void handle(const std::shared_ptr<IGameAction>& action) { handler.handleGameAction(action); }

    // Puts an NPC into the same storage the handler reads, so the returned pointer may be ignored,
    // as the greeting tests do. The position is a parameter because the greeting depends on the
    // distance to the player.
    std::shared_ptr<creatures::TCreature> npcAt(uint32_t id, const worldmap::TWorldMapCoordinate& position)
    {
        auto npc = storage->createCreature(id);
        npc->setCreatureType(creatures::TCreature::CreatureTypeNpc);
        npc->setPosition(position);
        return npc;
    }

    // As the first member it is constructed before the handler and destroyed after it, so it is
    // there for the handler's whole life.
    testsupport::TIdTranslator translator;
    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TRecordingClipboard> clipboard = std::make_shared<TRecordingClipboard>();
    std::shared_ptr<THighlightRecordingRenderProvider> renderProvider
        = std::make_shared<THighlightRecordingRenderProvider>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    // Members are initialised in the order of their declaration, not in that of any list. The
    // handler takes the four objects above it, so it must stay below them; moved up, it would read
    // shared pointers that are not constructed yet.
    creatures::TCreaturesGameActionHandler handler { storage, clipboard, renderProvider, options };
    std::shared_ptr<creatures::TCreature> player;
    std::shared_ptr<creatures::TCreature> monster;
    QStringList requests;
    std::vector<std::shared_ptr<IGameAction>> published;
};

// One row of the request table. The action is a factory and not a finished object, because the
// rows are built before a fixture exists; the test body calls it and gets a fresh action. An empty
// request list means the handler must stay silent, and 0 for an id means no target of that kind.
struct TCreatureRequestCase {
    const char* name;
    std::function<std::shared_ptr<IGameAction>()> action;
    QStringList requests;
    uint32_t attackId;
    uint32_t followId;
};

// Wraps a bare action code and the monster's id. This is enough for attack, follow, look,
// highlight and copy, but not for the codes that need the creature's name.
std::shared_ptr<IGameAction> onMonster(int32_t type)
{
    return std::make_shared<TGameActionCreature>(type, handlerMonsterId);
}

// Carries the name along with the id, which the inspection, aggression and party codes use. Row
// InviteWithoutName shows the difference: code 110 built by onMonster sends nothing, while the
// same code built here sends the invitation.
std::shared_ptr<IGameAction> namedMonster(int32_t type)
{
    return std::make_shared<TGameActionCreatureWithName>(type, handlerMonsterId, "Grey Vortling");
}

// Stands above the table that reads it because objects at namespace scope in one source file are
// initialised from top to bottom. The text is then ready whenever the rows are built.
const QString handlerMonsterIdText = QString::number(handlerMonsterId);

class CreatureRequests : public CreaturesHandlerTest, public ::testing::WithParamInterface<TCreatureRequestCase> { };

// Both targets are checked in every row, including those that have nothing to do with fighting, so
// a request that set or dropped a target by accident would fail. The last check makes the table
// the home of plain requests: an action that leads to a follow-up action needs a test of its own.
TEST_P(CreatureRequests, EachActionSendsItsRequestAndSetsTheTargets)
{
    handle(GetParam().action());
    EXPECT_EQ(requests, GetParam().requests);
    EXPECT_EQ(storage->getAttackId(), GetParam().attackId);
    EXPECT_EQ(storage->getFollowId(), GetParam().followId);
    EXPECT_TRUE(published.empty());
}

// Codes 33 and 35 send the creature's id in both fields and set the attack or the follow target,
// leaving the other at 0. The inspection codes 13 to 17 map to commands 1 to 5 in that order, so
// code 15 gives "InspectPlayer 1073741856 3 both". The three stop rows begin without a target and
// must send nothing. The lambda at the end makes the row's name part of the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CreatureRequests,
    ::testing::Values(TCreatureRequestCase { "Attack", [] { return onMonster(33); },
                          { "Attack " + handlerMonsterIdText + " " + handlerMonsterIdText }, handlerMonsterId, 0 },
        TCreatureRequestCase { "Follow", [] { return onMonster(35); },
            { "Follow " + handlerMonsterIdText + " " + handlerMonsterIdText }, 0, handlerMonsterId },
        // Attacking a creature the client does not know still asks the server; only known
        // creatures become the storage's target.
        TCreatureRequestCase {
            "AttackUnknown", [] { return std::make_shared<TGameActionCreature>(33, 77); }, { "Attack 77 77" }, 0, 0 },
        TCreatureRequestCase {
            "Look", [] { return onMonster(10); }, { "LookAtCreature " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase { "InviteToInspect", [] { return namedMonster(13); },
            { "InspectPlayer " + handlerMonsterIdText + " 1 both" }, 0, 0 },
        TCreatureRequestCase { "AskToInspect", [] { return namedMonster(14); },
            { "InspectPlayer " + handlerMonsterIdText + " 2 both" }, 0, 0 },
        TCreatureRequestCase { "AllowToInspect", [] { return namedMonster(15); },
            { "InspectPlayer " + handlerMonsterIdText + " 3 both" }, 0, 0 },
        TCreatureRequestCase {
            "Inspect", [] { return namedMonster(16); }, { "InspectPlayer " + handlerMonsterIdText + " 4 both" }, 0, 0 },
        TCreatureRequestCase { "RevokeInspection", [] { return namedMonster(17); },
            { "InspectPlayer " + handlerMonsterIdText + " 5 both" }, 0, 0 },
        TCreatureRequestCase {
            "JoinAggression", [] { return namedMonster(109); }, { "JoinAggression " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase {
            "Invite", [] { return namedMonster(110); }, { "InviteToParty " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase {
            "Join", [] { return namedMonster(111); }, { "JoinParty " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase {
            "Revoke", [] { return namedMonster(112); }, { "RevokeInvitation " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase {
            "PassLeadership", [] { return namedMonster(113); }, { "PassLeadership " + handlerMonsterIdText }, 0, 0 },
        TCreatureRequestCase {
            "Leave", [] { return std::make_shared<TGameActionSimple>(114); }, { "LeaveParty" }, 0, 0 },
        TCreatureRequestCase { "ShareOn", [] { return std::make_shared<TGameActionSetSharedExperience>(true); },
            { "ShareExperience 1" }, 0, 0 },
        TCreatureRequestCase { "ShareOff", [] { return std::make_shared<TGameActionSetSharedExperience>(false); },
            { "ShareExperience 0" }, 0, 0 },
        // A party action in a class without the creature's name is not one this handler can read.
        TCreatureRequestCase { "InviteWithoutName", [] { return onMonster(110); }, {}, 0, 0 },
        TCreatureRequestCase { "UnknownCode", [] { return onMonster(39); }, {}, 0, 0 },
        TCreatureRequestCase { "StopAttackingWithoutTarget", [] { return onMonster(34); }, {}, 0, 0 },
        TCreatureRequestCase { "StopFollowingWithoutTarget", [] { return onMonster(36); }, {}, 0, 0 },
        TCreatureRequestCase {
            "StopAllWithoutTarget", [] { return std::make_shared<TGameActionSimple>(192); }, {}, 0, 0 }),
    [](const ::testing::TestParamInfo<TCreatureRequestCase>& info) { return info.param.name; });

TEST_F(CreaturesHandlerTest, StoppingSendsZeroOnlyWhileThereIsATarget)
{
    handle(onMonster(33));
    // Drops the attack request recorded by the setup step, so the next comparison sees the stop
    // request alone.
    requests.clear();
    // Code 34 comes here in a class without a creature id: what is to be stopped follows from the
    // target in the storage, not from the action.
    handle(std::make_shared<TGameActionSimple>(34));
    EXPECT_EQ(requests, QStringList { "Attack 0 0" });
    EXPECT_EQ(storage->getAttackId(), 0u);
    EXPECT_EQ(monster->getTargetFrameColour().alpha(), 0) << "the red frame goes with the target";

    handle(onMonster(35));
    requests.clear();
    // Following holds no attack target: only the follow is stopped.
    handle(std::make_shared<TGameActionSimple>(192));
    // A stop is the ordinary request with both ids at 0. Had code 192 answered for both kinds of
    // target regardless, "Attack 0 0" would stand in this list as well.
    EXPECT_EQ(requests, QStringList { "Follow 0 0" });
    EXPECT_EQ(storage->getFollowId(), 0u);
    handle(std::make_shared<TGameActionSimple>(36));
    // The list was not cleared before code 36, so the unchanged single line is the proof: code 192
    // had already removed the follow target and the second stop found none.
    EXPECT_EQ(requests, QStringList { "Follow 0 0" });
}

struct TGreetingCase {
    const char* name;
    worldmap::TWorldMapCoordinate npcPosition;
    bool greeted;
};

class Greeting : public CreaturesHandlerTest, public ::testing::WithParamInterface<TGreetingCase> { };

// The distance counts per axis from the player at (100, 100, 7). (103, 103, 7) is 3 away on both
// axes and is greeted, although the sum is 6, while (104, 100, 7) is 4 away on one axis and is
// refused. The floor must match as well: (100, 100, 6) is refused despite an offset of 0 on the
// map.
TEST_P(Greeting, NpcsWithinThreeFieldsOnTheFloorAreGreeted)
{
    npcAt(0x40000099, GetParam().npcPosition);
    handle(std::make_shared<TGameActionStartTalkingToNPC>(0x40000099));
    // Either outcome publishes exactly one action, a channel action or a status line. This has to
    // be an ASSERT, because calling front() on an empty vector below would be undefined behaviour.
    ASSERT_EQ(published.size(), 1u);
    if (GetParam().greeted) {
        EXPECT_EQ(requests, QStringList { QStringLiteral("Greet %1").arg(0x40000099) });
        // The pointer cast gives null for another class, so the ASSERT after it both checks the
        // kind of action and guards the calls that follow.
        const auto channel = std::dynamic_pointer_cast<TGameActionChatChannel>(published.front());
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->getType(), 43);
        EXPECT_EQ(channel->getChatChannelIdentifier()->getKind(), chat::EChatChannelIdentifierKind::Local);
    } else {
        EXPECT_TRUE(requests.isEmpty());
        const auto status = std::dynamic_pointer_cast<TGameActionSetStatusLine>(published.front());
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->getText().startsWith("you_are_too_far_away"));
        EXPECT_EQ(status->getColour(), QColor(240, 240, 240));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Greeting,
    ::testing::Values(TGreetingCase { "Diagonal3", { 103, 103, 7 }, true },
        TGreetingCase { "West3", { 97, 100, 7 }, true }, TGreetingCase { "East4", { 104, 100, 7 }, false },
        TGreetingCase { "North4", { 100, 96, 7 }, false }, TGreetingCase { "FloorUp", { 100, 100, 6 }, false }),
    [](const ::testing::TestParamInfo<TGreetingCase>& info) { return info.param.name; });

// Covers the two ways a partner can be absent. First the NPC is not in the storage; then it is
// there, one field from the player's place, but the player id is 0. Neither case gives the "too
// far away" status line, since without both creatures there is no distance to judge. The checks at
// the end cover both calls.
TEST_F(CreaturesHandlerTest, GreetingNeedsBothCreatures)
{
    handle(std::make_shared<TGameActionStartTalkingToNPC>(0x40000099));
    storage->setPlayerId(0);
    npcAt(0x40000099, { 100, 101, 7 });
    handle(std::make_shared<TGameActionStartTalkingToNPC>(0x40000099));
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(published.empty());
}

// The same action has two results, decided by the attack target at the moment it is handled.
// Without one, the handler publishes a "use with" action so that a target can be picked; with one,
// it goes straight to that creature.
TEST_F(CreaturesHandlerTest, UseOnTargetUsesOnTheAttackedCreatureOrStartsTheTargetSelection)
{
    const auto location = std::make_shared<TLocationInventoryGameActionContext>(6);
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3160);
    handle(std::make_shared<TGameActionUseOnTarget>(location, object));
    ASSERT_EQ(published.size(), 1u);
    const auto useWith = std::dynamic_pointer_cast<TGameActionUseWith>(published[0]);
    ASSERT_TRUE(useWith);
    // Shared pointers compare by address, so this demands that the handler pass on the same
    // context objects and not equal copies.
    EXPECT_EQ(useWith->getLocationContext(), location);
    EXPECT_EQ(useWith->getObjectContext(), object);

    // The attack goes into requests and publishes nothing, so the count of 2 below is made up of
    // the two use actions.
    handle(onMonster(33));
    handle(std::make_shared<TGameActionUseOnTarget>(location, object));
    ASSERT_EQ(published.size(), 2u);
    const auto onCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(published[1]);
    ASSERT_TRUE(onCreature);
    EXPECT_EQ(onCreature->getCreatureId(), handlerMonsterId);
    EXPECT_EQ(onCreature->getObjectContext(), object);
}

// The target is the player's own id from the storage. Once that id is 0 the action is dropped and
// the count stays at 1; unlike use on target, there is no fallback to picking a target.
TEST_F(CreaturesHandlerTest, UseOnYourselfNeedsThePlayer)
{
    const auto location = std::make_shared<TLocationInventoryGameActionContext>(6);
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3160);
    handle(std::make_shared<TGameActionUseOnYourself>(location, object));
    ASSERT_EQ(published.size(), 1u);
    const auto onCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(published[0]);
    ASSERT_TRUE(onCreature);
    EXPECT_EQ(onCreature->getCreatureId(), handlerPlayerId);
    EXPECT_EQ(onCreature->getLocationContext(), location);

    storage->setPlayerId(0);
    handle(std::make_shared<TGameActionUseOnYourself>(location, object));
    EXPECT_EQ(published.size(), 1u);
}

// Storage and renderer are told apart here. Option on: the id is stored and the renderer gets the
// monster's placeholder. Option off: the renderer gets null, while the storage still holds the
// monster's id. Option on again with id 0: both are cleared. That makes three renderer calls, the
// last two with null.
TEST_F(CreaturesHandlerTest, HighlightFollowsTheMouseOption)
{
    options->setBoolOption(config::EClientOption::MouseHighlightTarget, true);
    handle(onMonster(37));
    EXPECT_EQ(storage->getHighlightedId(), handlerMonsterId);
    options->setBoolOption(config::EClientOption::MouseHighlightTarget, false);
    handle(onMonster(37));
    EXPECT_EQ(storage->getHighlightedId(), handlerMonsterId);
    options->setBoolOption(config::EClientOption::MouseHighlightTarget, true);
    handle(std::make_shared<TGameActionCreature>(37, 0));
    EXPECT_EQ(storage->getHighlightedId(), 0u);
    const std::vector<const appearances::TAppearanceInstance*> expected { monster->getPlaceholder().get(), nullptr,
        nullptr };
    EXPECT_EQ(renderProvider->highlighted, expected);
}

// The stored name is "grey vortling" and the copied one "Grey Vortling", so the handler copies the
// form meant for display, not the raw name. Creature 77 is not in the storage and must leave the
// clipboard alone.
TEST_F(CreaturesHandlerTest, CopiesTheDisplayNameOfKnownCreatures)
{
    handle(onMonster(38));
    handle(std::make_shared<TGameActionCreature>(38, 77));
    EXPECT_EQ(clipboard->copied, QStringList { "Grey Vortling" });
}

// The handler edits the marker it was given: it replaces the general map location with the
// creature's coordinate and publishes the same object again. Whoever still holds the action sees
// the new location too, which is how this test reads it back through its own pointer.
TEST_F(CreaturesHandlerTest, TutorialMarkerMovesToTheCreaturesField)
{
    const auto marker
        = std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationWorldMapGameActionContext>(),
            std::make_shared<TObjectCreatureGameActionContext>(handlerMonsterId));
    handle(marker);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], marker);
    const auto field
        = std::dynamic_pointer_cast<const TLocationWorldMapCoordinateContext>(marker->getLocationContext());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getCoordinate(), worldmap::TWorldMapCoordinate(102, 101, 7));

    // An unknown creature, or a marker not on the map, is left alone.
    handle(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationWorldMapGameActionContext>(),
        std::make_shared<TObjectCreatureGameActionContext>(77)));
    handle(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationInventoryGameActionContext>(6),
        std::make_shared<TObjectCreatureGameActionContext>(handlerMonsterId)));
    EXPECT_EQ(published.size(), 1u);
}

} // namespace
