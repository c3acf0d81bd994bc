/*
 * Feeds protocol messages about creatures to the creature handler of a fresh world model and reads
 * the outcome from the creature storage and the map. Small helpers build a creature record and
 * wrap it in the message type a handler method takes; a record whose replaced id equals its own id
 * stands for an update of a known creature. The tests follow a creature from creation and
 * replacement through updates, marks and targets to moves between fields. Several keep the pointer
 * from an early lookup and read later changes through it, so they also require that updates alter
 * the existing creature instead of making another.
 */
#include "TWorldModel.h"

#include "appearances/ColorTables.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

namespace protocol = quarn::protobuf::protocol;
using creatures::TCreature;

namespace {
// The id of the creature to drop travels in the same record; 0, the default, names none.
protocol::CreatureData newCreature(uint32_t id, uint32_t removeId = 0)
{
    protocol::CreatureData data;
    data.set_creature_id(id);
    data.set_replaced_creature_id(removeId);
    return data;
}

// Naming itself as the replaced creature is what marks a record as an update. Such a record never
// creates a creature, as the test with the unknown id 12 shows.
protocol::CreatureData update(uint32_t id)
{
    return newCreature(id, id);
}

// Works for message types that have a creature field. The type appears only as the result, so it
// cannot be deduced and callers must name it.
template <typename TMessage> TMessage carrying(const protocol::CreatureData& data)
{
    TMessage message;
    *message.mutable_creature() = data;
    return message;
}
} // namespace

class TCreatureProtocolMessageHandlerTest : public ::testing::Test {
protected:
    TWorldModel world;
    // Bound to the handler inside world, so world has to be declared first: members are
    // initialised in the order of their declaration.
    creatures::TCreatureProtocolMessageHandler& handler = *world.creatureHandler;
};

TEST_F(TCreatureProtocolMessageHandlerTest, ANewIdCreatesTheCreatureAfterDroppingTheOneItReplaces)
{
    handler.updateOrCreateCreatureFromProtobuf(newCreature(10));
    ASSERT_NE(world.creatures->getCreature(10), nullptr);
    // The number is copied out now because the next record drops creature 10. Creatures made later
    // must get higher numbers.
    const auto before = world.creatures->getCreature(10)->getSequenceNumber();
    handler.updateOrCreateCreatureFromProtobuf(newCreature(11, 10));
    EXPECT_EQ(world.creatures->getCreature(10), nullptr);
    ASSERT_NE(world.creatures->getCreature(11), nullptr);
    EXPECT_GT(world.creatures->getCreature(11)->getSequenceNumber(), before);
}

TEST_F(TCreatureProtocolMessageHandlerTest, AnUpdateOfAnUnknownIdChangesNothing)
{
    // The health value gives the handler something to apply. It must neither create creature 12
    // for it nor throw.
    auto data = update(12);
    data.set_health_percent(5);
    handler.handleCreatureHealthMessage(carrying<protocol::GameserverMessageCreatureHealth>(data));
    EXPECT_EQ(world.creatures->getCreature(12), nullptr);
    EXPECT_TRUE(world.creatures->getCreatures().empty());
}

TEST_F(TCreatureProtocolMessageHandlerTest, EveryPresentFieldIsApplied)
{
    // Fills a single record with as many fields as possible, so that a field left out or mixed up
    // with its neighbour shows in the expectations below.
    auto data = newCreature(20);
    data.set_name("amber drake");
    data.set_health_percent(64);
    data.set_mana_percent(32);
    data.set_direction(protocol::CREATURE_DIRECTION_WEST);
    data.set_light_intensity(3);
    data.set_light_color(180);
    // Wider than 16 bits on purpose: only the low 16 bits are kept, so 0x10123 arrives as 0x0123.
    data.set_speed(0x10123);
    data.set_player_killer_flag(protocol::PLAYER_KILLER_FLAG_AGGRESSOR);
    data.set_party_flag(protocol::PARTY_FLAG_LEADER);
    // 5 is 101 in binary, so bit 2 is set; that bit is checked below.
    data.set_inspection_state(5);
    data.set_guild_flag(protocol::GUILD_FLAG_WAR_ENEMY);
    data.set_creature_type(protocol::CREATURE_TYPE_PLAYERSUMMON);
    data.set_summoner_id(99);
    data.set_npc_speech_flag(protocol::NPC_SPEECH_FLAG_TRADER);
    data.set_unpassable(true);
    // Zero and false are values here, not absence: colour 0 has to arrive as black, and the false
    // in the next line has to arrive too.
    data.set_mark_color(0);
    data.set_in_shared_experience_range(false);
    data.set_vocation(protocol::VOCATION_DRUID);
    // The icon list goes along with this flag, which the other records here with icons set as
    // well.
    data.set_other_icons_included(true);
    auto* icon = data.add_other_icons();
    icon->set_creature_icon(protocol::CREATUREICON_FIENDISH_MONSTER);
    icon->set_count(3);
    data.mutable_outfit()->set_outfit_id(21);
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(data));
    const auto creature = world.creatures->getCreature(20);
    ASSERT_NE(creature, nullptr);
    // The display name capitalises each word of the name that was sent.
    EXPECT_EQ(creature->getDisplayName(), "Amber Drake");
    EXPECT_EQ(creature->getHealthPercent(), 64);
    // The percentage is turned into a fraction: 32 / 100 = 0.32.
    EXPECT_FLOAT_EQ(creature->getManaFraction(), 0.32f);
    EXPECT_EQ(creature->getLookDirection(), 3);
    EXPECT_EQ(creature->getLight().intensity, 3);
    EXPECT_EQ(creature->getLight().colour, appearances::colorFromEightBitIndex(180));
    EXPECT_EQ(creature->getSpeed(), 0x0123);
    EXPECT_EQ(creature->getPlayerKillerMark(), 3);
    EXPECT_TRUE(creature->isPartyLeader());
    EXPECT_TRUE(creature->getInspectionStateBit(2));
    EXPECT_EQ(creature->getGuildFlag(), 2);
    EXPECT_EQ(creature->getCreatureType(), TCreature::CreatureTypePlayerSummon);
    EXPECT_EQ(creature->getMasterId(), 99u);
    EXPECT_EQ(creature->getNpcSpeechCategory(), 2);
    EXPECT_TRUE(creature->isUnpassable());
    EXPECT_EQ(creature->getPermanentMarkColour(), QColor(0, 0, 0));
    EXPECT_FALSE(creature->getStatusFlag());
    EXPECT_EQ(creature->getVocation(), 4);
    ASSERT_EQ(creature->getIcons().size(), 1u);
    EXPECT_TRUE(creatures::isFiendishMonsterIcon(creature->getIcons().front().icon));
    EXPECT_EQ(creature->getIcons().front().number, 3);
    ASSERT_NE(creature->getOutfitInstance(), nullptr);
    EXPECT_EQ(creature->getOutfitInstance()->getAppearanceType().id, 21);

    // Mark colour 255 means no mark: the colour becomes fully transparent instead of being looked
    // up in the colour table. The record comes in another message type, and the creature fetched
    // above has to show the change.
    auto clear = update(20);
    clear.set_mark_color(255);
    handler.handleCreatureSkullMessage(carrying<protocol::GameserverMessageCreatureSkull>(clear));
    EXPECT_EQ(creature->getPermanentMarkColour().alpha(), 0);
}

TEST_F(TCreatureProtocolMessageHandlerTest, FlagsAndDirectionsTheClientDoesNotKnowAreNoneAndThePreviousDirection)
{
    // Starts from known values that differ from the fallbacks, so that the second record has
    // something to reset or to keep. Direction east is 1, where the default is 0.
    auto known = newCreature(30);
    known.set_creature_type(protocol::CREATURE_TYPE_PLAYER);
    known.set_direction(protocol::CREATURE_DIRECTION_EAST);
    known.set_player_killer_flag(protocol::PLAYER_KILLER_FLAG_AGGRESSOR);
    known.set_party_flag(protocol::PARTY_FLAG_LEADER);
    known.set_guild_flag(protocol::GUILD_FLAG_WAR_ENEMY);
    known.set_npc_speech_flag(protocol::NPC_SPEECH_FLAG_TRADER);
    known.mutable_outfit()->set_outfit_id(21);
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(known));
    const auto creature = world.creatures->getCreature(30);
    ASSERT_NE(creature, nullptr);
    ASSERT_EQ(creature->getPlayerKillerMark(), 3);

    // The casts make values the protocol does not declare. An unknown flag falls back to 0, but an
    // unknown direction leaves the creature facing as before, which is why 1 is expected and not
    // 0.
    auto unknown = update(30);
    unknown.set_direction(static_cast<protocol::ECreatureDirection>(9));
    unknown.set_player_killer_flag(static_cast<protocol::EPlayerKillerFlag>(9));
    unknown.set_party_flag(static_cast<protocol::EPartyFlag>(12));
    unknown.set_guild_flag(static_cast<protocol::EGuildFlag>(9));
    unknown.set_npc_speech_flag(static_cast<protocol::ENpcSpeechFlag>(200));
    // A valid field among the unknown ones shows that they do not make the handler give up the
    // record.
    unknown.set_health_percent(40);
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(unknown));
    EXPECT_EQ(creature->getHealthPercent(), 40) << "the rest of the record is applied";
    EXPECT_EQ(creature->getLookDirection(), 1);
    EXPECT_EQ(creature->getPlayerKillerMark(), 0);
    EXPECT_EQ(creature->getPartyFlag(), 0);
    EXPECT_FALSE(creature->isPartyLeader());
    EXPECT_EQ(creature->getGuildFlag(), 0);
    EXPECT_EQ(creature->getNpcSpeechCategory(), 0);

    // A new creature facing an unknown way faces the default way.
    auto fresh = newCreature(31);
    // There is no earlier direction to keep here, so the result is 0.
    fresh.set_direction(static_cast<protocol::ECreatureDirection>(4));
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(fresh));
    ASSERT_NE(world.creatures->getCreature(31), nullptr);
    EXPECT_EQ(world.creatures->getCreature(31)->getLookDirection(), 0);
}

// A vocation or an icon only shows: one the protocol does not declare is none, and the creature that carries it is
// made, replaces the one it names and takes the rest of its record; a later record of it is applied as well.
TEST_F(TCreatureProtocolMessageHandlerTest, ACreatureOfAnUndeclaredVocationOrIconIsKeptWithNoneOfThem)
{
    // Creature 40 exists only to be replaced by the next record.
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(newCreature(40)));
    ASSERT_NE(world.creatures->getCreature(40), nullptr);

    auto unknownVocation = newCreature(41, 40);
    unknownVocation.set_creature_type(protocol::CREATURE_TYPE_PLAYER);
    unknownVocation.set_name("Wenlo Brisk");
    unknownVocation.set_party_flag(protocol::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
    unknownVocation.mutable_outfit()->set_outfit_id(21);
    unknownVocation.set_vocation(static_cast<protocol::EVocation>(7));
    unknownVocation.set_other_icons_included(true);
    // The undeclared icon comes first, so the declared one after it also shows that the loop goes
    // on past an icon it drops.
    unknownVocation.add_other_icons()->set_player_icon(static_cast<protocol::EPlayerIcon>(40));
    auto* dove = unknownVocation.add_other_icons();
    dove->set_player_icon(protocol::PLAYERICON_DOVE);
    dove->set_count(2);
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(unknownVocation));
    EXPECT_EQ(world.creatures->getCreature(40), nullptr) << "the creature it replaces is gone";
    const auto player = world.creatures->getCreature(41);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getName(), QStringLiteral("Wenlo Brisk"));
    EXPECT_EQ(player->getVocation(), 0);
    EXPECT_EQ(player->getPartyFlag(), protocol::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
    EXPECT_NE(player->getOutfitInstance(), nullptr);
    ASSERT_EQ(player->getIcons().size(), 1u) << "only the icon the protocol declares";
    // Icon and count have to stay together: the dove is player icon 11 and keeps its own count of
    // 2, although it was second in the record.
    EXPECT_EQ(player->getIcons().front(), (creatures::TCreatureOtherIcon { creatures::TPlayerIcon { 11 }, 2 }));

    auto unknownIcon = newCreature(42);
    unknownIcon.set_creature_type(protocol::CREATURE_TYPE_MONSTER);
    unknownIcon.set_other_icons_included(true);
    // The same rule for a creature icon, on a monster. With no other icon in the record the list
    // ends up empty, and the creature is still made.
    unknownIcon.add_other_icons()->set_creature_icon(static_cast<protocol::ECreatureIcon>(9));
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(unknownIcon));
    ASSERT_NE(world.creatures->getCreature(42), nullptr);
    EXPECT_TRUE(world.creatures->getCreature(42)->getIcons().empty());

    // The server takes him for known from then on: his next record carries the same vocation.
    auto known = update(41);
    known.set_health_percent(35);
    known.set_creature_type(protocol::CREATURE_TYPE_PLAYER);
    known.set_vocation(static_cast<protocol::EVocation>(7));
    known.set_other_icons_included(true);
    // This list holds nothing but an undeclared icon. It still replaces the earlier one, so the
    // dove has to be gone afterwards.
    known.add_other_icons()->set_player_icon(static_cast<protocol::EPlayerIcon>(40));
    handler.handleCreatureDataMessage(carrying<protocol::GameserverMessageCreatureData>(known));
    EXPECT_EQ(player->getHealthPercent(), 35);
    EXPECT_EQ(player->getVocation(), 0);
    EXPECT_TRUE(player->getIcons().empty());
    // 41 and 42 are left: 40 was replaced, and the update of 41 added no further creature.
    EXPECT_EQ(world.creatures->getCreatures().size(), 2u);
}

TEST_F(TCreatureProtocolMessageHandlerTest, IconsWithoutAPictureAreLeftOut)
{
    // The arguments are pairs of presence and value, first for the creature icon and then for the
    // player icon, followed by the count and whether the creature is a player. Player icon 23 is
    // one past the highest that has a picture; creature icons 6 and -1 are outside their range as
    // well.
    EXPECT_FALSE(creatures::convertProtocolOtherIcon(false, 0, true, 23, 1, true).has_value());
    EXPECT_FALSE(creatures::convertProtocolOtherIcon(true, 6, false, 0, 1, false).has_value());
    EXPECT_FALSE(creatures::convertProtocolOtherIcon(true, -1, false, 0, 1, false).has_value());
    // 22 is the last player icon with a picture. It converts even though the creature is not a
    // player.
    const auto highest = creatures::convertProtocolOtherIcon(false, 0, true, 22, 1, false);
    ASSERT_TRUE(highest.has_value());
    EXPECT_EQ(*highest, (creatures::TCreatureOtherIcon { creatures::TPlayerIcon { 22 }, 1 }));
    // A creature icon of a player is skipped in favour of its player icon, or nothing.
    const auto playerIcon = creatures::convertProtocolOtherIcon(true, 6, true, 22, 4, true);
    ASSERT_TRUE(playerIcon.has_value());
    EXPECT_TRUE(creatures::isPlayerIcon(playerIcon->icon));
    EXPECT_EQ(playerIcon->number, 4);
    // Creature icon 2 lies between the rejected values -1 and 6, so what rules it out is that the
    // creature is a player and no player icon is given.
    EXPECT_FALSE(creatures::convertProtocolOtherIcon(true, 2, false, 0, 4, true).has_value());
}

TEST_F(TCreatureProtocolMessageHandlerTest, ADismountKeepsTheMountInstance)
{
    auto data = newCreature(30);
    data.mutable_outfit()->set_outfit_id(128);
    data.mutable_mount()->set_outfit_id(35);
    handler.updateOrCreateCreatureFromProtobuf(data);
    const auto creature = world.creatures->getCreature(30);
    EXPECT_EQ(creature->isMounted(), 1);
    const auto mount = creature->getMountInstance();
    ASSERT_NE(mount, nullptr);
    // A mount with outfit id 0 is a dismount. It clears only the mounted state; the instance
    // stays, and the last comparison requires the very same object, not an equal one.
    auto dismount = update(30);
    dismount.mutable_mount()->set_outfit_id(0);
    handler.handleCreatureOutfitMessage(carrying<protocol::GameserverMessageCreatureOutfit>(dismount));
    EXPECT_EQ(creature->isMounted(), 0);
    EXPECT_EQ(creature->getMountInstance(), mount);
}

TEST_F(TCreatureProtocolMessageHandlerTest, ALookWithNeitherOutfitNorObjectShowsOnlyTheFrame)
{
    auto data = newCreature(31);
    // The call alone makes the outfit present in the record, but empty. This differs from a record
    // without an outfit, and it must leave the creature without an outfit instance.
    data.mutable_outfit();
    data.mutable_mount()->set_outfit_id(35);
    handler.updateOrCreateCreatureFromProtobuf(data);
    const auto creature = world.creatures->getCreature(31);
    EXPECT_EQ(creature->getOutfitInstance(), nullptr);
    // The mark supplies the frame. With no body to draw, the frame and the mount are all the
    // placeholder has to show.
    creature->setPermanentMarkColour(Qt::yellow);
    const auto placeholder = creature->getPlaceholder();
    // Mounted without a body: the mount's shift, and the frame and the mount are drawn.
    const auto shift = placeholder->getOutfitDisplacement();
    EXPECT_EQ(shift.x, creature->getMountInstance()->getDisplacement().x);
    std::vector<appearances::TAppearanceInstanceRenderInfo> infos;
    placeholder->appendRenderInfos({ 5, 5, 7 }, infos);
    // The order matters: the frame comes first, so the mount is drawn over it.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<const appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(infos[0].spriteInfo),
        nullptr);
    creature->setMounted(0);
    // appendRenderInfos adds to the vector, so without clearing it the entries of the mounted
    // creature would be counted again.
    infos.clear();
    placeholder->appendRenderInfos({ 5, 5, 7 }, infos);
    EXPECT_EQ(infos.size(), 1u);
    // The shift came from the mount alone and has to vanish with it.
    EXPECT_EQ(placeholder->getOutfitDisplacement().x, 0);
    EXPECT_EQ(placeholder->getOutfitDisplacement().y, 0);
}

TEST_F(TCreatureProtocolMessageHandlerTest, MarksAndClearedTargets)
{
    handler.updateOrCreateCreatureFromProtobuf(newCreature(40));
    const auto creature = world.creatures->getCreature(40);
    // The clock takes nanoseconds, while the creature is advanced in milliseconds; this sets it to
    // 2000 ms, the moment the mark begins.
    world.clock->setNanoseconds(2000 * 1000000ll);
    protocol::GameserverMessageCreatureMarks marks;
    marks.set_creature_id(40);
    marks.set_mark_type(1);
    marks.set_mark_color(5);
    handler.handleCreatureMarksMessage(marks);
    EXPECT_TRUE(creature->isTemporaryMarkActive());
    // A mark of type 1 is temporary and lasts 1000 ms: begun at 2000, it is still there at 2999
    // and over at 3000.
    EXPECT_TRUE(creature->advance(2999));
    EXPECT_FALSE(creature->advance(3000));
    // Type 2 sets the permanent mark instead, and colour 255 removes it again.
    marks.set_mark_type(2);
    handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(creature->getPermanentMarkColour(), appearances::colorFromEightBitIndex(5));
    marks.set_mark_color(255);
    handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(creature->getPermanentMarkColour().alpha(), 0);
    // There is no creature 41. The message has to be ignored without an exception.
    marks.set_creature_id(41);
    handler.handleCreatureMarksMessage(marks);

    world.creatures->setAttackedCreature(40);
    protocol::GameserverMessageClearTarget clear;
    // A clear message counts only if it names the current target. Id 7 leaves the attack on 40
    // alone, while id 40 ends it.
    clear.set_creature_id(7);
    handler.handleClearTarget(clear);
    EXPECT_EQ(world.creatures->getAttackId(), 40u);
    clear.set_creature_id(40);
    handler.handleClearTarget(clear);
    EXPECT_EQ(world.creatures->getAttackId(), 0u);
    world.creatures->setFollowedCreature(40);
    // The same message also ends following, so attack and follow target are both compared with the
    // id.
    handler.handleClearTarget(clear);
    EXPECT_EQ(world.creatures->getFollowId(), 0u);
}

TEST_F(TCreatureProtocolMessageHandlerTest, ThePlayerIsRecognisedAndAnnounced)
{
    protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(50);
    // The login comes before the player's creature exists, so the handler can only store the id.
    // The record that creates creature 50 is then recognised by it.
    handler.handleLoginSuccess(login);
    EXPECT_EQ(world.creatures->getPlayerId(), 50u);
    QSignalSpy added(world.creatures.get(), &creatures::TCreatureStorage::playerAdded);
    handler.updateOrCreateCreatureFromProtobuf(newCreature(50));
    EXPECT_TRUE(world.creatures->getCreature(50)->isPlayer());
    EXPECT_EQ(added.size(), 1);
    protocol::GameserverMessageSessionDumpStart start;
    // The start of a session dump names the player as a login does, and replaces the id stored
    // before.
    start.set_player_creature_id(51);
    handler.handleSessionDumpStart(start);
    EXPECT_EQ(world.creatures->getPlayerId(), 51u);
}

TEST_F(TCreatureProtocolMessageHandlerTest, MovesByIdAndByPlace)
{
    // Only fields that were created can take a creature, so the two used for the moves each get an
    // object. The stored volume covers x and y from 90 to 109 and floors 0 to 7.
    world.storage->setStoredVolume(TWorldMapCuboid({ 90, 90, 0 }, { 20, 20, 8 }));
    for (const auto& coordinate : { TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(101, 100, 7) })
        world.storage->getOrCreateField(coordinate)->setAppearanceInstances(
            { world.factory->createObjectInstance(100, coordinate, {}) });
    handler.updateOrCreateCreatureFromProtobuf(newCreature(60));
    const auto creature = world.creatures->getCreature(60);
    world.storage->addCreaturePlaceholder(creature->getPlaceholder(), { 100, 100, 7 });

    protocol::GameserverMessageMoveCreature move;
    *move.mutable_from_position() = protocolCoordinate(100, 100, 7);
    // Without a creature id the creature is found by its place in the stack: the object lies at 0,
    // the placeholder above it at 1.
    move.set_stack_position(1);
    *move.mutable_to_position() = protocolCoordinate(101, 100, 7);
    handler.handleMoveCreature(move);
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getAppearanceInstances().size(), 1u);

    protocol::GameserverMessageMoveCreature byId;
    // With an id no origin is needed; the handler has to find the field the creature stands on by
    // itself.
    byId.set_creature_id(60);
    *byId.mutable_to_position() = protocolCoordinate(100, 100, 7);
    handler.handleMoveCreature(byId);
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    // The creature left the field it came from: one placeholder, on the field it stands on.
    EXPECT_EQ(world.storage->getField({ 101, 100, 7 })->getAppearanceInstances().size(), 1u);
    ASSERT_EQ(world.storage->getField({ 100, 100, 7 })->getAppearanceInstances().size(), 2u);
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getTopCreaturePlaceholder(), creature->getPlaceholder());

    // A destination the map does not hold fails before the creature leaves its field.
    *byId.mutable_to_position() = protocolCoordinate(105, 100, 7);
    // (105, 100, 7) lies inside the stored volume, but no field was made there. The check has to
    // come before the removal, or the creature would be left on no field at all.
    EXPECT_THROW(handler.handleMoveCreature(byId), std::runtime_error);
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getTopCreaturePlaceholder(), creature->getPlaceholder());

    // The destination is still the one that fails above, yet the error names the creature: the
    // creature is looked up before the destination is checked.
    byId.set_creature_id(61);
    // Written out instead of EXPECT_THROW because the text of the error is checked as well.
    try {
        handler.handleMoveCreature(byId);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no creature with id 61 found");
    }
}

} // namespace quarn::worldmap::tests
