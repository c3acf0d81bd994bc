/*
 * Hands game actions to a TPlayerGameActionHandler and checks the requests it signals, the actions
 * it publishes and the player data it changes. The fixture's constructor connects the signals to
 * record, which notes the signal's name and a copy of its message; only then checks that exactly
 * one request went out and returns it in its own type. Both lists grow with every recorded
 * request, so a test that reads several messages clears them in between.
 */
#include "gamesession/TPlayerGameActionHandler.h"

#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "input/TGameActionMountPlayer.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionSetBossConfiguration.h"
#include "input/TGameActionSetHirelingName.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetShowOffSocketConfiguration.h"
#include "input/TGameActionSetTactics.h"
#include "input/TGameActionToggleMounted.h"
#include "input/TGameActionUnmountPlayer.h"

#include <google/protobuf/message_lite.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::game {
namespace {

using namespace protobuf::protocol;

// Every request the handler sends, by signal name, with the message as text of its fields.
class PlayerGameActionHandler : public ::testing::Test {
protected:
    // A connection to a functor without a context object is direct, so the lists are filled while
    // the signal is being emitted and the tests need no event loop.
    PlayerGameActionHandler()
    {
        using H = TPlayerGameActionHandler;
        QObject::connect(&handler, &H::sendMount, record<GameclientMessageMount>("sendMount"));
        QObject::connect(&handler, &H::sendGetOutfit, record<GameclientMessageGetOutfit>("sendGetOutfit"));
        QObject::connect(&handler, &H::sendSetOutfit, record<GameclientMessageSetOutfit>("sendSetOutfit"));
        QObject::connect(&handler, &H::sendSetBossConfiguration, record<GameclientMessageSetBossConfiguration>("sendSetBossConfiguration"));
        QObject::connect(&handler, &H::sendSetHirelingName, record<GameclientMessageSetHirelingName>("sendSetHirelingName"));
        QObject::connect(&handler, &H::sendSetTactics, record<GameclientMessageSetTactics>("sendSetTactics"));
        QObject::connect(&handler, &H::sendInspectPlayer, record<GameclientMessageInspectPlayer>("sendInspectPlayer"));
        // Published actions go to a list of their own, and nothing here hands them back to the
        // handler. A test therefore sees the first step of a chain and not the request that would
        // follow from it.
        QObject::connect(&handler, &H::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    }

    // Keeps a copy of the message: the handler drops its own after the signal.
    template <typename Message> std::function<void(const Message&)> record(const char* name)
    {
        // The name is kept as a pointer and has to outlive the connection, which the string
        // literals passed above do. One signal adds one entry to both lists, so a name and its
        // message share an index.
        return [this, name](const Message& message) {
            signalNames.push_back(name);
            messages.push_back(std::make_shared<Message>(message));
        };
    }
    template <typename Message> const Message& only(const char* name) const
    {
        // Compares the whole list, so an extra request fails just as a missing or a different one
        // does.
        EXPECT_EQ(signalNames, std::vector<std::string> { name });
        static const Message empty;
        // The check above doesn't stop the test, so with another count a default message is
        // returned instead of reading an element that may not exist.
        if (messages.size() != 1)
            return empty;
        // The cast isn't checked at run time: Message has to be the type that record was given for
        // this name. The reference points into messages and is good until that list is cleared.
        return static_cast<const Message&>(*messages[0]);
    }

    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TPlayerData> player = std::make_shared<TPlayerData>();
    TPlayerGameActionHandler handler { creatures, player };
    std::vector<std::string> signalNames;
    std::vector<std::shared_ptr<google::protobuf::MessageLite>> messages;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(PlayerGameActionHandler, MountingSendsThePresentFlag)
{
    for (bool mount : { true, false }) {
        signalNames.clear();
        messages.clear();
        if (mount)
            handler.handleGameAction(std::make_shared<input::TGameActionMountPlayer>());
        else
            handler.handleGameAction(std::make_shared<input::TGameActionUnmountPlayer>());
        const GameclientMessageMount& message = only<GameclientMessageMount>("sendMount");
        // An unset field also reads as false, so the presence check is what tells a sent false
        // from a missing one.
        EXPECT_TRUE(message.has_mounted()) << mount;
        EXPECT_EQ(message.mounted(), mount);
    }
}

TEST_F(PlayerGameActionHandler, ToggleMountedPublishesTheOppositeAction)
{
    handler.handleGameAction(std::make_shared<input::TGameActionToggleMounted>());
    EXPECT_TRUE(published.empty()) << "no player creature";
    creatures->setPlayerId(5);
    // The new creature starts unmounted, so the next toggle asks to mount. After setMounted(1) the
    // same action asks to unmount.
    const auto creature = creatures->createCreature(5);
    handler.handleGameAction(std::make_shared<input::TGameActionToggleMounted>());
    creature->setMounted(1);
    handler.handleGameAction(std::make_shared<input::TGameActionToggleMounted>());
    ASSERT_EQ(published.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionMountPlayer>(published[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionUnmountPlayer>(published[1]));
    EXPECT_TRUE(signalNames.empty()) << "the published action comes back through the bus";
}

TEST_F(PlayerGameActionHandler, OutfitRequestsCarryAllThreeFields)
{
    // Mode 2 becomes GETOUTFIT_SELECT_FOR_HIRELING. The object type of 0 has to be marked as
    // present all the same, and the request value has to arrive at full width: its low 16 bits
    // alone would be 1.
    handler.handleGameAction(std::make_shared<input::TGameActionRequestOutfitsFromServer>(2, 0, 0x40000001));
    const auto& message = only<GameclientMessageGetOutfit>("sendGetOutfit");
    EXPECT_TRUE(message.has_mode() && message.has_object_type() && message.has_request_value());
    EXPECT_EQ(message.mode(), GETOUTFIT_SELECT_FOR_HIRELING);
    EXPECT_EQ(message.request_value(), 0x40000001u);

    // Clearing the names is enough here, as the rest of the test asks whether a signal came and
    // not what it held.
    signalNames.clear();
    try {
        // The handler has no translation for mode 4 and throws before it signals anything.
        handler.handleGameAction(std::make_shared<input::TGameActionRequestOutfitsFromServer>(4, 0, 0));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_TRUE(signalNames.empty());
}

TEST_F(PlayerGameActionHandler, OutfitsOfPlayerHirelingAndSocket)
{
    // The outfit's colours are 1 to 4 and the mount's 5 to 8, so detail 4 and mount head 5 show
    // that both runs start and end at the right argument. The 3 between them is the add-on number,
    // which this action carries ready-made, and 12 is the summon.
    handler.handleGameAction(
        std::make_shared<input::TGameActionSetPlayerOutfit>(130, 1, 2, 3, 4, 3, 370, 5, 6, 7, 8, 12, true));
    {
        // The block ends the life of this reference before the loop below clears the list it
        // points into.
        const auto& message = only<GameclientMessageSetOutfit>("sendSetOutfit");
        EXPECT_EQ(message.target(), SETOUTFIT_PLAYER);
        EXPECT_EQ(message.outfit().outfit_id(), 130u);
        EXPECT_EQ(message.outfit().colors().detail(), 4u);
        EXPECT_EQ(message.outfit().addons(), 3u);
        ASSERT_TRUE(message.has_mount_and_summon());
        EXPECT_EQ(message.mount_and_summon().mount_id(), 370u);
        EXPECT_EQ(message.mount_and_summon().mount_colors().head(), 5u);
        EXPECT_EQ(message.mount_and_summon().summon_id(), 12u);
        EXPECT_TRUE(message.mount_and_summon().random_mount());
    }

    // The hireling action carries its add-ons as two flags and the message as one number: the
    // first flag adds 1, the second adds 2, so both together give 3.
    struct AddOnCase {
        bool first;
        bool second;
        uint32_t addons;
    };
    for (const AddOnCase& c : { AddOnCase { false, false, 0 }, AddOnCase { true, false, 1 },
             AddOnCase { false, true, 2 }, AddOnCase { true, true, 3 } }) {
        signalNames.clear();
        messages.clear();
        handler.handleGameAction(
            std::make_shared<input::TGameActionSetHirelingOutfit>(140, 9, 8, 7, 6, c.first, c.second, 777));
        const auto& message = only<GameclientMessageSetOutfit>("sendSetOutfit");
        EXPECT_EQ(message.target(), SETOUTFIT_HIRELING);
        EXPECT_EQ(message.outfit().addons(), c.addons);
        EXPECT_EQ(message.outfit().colors().head(), 9u);
        EXPECT_EQ(message.hireling_id(), 777u);
    }

    signalNames.clear();
    messages.clear();
    // The socket action packs four colours into one number, lowest byte first: 0x04030201 gives
    // head 1, torso 2, legs 3 and detail 4. In 0x88776655 the top bit is set, so a signed shift
    // would spoil the detail of 0x88. Direction 3 becomes CREATURE_DIRECTION_WEST.
    handler.handleGameAction(std::make_shared<input::TGameActionSetShowOffSocketConfiguration>(
        worldmap::TWorldMapCoordinate(32000, 31000, 7), 2, 4500, 150, 0x04030201u, 1, 380, 0x88776655u, 3, true));
    const auto& socket = only<GameclientMessageSetOutfit>("sendSetOutfit");
    EXPECT_EQ(socket.target(), SETOUTFIT_SHOW_OFF_SOCKET);
    EXPECT_EQ(socket.outfit().colors().head(), 1u);
    EXPECT_EQ(socket.outfit().colors().torso(), 2u);
    EXPECT_EQ(socket.outfit().colors().legs(), 3u);
    EXPECT_EQ(socket.outfit().colors().detail(), 4u);
    ASSERT_TRUE(socket.has_show_off_socket());
    EXPECT_EQ(socket.show_off_socket().target().coordinate().x(), 32000u);
    EXPECT_EQ(socket.show_off_socket().target().coordinate().z(), 7u);
    EXPECT_EQ(socket.show_off_socket().target().stack_position(), 2u);
    EXPECT_EQ(socket.show_off_socket().target().type_id(), 4500u);
    EXPECT_EQ(socket.show_off_socket().mount_colors().detail(), 0x88u);
    EXPECT_EQ(socket.show_off_socket().direction(), CREATURE_DIRECTION_WEST);
    EXPECT_TRUE(socket.show_off_socket().show_socket());
}

TEST_F(PlayerGameActionHandler, BossConfigurationWithoutABoss)
{
    // The race id of 0 and the false of show_outfit are sent as present fields. Unset ones would
    // read the same, hence the has checks beside the values. Direction 2 becomes
    // CREATURE_DIRECTION_SOUTH.
    handler.handleGameAction(std::make_shared<input::TGameActionSetBossConfiguration>(
        0, worldmap::TWorldMapCoordinate(100, 200, 8), 1, 3000, 2, true, false));
    const auto& message = only<GameclientMessageSetBossConfiguration>("sendSetBossConfiguration");
    EXPECT_TRUE(message.has_boss_race_id());
    EXPECT_EQ(message.boss_race_id(), 0u);
    EXPECT_EQ(message.podium_configuration().target().coordinate().y(), 200u);
    EXPECT_EQ(message.podium_configuration().target().type_id(), 3000u);
    EXPECT_TRUE(message.podium_configuration().show_socket());
    EXPECT_TRUE(message.podium_configuration().has_show_outfit());
    EXPECT_FALSE(message.podium_configuration().show_outfit());
    EXPECT_EQ(message.podium_configuration().direction(), CREATURE_DIRECTION_SOUTH);
}

TEST_F(PlayerGameActionHandler, HirelingNameInUtf8)
{
    // The ü takes two bytes in UTF-8, so a name converted to Latin-1 would be shorter and fail the
    // comparison.
    handler.handleGameAction(std::make_shared<input::TGameActionSetHirelingName>(QString::fromUtf8("Brünnel"), 55, 66));
    const auto& message = only<GameclientMessageSetHirelingName>("sendSetHirelingName");
    EXPECT_EQ(message.name(), "Brünnel");
    EXPECT_EQ(message.object_instance_id(), 55u);
    EXPECT_EQ(message.creature_id(), 66u);
}

TEST_F(PlayerGameActionHandler, TacticsUpdateThePlayerAndTheServer)
{
    // The modes are translated for the server, 1 to ATTACK_MODE_OFFENSIVE and 2 to
    // TACTICS_PVP_MODE_YELLOW_HAND, while the player data keeps the plain numbers. The two flags
    // are false and still have to be present.
    handler.handleGameAction(std::make_shared<input::TGameActionSetTactics>(1, false, false, 2));
    const auto& message = only<GameclientMessageSetTactics>("sendSetTactics");
    EXPECT_TRUE(message.has_attack_mode() && message.has_chase() && message.has_secure_mode() && message.has_pvp_mode());
    EXPECT_EQ(message.attack_mode(), ATTACK_MODE_OFFENSIVE);
    EXPECT_EQ(message.pvp_mode(), TACTICS_PVP_MODE_YELLOW_HAND);
    EXPECT_EQ(player->getAttackMode(), 1);
    EXPECT_FALSE(player->isChaseModeEnabled());
    EXPECT_EQ(player->getPvpMode(), 2);

    // Each pair has one bad half: attack mode 0 in the first, pvp mode 4 in the second. The second
    // pair's attack mode is a good one, so the stored 1 shows that both modes are translated
    // before anything is kept or sent.
    for (const auto& [attackMode, pvpMode] : std::vector<std::pair<int32_t, int32_t>> { { 0, 1 }, { 2, 4 } }) {
        signalNames.clear();
        // Both flags are true, the opposite of what is stored, so a partial update would show in
        // the secure mode below.
        EXPECT_THROW(handler.handleGameAction(std::make_shared<input::TGameActionSetTactics>(attackMode, true, true, pvpMode)),
            std::runtime_error);
        EXPECT_TRUE(signalNames.empty());
        EXPECT_EQ(player->getAttackMode(), 1) << "a bad action changes nothing";
        EXPECT_FALSE(player->isSecureModeEnabled());
        EXPECT_EQ(player->getPvpMode(), 2);
    }
}

TEST_F(PlayerGameActionHandler, InspectionByAllSendsOnlyTheCommand)
{
    // These actions are built from a type code alone and concern no single creature, so the
    // creature id has to stay unset instead of going out as 0.
    for (const auto& [type, command] : std::vector<std::pair<int32_t, EInspectPlayerCommand>> {
             { 18, INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL }, { 19, INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL } }) {
        signalNames.clear();
        messages.clear();
        handler.handleGameAction(std::make_shared<input::TGameActionSimple>(type));
        const auto& message = only<GameclientMessageInspectPlayer>("sendInspectPlayer");
        EXPECT_FALSE(message.has_creature_id());
        EXPECT_TRUE(message.has_command());
        EXPECT_EQ(message.command(), command);
    }
}

TEST_F(PlayerGameActionHandler, IgnoresWhatIsNotItsOwn)
{
    // A null action has to be passed over before its type is asked for.
    handler.handleGameAction(nullptr);
    // Known type codes on actions of another class, and codes that are not the player's.
    for (int32_t type : { 64, 66, 103, 229, 300, 17, 20, 1000 })
        handler.handleGameAction(std::make_shared<input::TGameActionSimple>(type));
    EXPECT_TRUE(signalNames.empty());
    EXPECT_TRUE(published.empty());
}

} // namespace
} // namespace quarn::game
