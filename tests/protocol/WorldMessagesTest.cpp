#include "ServerMessageFixtures.h"
#include "TranslatorTestSupport.h"

#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_worldmap.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;
using worldmap::TWorldMapCoordinate;
using namespace fixtures;

constexpr uint32_t PlainObject = 3000;

// One expected map field entry: where it lies, the fields skipped after it, its plain objects.
void addField(MapArea& area, uint32_t x, uint32_t y, uint32_t z, uint32_t skip, std::vector<uint32_t> objects = {})
{
    MapField& field = *area.mutable_field_data()->mutable_fields()->add_fields();
    setCoordinate(*field.MutableExtension(map_field_extra_data)->mutable_coordinate(), x, y, z);
    for (const uint32_t object : objects)
        field.add_objects()->set_type_id(object);
    if (skip != 0)
        field.set_skip_count(skip);
}

// The single field (100, 100, 7), with nothing on it.
void expectEmptyField(GameserverMessage& message)
{
    auto& field = expectPayload<GameserverMessageFieldData>(message, GAMESERVER_MESSAGE_TYPE_FIELDDATA);
    setCoordinate(*field.mutable_position(), 100, 100, 7);
    addField(*field.mutable_map_area(), 100, 100, 7, 0);
}

MapArea& emptyArea(MapArea& area)
{
    area.mutable_field_data()->mutable_fields();
    return area;
}

void expectKnownCreature(CreatureData& creature)
{
    creature.set_replaced_creature_id(0x1000000A);
    creature.set_creature_id(0x1000000A);
    creature.set_health_percent(100);
    creature.set_direction(CREATURE_DIRECTION_SOUTH);
    auto& outfit = *creature.mutable_outfit();
    outfit.set_outfit_id(128);
    outfit.mutable_colors()->set_head(1);
    outfit.mutable_colors()->set_torso(2);
    outfit.mutable_colors()->set_legs(3);
    outfit.mutable_colors()->set_detail(4);
    outfit.set_addons(3);
    creature.mutable_mount();
    creature.set_light_intensity(5);
    creature.set_light_color(215);
    creature.set_speed(220);
    creature.set_other_icons_included(true);
    auto& icon = *creature.add_other_icons();
    icon.set_player_icon(static_cast<EPlayerIcon>(2));
    icon.set_count(3);
    creature.set_player_killer_flag(PLAYER_KILLER_FLAG_ATTACKER);
    creature.set_party_flag(PARTY_FLAG_MEMBER);
    creature.set_creature_type(CREATURE_TYPE_PLAYER);
    creature.set_vocation(static_cast<EVocation>(3));
    creature.set_npc_speech_flag(NPC_SPEECH_FLAG_NORMAL);
    creature.set_mark_color(255);
    creature.set_inspection_state(0);
    creature.set_unpassable(true);
}

CreatureData& updatedCreature(CreatureData& creature)
{
    creature.set_replaced_creature_id(0x1000000A);
    creature.set_creature_id(0x1000000A);
    return creature;
}

template <typename Payload>
CreatureData& expectUpdate(GameserverMessage& message, EGameserverMessageType type)
{
    return updatedCreature(*expectPayload<Payload>(message, type).mutable_creature());
}

AppearanceInstance& expectCreatedObject(GameserverMessage& message, uint32_t type)
{
    auto& created = expectPayload<GameserverMessageCreateOnMap>(message, GAMESERVER_MESSAGE_TYPE_CREATEONMAP);
    setCoordinate(*created.mutable_position(), 100, 101, 7);
    created.set_stack_position(1);
    created.mutable_object()->set_type_id(type);
    return *created.mutable_object();
}

// CREATEONMAP at (100, 101, 7), stack position 1, of the given object bytes.
std::string createdObjectHex(const std::string& object)
{
    return "6A 6400 6500 07 01 " + object;
}

const TTranslationTable mapDescriptionsCoverTheirBoxesInTheirOrderRows({
    { "full map on the surface: floor 7 first, floor 0 last",
        SurfaceFullMap,
        [](GameserverMessage& m) {
            auto& map = expectPayload<GameserverMessageFullMap>(m, GAMESERVER_MESSAGE_TYPE_FULLMAP);
            setCoordinate(*map.mutable_position(), 100, 100, 7);
            auto& area = *map.mutable_map_area();
            addField(area, 92, 94, 7, 255, { PlainObject });
            addField(area, 93, 99, 6, 255);
            addField(area, 94, 104, 5, 255);
            addField(area, 95, 109, 4, 255);
            addField(area, 97, 100, 3, 255);
            addField(area, 98, 105, 2, 255);
            addField(area, 99, 110, 1, 227);
            addField(area, 99, 101, 0, 251, { PlainObject });
        },
        std::nullopt, TWorldMapCoordinate(100, 100, 7) },
    { "full map underground: floors 6 to 10 from the highest",
        "64 6400 6400 08 B80B FFFF FFFF FFFF EFFF B80B FBFF",
        [](GameserverMessage& m) {
            auto& map = expectPayload<GameserverMessageFullMap>(m, GAMESERVER_MESSAGE_TYPE_FULLMAP);
            setCoordinate(*map.mutable_position(), 100, 100, 8);
            auto& area = *map.mutable_map_area();
            addField(area, 94, 96, 6, 255, { PlainObject });
            addField(area, 93, 99, 7, 255);
            addField(area, 92, 102, 8, 255);
            addField(area, 91, 105, 9, 239);
            addField(area, 90, 92, 10, 251, { PlainObject });
        },
        std::nullopt, TWorldMapCoordinate(100, 100, 8) },
    { "full map on the deepest floor: floors 13 to 15", "64 6400 6400 0F B80B FFFF F7FF B80B FBFF",
        [](GameserverMessage& m) {
            auto& map = expectPayload<GameserverMessageFullMap>(m, GAMESERVER_MESSAGE_TYPE_FULLMAP);
            setCoordinate(*map.mutable_position(), 100, 100, 15);
            auto& area = *map.mutable_map_area();
            addField(area, 94, 96, 13, 255, { PlainObject });
            addField(area, 93, 99, 14, 247);
            addField(area, 92, 94, 15, 251, { PlainObject });
        } },
    { "left column whose first field skips all the others (n - 1)", EmptyLeftColumn,
        [](GameserverMessage& m) {
            addField(*expectPayload<GameserverMessageLeftColumn>(m, GAMESERVER_MESSAGE_TYPE_LEFTROW)
                          .mutable_map_area(),
                1, 2, 7, 111);
        },
        std::nullopt, TWorldMapCoordinate(9, 8, 7) },
    { "left column whose skip reaches one past its last field (n)", "68 70FF",
        [](GameserverMessage& m) {
            addField(*expectPayload<GameserverMessageLeftColumn>(m, GAMESERVER_MESSAGE_TYPE_LEFTROW)
                          .mutable_map_area(),
                1, 2, 7, 112);
        } },
    { "right column", "66 6FFF",
        [](GameserverMessage& m) {
            addField(*expectPayload<GameserverMessageRightColumn>(m, GAMESERVER_MESSAGE_TYPE_RIGHTROW)
                          .mutable_map_area(),
                20, 2, 7, 111);
        },
        std::nullopt, TWorldMapCoordinate(11, 8, 7) },
    { "top row", "65 8FFF",
        [](GameserverMessage& m) {
            addField(
                *expectPayload<GameserverMessageTopRow>(m, GAMESERVER_MESSAGE_TYPE_TOPROW).mutable_map_area(), 2,
                1, 7, 143);
        },
        std::nullopt, TWorldMapCoordinate(10, 7, 7) },
    { "bottom row", "67 8FFF",
        [](GameserverMessage& m) {
            addField(*expectPayload<GameserverMessageBottomRow>(m, GAMESERVER_MESSAGE_TYPE_BOTTOMROW)
                          .mutable_map_area(),
                2, 16, 7, 143);
        },
        std::nullopt, TWorldMapCoordinate(10, 9, 7) },
    { "up to the ground floor brings floors 5 to 0", "BE FFFF FFFF FFFF FFFF FFFF E7FF",
        [](GameserverMessage& m) {
            auto& area
                = *expectPayload<GameserverMessageTopFloor>(m, GAMESERVER_MESSAGE_TYPE_TOPFLOOR).mutable_map_area();
            addField(area, 95, 97, 5, 255);
            addField(area, 96, 102, 4, 255);
            addField(area, 97, 107, 3, 255);
            addField(area, 98, 112, 2, 255);
            addField(area, 100, 103, 1, 255);
            addField(area, 101, 108, 0, 231);
        },
        TWorldMapCoordinate(100, 100, 8), TWorldMapCoordinate(101, 101, 7) },
    { "up underground brings the floor two above", "BE FBFF",
        [](GameserverMessage& m) {
            addField(
                *expectPayload<GameserverMessageTopFloor>(m, GAMESERVER_MESSAGE_TYPE_TOPFLOOR).mutable_map_area(),
                95, 97, 7, 251);
        },
        TWorldMapCoordinate(100, 100, 10), TWorldMapCoordinate(101, 101, 9) },
    { "up above ground brings nothing but moves", "BE",
        [](GameserverMessage& m) {
            emptyArea(*expectPayload<GameserverMessageTopFloor>(m, GAMESERVER_MESSAGE_TYPE_TOPFLOOR)
                           .mutable_map_area());
        },
        TWorldMapCoordinate(100, 100, 6), TWorldMapCoordinate(101, 101, 5) },
    { "down from the ground floor brings floors 8 to 10", "BF FFFF F7FF FBFF",
        [](GameserverMessage& m) {
            auto& area = *expectPayload<GameserverMessageBottomFloor>(m, GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR)
                              .mutable_map_area();
            addField(area, 91, 93, 8, 255);
            addField(area, 90, 96, 9, 247);
            addField(area, 89, 91, 10, 251);
        },
        TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(99, 99, 8) },
    { "down underground brings the floor two below", "BF FBFF",
        [](GameserverMessage& m) {
            addField(*expectPayload<GameserverMessageBottomFloor>(m, GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR)
                          .mutable_map_area(),
                89, 91, 12, 251);
        },
        TWorldMapCoordinate(100, 100, 9), TWorldMapCoordinate(99, 99, 10) },
    { "down to floor 14 brings nothing", "BF",
        [](GameserverMessage& m) {
            emptyArea(*expectPayload<GameserverMessageBottomFloor>(m, GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR)
                           .mutable_map_area());
        },
        TWorldMapCoordinate(100, 100, 13), TWorldMapCoordinate(99, 99, 14) },
    { "a single empty field", "69 6400 6400 07 00FF", expectEmptyField, std::nullopt,
        TWorldMapCoordinate(10, 8, 7) },
    { "one zero entry in a field is passed over", "69 6400 6400 07 0000 00FF", expectEmptyField },
    { "a field with an object and a creature seen before", "69 6400 6400 07 B80B 6300 21000000 00 01 00FF",
        [](GameserverMessage& m) {
            auto& field = expectPayload<GameserverMessageFieldData>(m, GAMESERVER_MESSAGE_TYPE_FIELDDATA);
            setCoordinate(*field.mutable_position(), 100, 100, 7);
            addField(*field.mutable_map_area(), 100, 100, 7, 0, { PlainObject });
            auto& creature = *field.mutable_map_area()->mutable_field_data()->mutable_fields()->mutable_fields(0);
            auto& instance = *creature.add_objects();
            instance.set_type_id(99);
            auto& data = *instance.MutableExtension(creature_data);
            data.set_replaced_creature_id(0x21);
            data.set_creature_id(0x21);
            data.set_direction(CREATURE_DIRECTION_NORTH);
            data.set_unpassable(true);
        } },
});

TEST(WorldMessages, MapDescriptionsCoverTheirBoxesInTheirOrder)
{
    expectTranslations(mapDescriptionsCoverTheirBoxesInTheirOrderRows.cases);
}

const TTranslationTable objectsCarryTheDataOfTheirKindRows({
    { "a plain object has nothing after its id", createdObjectHex("B80B"),
        [](GameserverMessage& m) { expectCreatedObject(m, PlainObject); } },
    { "a cumulative object has one count byte", createdObjectHex("B90B 05"),
        [](GameserverMessage& m) {
            expectCreatedObject(m, CumulativeType).MutableExtension(cumulative_object)->set_count(5);
        } },
    { "a liquid", createdObjectHex("BA0B 02"),
        [](GameserverMessage& m) {
            expectCreatedObject(m, LiquidType).MutableExtension(liquid_object)->set_liquid_type(2);
        } },
    { "a container with both numbers", createdObjectHex("BB0B 01 FF000000 01 07000000"),
        [](GameserverMessage& m) {
            auto& container = *expectCreatedObject(m, ContainerType).MutableExtension(container_object);
            container.set_has_quick_loot_categories(true);
            container.set_quick_loot_category_mask(255);
            container.set_show_displayed_count(true);
            container.set_displayed_count(7);
        } },
    { "a container without either has no container data", createdObjectHex("BB0B 00 00"),
        [](GameserverMessage& m) { expectCreatedObject(m, ContainerType); } },
    { "a show-off socket without an outfit and with a mount",
        createdObjectHex("BC0B 0000 0000 8200 05060708 03 01"),
        [](GameserverMessage& m) {
            auto& socket = *expectCreatedObject(m, ShowOffSocketType).MutableExtension(show_off_socket_object);
            socket.mutable_outfit();
            auto& mount = *socket.mutable_mount();
            mount.set_outfit_id(130);
            mount.mutable_colors()->set_head(5);
            mount.mutable_colors()->set_torso(6);
            mount.mutable_colors()->set_legs(7);
            mount.mutable_colors()->set_detail(8);
            socket.set_direction(CREATURE_DIRECTION_WEST);
            socket.set_show_floor(true);
        } },
    { "an upgradeable object", createdObjectHex("BD0B 02"),
        [](GameserverMessage& m) {
            expectCreatedObject(m, UpgradeableType).MutableExtension(upgradeable_object)->set_tier(2);
        } },
    { "a wearing-out object", createdObjectHex("BE0B 0A000000 01"),
        [](GameserverMessage& m) {
            auto& wearout = *expectCreatedObject(m, WearOutType).MutableExtension(wearout_object);
            wearout.set_charges(10);
            wearout.set_never_used(true);
        } },
    { "an expiring object", createdObjectHex("BF0B 3C000000 00"),
        [](GameserverMessage& m) {
            auto& expire = *expectCreatedObject(m, ExpireType).MutableExtension(expire_object);
            expire.set_remaining_seconds(60);
            expire.set_never_used(false);
            expire.set_expiry_stopped(false);
        } },
    { "an object whose expiry stopped", createdObjectHex("C00B 3C000000 01"),
        [](GameserverMessage& m) {
            auto& expire = *expectCreatedObject(m, ExpireStopType).MutableExtension(expire_object);
            expire.set_remaining_seconds(60);
            expire.set_never_used(true);
            expire.set_expiry_stopped(true);
        } },
    { "a creature seen before, with everything", createdObjectHex("6200 " + KnownCreature),
        [](GameserverMessage& m) {
            expectKnownCreature(*expectCreatedObject(m, 98).MutableExtension(creature_data));
        } },
});

TEST(WorldMessages, ObjectsCarryTheDataOfTheirKind)
{
    expectTranslations(objectsCarryTheDataOfTheirKindRows.cases);
}

const TTranslationTable changesMovesAndCreaturesDecodeTheirBytesExactlyRows({
    { "a change of a creature named by its id", "6B FFFF 11000000 6300 22000000 00 01",
        [](GameserverMessage& m) {
            auto& change = expectPayload<GameserverMessageChangeOnMap>(m, GAMESERVER_MESSAGE_TYPE_CHANGEONMAP);
            auto& object = *change.mutable_object();
            object.set_type_id(99);
            auto& data = *object.MutableExtension(creature_data);
            data.set_replaced_creature_id(0x22);
            data.set_creature_id(0x11);
            data.set_direction(CREATURE_DIRECTION_NORTH);
            data.set_unpassable(true);
        } },
    { "a change on a field", "6B 6400 6400 07 01 B90B 09",
        [](GameserverMessage& m) {
            auto& change = expectPayload<GameserverMessageChangeOnMap>(m, GAMESERVER_MESSAGE_TYPE_CHANGEONMAP);
            setCoordinate(*change.mutable_position(), 100, 100, 7);
            change.set_stack_position(1);
            change.mutable_object()->set_type_id(CumulativeType);
            change.mutable_object()->MutableExtension(cumulative_object)->set_count(9);
        } },
    { "a deletion of a creature", "6C FFFF 0A000010",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageDeleteOnMap>(m, GAMESERVER_MESSAGE_TYPE_DELETEONMAP)
                .set_creature_id(0x1000000A);
        } },
    { "a deletion on a field", "6C 6400 6400 07 03",
        [](GameserverMessage& m) {
            auto& position = *expectPayload<GameserverMessageDeleteOnMap>(m, GAMESERVER_MESSAGE_TYPE_DELETEONMAP)
                                  .mutable_object_position();
            setCoordinate(*position.mutable_coordinate(), 100, 100, 7);
            position.set_stack_position(3);
        } },
    { "a move of a creature named by its id", "6D FFFF 0A000010 6500 6400 07",
        [](GameserverMessage& m) {
            auto& move = expectPayload<GameserverMessageMoveCreature>(m, GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
            move.set_creature_id(0x1000000A);
            setCoordinate(*move.mutable_to_position(), 101, 100, 7);
        } },
    { "a move from a field", CreatureMove,
        [](GameserverMessage& m) {
            auto& move = expectPayload<GameserverMessageMoveCreature>(m, GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
            setCoordinate(*move.mutable_from_position(), 100, 100, 7);
            move.set_stack_position(2);
            setCoordinate(*move.mutable_to_position(), 101, 100, 7);
        } },
    { "a new creature: its name ends at NUL, its outfit is none",
        "03 00000000 0B000010 01 0300 410042 50 01 0000 0000 8100 00000000 00 00 6400 00 00 00 03 01 02 10 01 00",
        [](GameserverMessage& m) {
            auto& creature = *expectPayload<GameserverMessageCreatureData>(m, GAMESERVER_MESSAGE_TYPE_CREATUREDATA)
                                  .mutable_creature();
            creature.set_creature_id(0x1000000B);
            creature.set_creature_type(CREATURE_TYPE_MONSTER);
            creature.set_name("A");
            creature.set_health_percent(80);
            creature.set_direction(CREATURE_DIRECTION_EAST);
            creature.mutable_outfit()->set_outfit_id(0);
            creature.mutable_mount()->set_outfit_id(129);
            creature.set_light_intensity(0);
            creature.set_light_color(0);
            creature.set_speed(100);
            creature.set_other_icons_included(true);
            creature.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
            creature.set_party_flag(PARTY_FLAG_NONE);
            creature.set_guild_flag(GUILD_FLAG_WAR_NEUTRAL);
            creature.set_npc_speech_flag(NPC_SPEECH_FLAG_TRADER);
            creature.set_mark_color(16);
            creature.set_inspection_state(1);
            creature.set_unpassable(false);
        } },
    { "a new summon replacing another creature, with its master",
        "03 0C000010 0D000010 03 0E000010 0000 64 00 0000 0100 0000 00 00 0000 00 00 00 00 03 0E000010 00 00 00 00",
        [](GameserverMessage& m) {
            auto& creature = *expectPayload<GameserverMessageCreatureData>(m, GAMESERVER_MESSAGE_TYPE_CREATUREDATA)
                                  .mutable_creature();
            creature.set_replaced_creature_id(0x1000000C);
            creature.set_creature_id(0x1000000D);
            creature.set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
            creature.set_summoner_id(0x1000000E);
            creature.set_name("");
            creature.set_health_percent(100);
            creature.set_direction(CREATURE_DIRECTION_NORTH);
            creature.mutable_outfit()->set_object_type_id(1);
            creature.mutable_mount();
            creature.set_light_intensity(0);
            creature.set_light_color(0);
            creature.set_speed(0);
            creature.set_other_icons_included(true);
            creature.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
            creature.set_party_flag(PARTY_FLAG_NONE);
            creature.set_guild_flag(GUILD_FLAG_NONE);
            creature.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
            creature.set_mark_color(0);
            creature.set_inspection_state(0);
            creature.set_unpassable(false);
        } },
    { "an update of nothing the client knows is id and kind only", "8B 0A000010 05",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE);
        } },
    { "an update with the creature again", "8B 0A000010 00 6300 0C000010 01 00",
        [](GameserverMessage& m) {
            auto& creature = *expectPayload<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                                  .mutable_creature();
            creature.set_replaced_creature_id(0x1000000C);
            creature.set_creature_id(0x1000000C);
            creature.set_direction(CREATURE_DIRECTION_EAST);
            creature.set_unpassable(false);
        } },
    { "an update without a creature marker", "8B 0A000010 00 0100",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                .mutable_creature()
                ->set_creature_id(0x1000000A);
        } },
    { "an update of the mana", "8B 0A000010 0B 32",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                .set_mana_percent(50);
        } },
    { "an update of the shared experience", "8B 0A000010 0C 01",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                .set_in_shared_experience_range(true);
        } },
    { "an update of the vocation of a promoted player", "8B 0A000010 0D 0C",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                .set_vocation(static_cast<EVocation>(2));
        } },
    { "an update of the icons; an icon of a third category is neither kind",
        "8B 0A000010 0E 03 01000500 03010600 04020700",
        [](GameserverMessage& m) {
            auto& creature
                = expectUpdate<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE);
            creature.set_other_icons_included(true);
            auto& player = *creature.add_other_icons();
            player.set_player_icon(static_cast<EPlayerIcon>(1));
            player.set_count(5);
            auto& monster = *creature.add_other_icons();
            monster.set_creature_icon(static_cast<ECreatureIcon>(3));
            monster.set_count(6);
            creature.add_other_icons()->set_count(7);
        } },
    { "health", CreatureHealth,
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureHealth>(m, GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH)
                .set_health_percent(50);
        } },
    { "light", "8D 0A000010 03 D7",
        [](GameserverMessage& m) {
            auto& creature = expectUpdate<GameserverMessageCreatureLight>(m, GAMESERVER_MESSAGE_TYPE_CREATURELIGHT);
            creature.set_light_intensity(3);
            creature.set_light_color(215);
        } },
    { "outfit without addons and a mount without colours", "8E 0A000010 8000 01020304 00 8100 00000000",
        [](GameserverMessage& m) {
            auto& creature
                = expectUpdate<GameserverMessageCreatureOutfit>(m, GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT);
            auto& outfit = *creature.mutable_outfit();
            outfit.set_outfit_id(128);
            outfit.mutable_colors()->set_head(1);
            outfit.mutable_colors()->set_torso(2);
            outfit.mutable_colors()->set_legs(3);
            outfit.mutable_colors()->set_detail(4);
            creature.mutable_mount()->set_outfit_id(129);
        } },
    { "speed", CreatureSpeed,
        [](GameserverMessage& m) {
            auto& speed = expectPayload<GameserverMessageCreatureSpeed>(m, GAMESERVER_MESSAGE_TYPE_CREATURESPEED);
            updatedCreature(*speed.mutable_creature()).set_speed(220);
            speed.set_base_speed(200);
        } },
    { "skull", "90 0A000010 04",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureSkull>(m, GAMESERVER_MESSAGE_TYPE_CREATURESKULL)
                .set_player_killer_flag(PLAYER_KILLER_FLAG_PLAYERKILLER);
        } },
    { "party", "91 0A000010 05",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureParty>(m, GAMESERVER_MESSAGE_TYPE_CREATUREPARTY)
                .set_party_flag(PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
        } },
    { "passability", "92 0A000010 01",
        [](GameserverMessage& m) {
            expectUpdate<GameserverMessageCreatureUnpass>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUNPASS)
                .set_unpassable(true);
        } },
    { "marks", "93 0A000010 01 0F",
        [](GameserverMessage& m) {
            auto& marks = expectPayload<GameserverMessageCreatureMarks>(m, GAMESERVER_MESSAGE_TYPE_CREATUREMARKS);
            marks.set_creature_id(0x1000000A);
            marks.set_mark_type(1);
            marks.set_mark_color(15);
        } },
    { "a creature becomes a summon of a master", "95 0A000010 03 0B000010",
        [](GameserverMessage& m) {
            auto& type = expectPayload<GameserverMessageCreatureType>(m, GAMESERVER_MESSAGE_TYPE_CREATURETYPE);
            type.set_creature_id(0x1000000A);
            type.set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
            type.set_master_id(0x1000000B);
        } },
    { "a creature becomes an NPC", "95 0A000010 02",
        [](GameserverMessage& m) {
            auto& type = expectPayload<GameserverMessageCreatureType>(m, GAMESERVER_MESSAGE_TYPE_CREATURETYPE);
            type.set_creature_id(0x1000000A);
            type.set_creature_type(CREATURE_TYPE_NPC);
        } },
    { "snap back", "B5 02",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageSnapBack>(m, GAMESERVER_MESSAGE_TYPE_SNAPBACK)
                .set_direction(CREATURE_DIRECTION_SOUTH);
        } },
    { "stop", "BC",
        [](GameserverMessage& m) { expectPayload<GameserverMessageStop>(m, GAMESERVER_MESSAGE_TYPE_STOP); } },
});

TEST(WorldMessages, ChangesMovesAndCreaturesDecodeTheirBytesExactly)
{
    expectTranslations(changesMovesAndCreaturesDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable lightTimeAndEffectsDecodeTheirBytesExactlyRows({
    { "ambient light", "82 FA D7",
        [](GameserverMessage& m) {
            auto& light = expectPayload<GameserverMessageAmbientLight>(m, GAMESERVER_MESSAGE_TYPE_AMBIENTE);
            light.set_light_intensity(250);
            light.set_light_color(215);
        } },
    { "world time", "EF 0C 1E",
        [](GameserverMessage& m) {
            auto& time = expectPayload<GameserverMessageQuarnTime>(m, GAMESERVER_MESSAGE_TYPE_QUARNTIME);
            time.set_hour(12);
            time.set_minute(30);
        } },
    { "a delay holds for the next effect only, a row move, missiles both ways, sounds",
        GraphicalEffects,
        [](GameserverMessage& m) {
            auto& effects
                = expectPayload<GameserverMessageGraphicalEffects>(m, GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS);
            const auto graphical = [&](uint32_t type, uint32_t y, uint32_t delay) {
                auto& effect = *effects.add_effects();
                effect.set_type_id(type);
                auto& data = *effect.MutableExtension(graphical_effect_appearance_instance);
                setCoordinate(*data.mutable_coordinate(), 100, y, 7);
                data.set_delay(delay);
            };
            const auto missile = [&](uint32_t type, uint32_t fromX, uint32_t fromY, uint32_t toX, uint32_t toY) {
                auto& effect = *effects.add_effects();
                effect.set_type_id(type);
                auto& data = *effect.MutableExtension(missile_effect_appearance_instance);
                setCoordinate(*data.mutable_origin(), fromX, fromY, 7);
                setCoordinate(*data.mutable_target(), toX, toY, 7);
            };
            const auto sound = [&](uint32_t id, EMissileEffectKind kind, EEffectSource source) {
                auto& data = *effects.add_effects()->MutableExtension(sound_effect_appearance_instance);
                setCoordinate(*data.mutable_coordinate(), 100, 101, 7);
                data.set_sound_id(id);
                data.set_missile_effect_kind(kind);
                data.set_source(source);
            };
            graphical(10, 100, 500);
            graphical(11, 100, 0);
            missile(5, 100, 101, 99, 102);
            graphical(12, 101, 0);
            missile(6, 102, 101, 100, 101);
            sound(0x1234, NONE, OWN);
            sound(0x5678, ADDITIONAL_MISSILE_EFFECT, OTHER_CREATURE);
        } },
    { "removal of an effect", "84 6400 6400 07 0A",
        [](GameserverMessage& m) {
            auto& effect = *expectPayload<GameserverMessageRemoveGraphicalEffect>(
                m, GAMESERVER_MESSAGE_TYPE_REMOVEGRAPHICALEFFECT)
                                .mutable_effect();
            effect.set_type_id(10);
            setCoordinate(
                *effect.MutableExtension(graphical_effect_appearance_instance)->mutable_coordinate(), 100, 100, 7);
        } },
    { "an ambience stream", "85 00 3412",
        [](GameserverMessage& m) {
            auto& trigger = expectPayload<GameserverMessageSoundTrigger>(m, GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
            trigger.set_trigger_type(SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
            trigger.set_ambience_stream_id(0x1234);
        } },
    { "a music template", "85 01 3412",
        [](GameserverMessage& m) {
            auto& trigger = expectPayload<GameserverMessageSoundTrigger>(m, GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
            trigger.set_trigger_type(SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE);
            trigger.set_music_template_id(0x1234);
        } },
    { "a numeric sound", "85 02 3412",
        [](GameserverMessage& m) {
            auto& trigger = expectPayload<GameserverMessageSoundTrigger>(m, GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
            trigger.set_trigger_type(SOUND_TRIGGER_TYPE_NUMERIC_SOUND);
            trigger.set_numeric_sound_id(0x1234);
        } },
});

TEST(WorldMessages, LightTimeAndEffectsDecodeTheirBytesExactly)
{
    expectTranslations(lightTimeAndEffectsDecodeTheirBytesExactlyRows.cases);
}

TEST(WorldMessages, RefuseMalformedMaps)
{
    expectMalformed({
        { "a skip beyond one past the last field", "68 71FF",
            "GAMESERVER_MESSAGE_TYPE_LEFTROW (opcode 104): Skip fields exceeds the number of fields to read" },
        { "two zero entries in a field", "69 6400 6400 07 0000 0000 00FF",
            "GAMESERVER_MESSAGE_TYPE_FIELDDATA (opcode 105): field has more than one zero id appearance" },
        { "up from the highest floor", "BE",
            "GAMESERVER_MESSAGE_TYPE_TOPFLOOR (opcode 190): the map position lies on floor -1, off the floors 0 to 15",
            TWorldMapCoordinate(100, 100, 0) },
        { "down from the deepest floor", "BF",
            "GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR (opcode 191): the map position lies on floor 16, off the floors 0 "
            "to 15",
            TWorldMapCoordinate(100, 100, 15) },
        { "a full map below the deepest floor", "64 6400 6400 10",
            "GAMESERVER_MESSAGE_TYPE_FULLMAP (opcode 100): coordinate 100,100 lies on floor 16, off the floors 0 to "
            "15" },
        { "a move to below the deepest floor", "6D FFFF 0A000010 6500 6400 FF",
            "GAMESERVER_MESSAGE_TYPE_MOVECREATURE (opcode 109): coordinate 101,100 lies on floor 255, off the floors "
            "0 to 15" },
        { "more icons than bytes", "8B 0A000010 0E FF 01000500",
            "GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE (opcode 139): 255 entries of at least 4 bytes do not fit in the 4 "
            "bytes left" },
        { "a graphical effects stream without its end", "83 6400 6400 07 030A",
            "GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS (opcode 131): not enough bytes (1) available at position 8" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
