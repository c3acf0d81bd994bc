/*
 * Turns the map, creature and effect messages from their wire form into protobuf payloads. A
 * reader here gets the translator and a typed payload, draws the fields from the translator's
 * device reader and stores them; worldMessageReaders pairs the message types with these functions.
 * The reads advance one shared stream, so the order of statements is the layout of the message,
 * and a read added, dropped or swapped shifts the meaning of what follows. The translator's map
 * position is the other shared state: the full map sets it, and the scrolling and floor messages
 * move it and take their volume from the result.
 */
#include "protocol/WorldMessageReaders.h"

#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "shared/MapWindowVolumes.h"

namespace quarn::protocol {

using namespace protobuf::protocol;
using worldmap::TWorldMapCoordinate;

namespace {

    // A u16 of 0xFFFF where a position's x would stand names a creature by its id instead.
    constexpr uint16_t CreatureIdFollows = 0xFFFF;
    // Graphical effects lie on a grid of this width, anchored at the message's coordinate.
    constexpr int32_t EffectGridWidth = 18;

    // The payload's fields are unsigned while coordinates are built from int32_t, hence the casts.
    // A negative value wraps instead of failing: an x of -1 is stored as 4294967295.
    void setCoordinate(Coordinate& coordinate, const TWorldMapCoordinate& position)
    {
        coordinate.set_x(static_cast<uint32_t>(position.x));
        coordinate.set_y(static_cast<uint32_t>(position.y));
        coordinate.set_z(static_cast<uint32_t>(position.z));
    }

    void readFullMap(TProtobufServerMessageTranslator& translator, GameserverMessageFullMap& payload)
    {
        // The centre becomes the translator's map position because the later scrolling and floor
        // messages bring no coordinate and work from the stored one. The volume is taken from the
        // same centre, so position and fields describe one place.
        const TWorldMapCoordinate centre = translator.readMapCoordinate();
        translator.setMapPosition(centre);
        setCoordinate(*payload.mutable_position(), centre);
        translator.readMapArea(*payload.mutable_map_area(), worldmap::getFullMapVolume(centre));
    }

    // The scrolling and floor messages move the map position first and then bring the fields
    // that came into view.
    template <typename Payload, int32_t dx, int32_t dy, int32_t dz,
        worldmap::TWorldMapCuboid (*volumeOf)(const TWorldMapCoordinate&)>
    void readMapMove(TProtobufServerMessageTranslator& translator, Payload& payload)
    {
        // No position is read from the message, so the template's offset is the only source of the
        // new one. For the top row dy is -1: a map position of (100, 100, 7) becomes (100, 99, 7),
        // and the volume is computed from y 99. Asking for the volume before the move would file
        // the incoming fields under the old place.
        translator.moveMapPosition(dx, dy, dz);
        translator.readMapArea(*payload.mutable_map_area(), volumeOf(translator.getMapPosition()));
    }

    void readFieldData(TProtobufServerMessageTranslator& translator, GameserverMessageFieldData& payload)
    {
        // A single field brings its own coordinate and is read as a box of 1 by 1 by 1 there. The
        // map position stays as it was, unlike in readFullMap.
        const TWorldMapCoordinate field = translator.readMapCoordinate();
        setCoordinate(*payload.mutable_position(), field);
        translator.readMapArea(
            *payload.mutable_map_area(), worldmap::TWorldMapCuboid(field, worldmap::TWorldMapExtent(1, 1, 1)));
    }

    void readCreateOnMap(TProtobufServerMessageTranslator& translator, GameserverMessageCreateOnMap& payload)
    {
        // The coordinate is read whole here, with no test for CreatureIdFollows: a new object is
        // placed by position and stack position, never by a creature id.
        translator.readMapCoordinate(*payload.mutable_position());
        payload.set_stack_position(translator.deviceReader().readUInt8());
        translator.readAppearanceInstance(*payload.mutable_object());
    }

    void readChangeOnMap(TProtobufServerMessageTranslator& translator, GameserverMessageChangeOnMap& payload)
    {
        auto& reader = translator.deviceReader();
        // These two bytes are either the marker or already the x of a position. They can't be read
        // again, so the position branch hands them to readMapCoordinate, which then needs only the
        // rest. A first value of 100 means x is 100; 65535 means a four-byte creature id comes
        // next, and neither position nor stack position is set.
        const uint16_t first = reader.readUInt16();
        if (first == CreatureIdFollows) {
            const uint32_t creatureId = reader.readUInt32();
            translator.readAppearanceInstance(*payload.mutable_object());
            // The id stands before the object in the message but is stored after it, so that it
            // holds whatever readAppearanceInstance has put into the creature data.
            payload.mutable_object()->MutableExtension(creature_data)->set_creature_id(creatureId);
        } else {
            translator.readMapCoordinate(*payload.mutable_position(), first);
            payload.set_stack_position(reader.readUInt8());
            translator.readAppearanceInstance(*payload.mutable_object());
        }
    }

    void readDeleteOnMap(TProtobufServerMessageTranslator& translator, GameserverMessageDeleteOnMap& payload)
    {
        auto& reader = translator.deviceReader();
        // Same choice as in readChangeOnMap, but nothing follows the reference: the payload ends
        // up with either a creature id or an object position, and the one not set tells the
        // consumer which form was sent.
        const uint16_t first = reader.readUInt16();
        if (first == CreatureIdFollows) {
            payload.set_creature_id(reader.readUInt32());
        } else {
            auto& position = *payload.mutable_object_position();
            translator.readMapCoordinate(*position.mutable_coordinate(), first);
            position.set_stack_position(reader.readUInt8());
        }
    }

    void readMoveCreature(TProtobufServerMessageTranslator& translator, GameserverMessageMoveCreature& payload)
    {
        auto& reader = translator.deviceReader();
        // Only the origin has two forms. With the marker the creature is named by id and
        // from_position stays unset; otherwise it is found by its old position and stack position.
        const uint16_t first = reader.readUInt16();
        if (first == CreatureIdFollows) {
            payload.set_creature_id(reader.readUInt32());
        } else {
            translator.readMapCoordinate(*payload.mutable_from_position(), first);
            payload.set_stack_position(reader.readUInt8());
        }
        // The destination is a full coordinate in both forms, so it is read after the branches and
        // without the marker test.
        translator.readMapCoordinate(*payload.mutable_to_position());
    }

    // As no marker is read, 97 is passed in its place; it is one of the three values, 97 to 99,
    // that readCreatureUpdate accepts from the wire for the same function.
    void readCreatureDataMessage(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureData& payload)
    {
        // The message is the data of a new creature without the marker in front.
        translator.readCreatureData(*payload.mutable_creature(), 97);
    }

    // Every partial creature update starts with the creature's id.
    template <typename Payload> CreatureData& readUpdatedCreature(TProtobufServerMessageTranslator& translator, Payload& payload)
    {
        // Must run before any other read of the message, as it consumes the four id bytes. Both
        // ids get the same value, which says that the update concerns an existing creature and
        // replaces no other. The returned reference points into the payload, so what callers set
        // on it needs no copying back.
        CreatureData& creature = *payload.mutable_creature();
        const uint32_t id = translator.deviceReader().readUInt32();
        creature.set_replaced_creature_id(id);
        creature.set_creature_id(id);
        return creature;
    }

    void readCreatureUpdate(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureUpdate& payload)
    {
        auto& reader = translator.deviceReader();
        CreatureData& creature = readUpdatedCreature(translator, payload);
        // The byte after the id selects what the update carries, and the cases differ in how much
        // they read. An unlisted value reads nothing more and leaves the creature with just its
        // two ids.
        switch (reader.readUInt8()) {
        case 0: {
            // Kind 0 brings a whole creature record, so the replaced id that readUpdatedCreature
            // filled in is dropped. This comes before readCreatureData because clearing afterwards
            // would also wipe a value set by that call.
            creature.clear_replaced_creature_id();
            const uint16_t marker = reader.readUInt16();
            // Any other marker ends the reading here, and the creature keeps only the id from the
            // front of the message.
            if (marker >= 97 && marker <= 99)
                translator.readCreatureData(creature, marker);
            break;
        }
        case 11:
            creature.set_mana_percent(reader.readUInt8());
            break;
        case 12:
            creature.set_in_shared_experience_range(reader.readBool());
            break;
        case 13:
            // Only the last decimal digit of the byte counts: 4 and 14 both give vocation 4.
            creature.set_vocation(protocolEnumAsRead<EVocation>(reader.readUInt8() % 10));
            break;
        case 14:
            translator.readCreatureIcons(creature);
            break;
        default:
            break;
        }
    }

    void readCreatureHealth(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureHealth& payload)
    {
        // The id has to be read before the percent byte though both reads stand in one expression.
        // C++17 guarantees this, evaluating the object of a member call before its arguments;
        // under older rules the order would be open. The skull, party and unpass readers depend on
        // it too.
        readUpdatedCreature(translator, payload).set_health_percent(translator.deviceReader().readUInt8());
    }

    void readCreatureLight(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureLight& payload)
    {
        CreatureData& creature = readUpdatedCreature(translator, payload);
        creature.set_light_intensity(translator.deviceReader().readUInt8());
        creature.set_light_color(translator.deviceReader().readUInt8());
    }

    void readCreatureOutfit(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureOutfit& payload)
    {
        CreatureData& creature = readUpdatedCreature(translator, payload);
        // The outfit comes first and the mount second, both through readOutfit but with different
        // flags. The flags belong to the message layout and can't be exchanged between the two
        // calls.
        translator.readOutfit(*creature.mutable_outfit(), true, true, true);
        translator.readOutfit(*creature.mutable_mount(), true);
    }

    void readCreatureSpeed(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureSpeed& payload)
    {
        CreatureData& creature = readUpdatedCreature(translator, payload);
        // The base speed is stored on the message itself and the current speed on the creature.
        // Both are u16 values in a row, so swapping the lines would go unnoticed by the reader and
        // mix up the two.
        payload.set_base_speed(translator.deviceReader().readUInt16());
        creature.set_speed(translator.deviceReader().readUInt16());
    }

    void readCreatureSkull(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureSkull& payload)
    {
        readUpdatedCreature(translator, payload)
            .set_player_killer_flag(protocolEnumAsRead<EPlayerKillerFlag>(translator.deviceReader().readUInt8()));
    }

    void readCreatureParty(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureParty& payload)
    {
        readUpdatedCreature(translator, payload)
            .set_party_flag(protocolEnumAsRead<EPartyFlag>(translator.deviceReader().readUInt8()));
    }

    void readCreatureUnpass(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureUnpass& payload)
    {
        readUpdatedCreature(translator, payload).set_unpassable(translator.deviceReader().readBool());
    }

    void readCreatureMarks(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureMarks& payload)
    {
        auto& reader = translator.deviceReader();
        // The id goes on the payload itself, as this message has no CreatureData;
        // readUpdatedCreature therefore can't be used here.
        payload.set_creature_id(reader.readUInt32());
        payload.set_mark_type(reader.readUInt8());
        payload.set_mark_color(reader.readUInt8());
    }

    void readCreatureType(TProtobufServerMessageTranslator& translator, GameserverMessageCreatureType& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_creature_id(reader.readUInt32());
        // Only a summon names its master: after any other byte the message ends.
        const uint8_t type = reader.readUInt8();
        // The test below uses the raw byte, not the stored enum, so it holds whatever
        // protocolEnumAsRead makes of an undeclared value. Type 3 reads four more bytes, type 0
        // none.
        payload.set_creature_type(protocolEnumAsRead<ECreatureType>(type));
        if (type == SummonCreatureType)
            payload.set_master_id(reader.readUInt32());
    }

    void readSnapBack(TProtobufServerMessageTranslator& translator, GameserverMessageSnapBack& payload)
    {
        payload.set_direction(protocolEnumAsRead<ECreatureDirection>(translator.deviceReader().readUInt8()));
    }

    void readAmbientLight(TProtobufServerMessageTranslator& translator, GameserverMessageAmbientLight& payload)
    {
        payload.set_light_intensity(translator.deviceReader().readUInt8());
        payload.set_light_color(translator.deviceReader().readUInt8());
    }

    void readQuarnTime(TProtobufServerMessageTranslator& translator, GameserverMessageQuarnTime& payload)
    {
        payload.set_hour(translator.deviceReader().readUInt8());
        payload.set_minute(translator.deviceReader().readUInt8());
    }

    // A small command stream: moves along an 18-wide grid from the anchor, a delay for the
    // next graphical effect, and the effects, missiles and sounds at the current place.
    void readGraphicalEffects(TProtobufServerMessageTranslator& translator, GameserverMessageGraphicalEffects& payload)
    {
        auto& reader = translator.deviceReader();
        // The anchor stays fixed for the whole message while place moves. Before the first move
        // command the two are equal, so effects may come at once.
        const TWorldMapCoordinate anchor = translator.readMapCoordinate();
        TWorldMapCoordinate place = anchor;
        int64_t index = 0;
        uint32_t delay = 0;
        // Command 0 ends the stream; if it comes first, the payload has no effects.
        for (uint8_t command = reader.readUInt8(); command != 0; command = reader.readUInt8()) {
            switch (command) {
            case 1:
                // Steps add up over the message and count from the anchor, row by row. Two moves
                // of 10 give index 20, which is 20 % 18 = 2 to the right and 20 / 18 = 1 down. One
                // byte reaches at most 255, so a longer way takes several moves. The floor is
                // always the anchor's.
                index += reader.readUInt8();
                place = TWorldMapCoordinate(static_cast<int32_t>(anchor.x + index % EffectGridWidth),
                    static_cast<int32_t>(anchor.y + index / EffectGridWidth), anchor.z);
                break;
            case 2:
                delay = reader.readUInt16();
                break;
            case 3: {
                auto& effect = *payload.add_effects();
                effect.set_type_id(reader.readUInt8());
                auto& graphical = *effect.MutableExtension(graphical_effect_appearance_instance);
                setCoordinate(*graphical.mutable_coordinate(), place);
                graphical.set_delay(delay);
                // A delay holds for one effect only; without this reset it would carry over to the
                // next graphical effect that has no delay command of its own.
                delay = 0;
                break;
            }
            case 4:
            case 5: {
                auto& effect = *payload.add_effects();
                effect.set_type_id(reader.readUInt8());
                const int8_t dx = reader.readInt8();
                const int8_t dy = reader.readInt8();
                // The offsets are signed bytes relative to the current place, which itself does
                // not move. From (100, 100) with dx -3 and dy 2 the other end is (97, 102):
                // command 4 flies from (100, 100) to (97, 102), command 5 back.
                const TWorldMapCoordinate other(place.x + dx, place.y + dy, place.z);
                auto& missile = *effect.MutableExtension(missile_effect_appearance_instance);
                // Command 5 is the same missile flying the other way.
                setCoordinate(*missile.mutable_origin(), command == 4 ? place : other);
                setCoordinate(*missile.mutable_target(), command == 4 ? other : place);
                // A missile has no delay field set here, yet it uses up a pending delay; sounds
                // leave it pending.
                delay = 0;
                break;
            }
            case 6:
            case 7: {
                // Command 6 has one byte before the sound id, the source. Command 7 has two, the
                // missile effect kind and then the source, so the first byte changes its meaning
                // with the command. The bytes are read into locals first, which fixes their order
                // independently of the setters.
                const uint8_t first = reader.readUInt8();
                const uint8_t second = command == 7 ? reader.readUInt8() : 0;
                const uint16_t soundId = reader.readUInt16();
                auto& sound = *payload.add_effects()->MutableExtension(sound_effect_appearance_instance);
                setCoordinate(*sound.mutable_coordinate(), place);
                sound.set_sound_id(soundId);
                sound.set_missile_effect_kind(protocolEnumAsRead<EMissileEffectKind>(command == 7 ? first : 0));
                sound.set_source(protocolEnumAsRead<EEffectSource>(command == 7 ? second : first));
                break;
            }
            default:
                break;
            }
        }
    }

    void readRemoveGraphicalEffect(
        TProtobufServerMessageTranslator& translator, GameserverMessageRemoveGraphicalEffect& payload)
    {
        // Filled in the same shape as command 3 of readGraphicalEffects, with the coordinate in
        // the extension and the type on the effect, but here the coordinate comes first on the
        // wire and is absolute.
        auto& effect = *payload.mutable_effect();
        translator.readMapCoordinate(
            *effect.MutableExtension(graphical_effect_appearance_instance)->mutable_coordinate());
        effect.set_type_id(translator.deviceReader().readUInt8());
    }

    void readSoundTrigger(TProtobufServerMessageTranslator& translator, GameserverMessageSoundTrigger& payload)
    {
        auto& reader = translator.deviceReader();
        // Each kind names the one sound id that follows it; a kind the protocol does not declare names none, and
        // the message ends with it.
        const uint8_t kind = reader.readUInt8();
        // The raw byte is kept for the tests below, so the choice of the following id does not
        // depend on the converted enum.
        payload.set_trigger_type(protocolEnumAsRead<ESoundTriggerType>(kind));
        if (kind == SOUND_TRIGGER_TYPE_AMBIENCE_STREAM)
            payload.set_ambience_stream_id(reader.readUInt16());
        else if (kind == SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE)
            payload.set_music_template_id(reader.readUInt16());
        else if (kind == SOUND_TRIGGER_TYPE_NUMERIC_SOUND)
            payload.set_numeric_sound_id(reader.readUInt16());
    }

} // namespace

std::vector<TServerMessageReader> worldMessageReaders()
{
    using worldmap::getBottomFloorVolume;
    using worldmap::getBottomRowVolume;
    using worldmap::getLeftColumnVolume;
    using worldmap::getRightColumnVolume;
    using worldmap::getTopFloorVolume;
    using worldmap::getTopRowVolume;
    // The payload type stands twice in the map move entries and must agree in both. The volume
    // function has to match the offset: the right column moves x by 1 and reads the column on that
    // side. The floor changes also shift x and y, in opposite ways: from (100, 100, 7) the top
    // floor message leads to (101, 101, 6), and the bottom floor message leads from there back to
    // (100, 100, 7).
    return {
        { GAMESERVER_MESSAGE_TYPE_CREATUREDATA, readPayload<GameserverMessageCreatureData, readCreatureDataMessage> },
        { GAMESERVER_MESSAGE_TYPE_FULLMAP, readPayload<GameserverMessageFullMap, readFullMap> },
        { GAMESERVER_MESSAGE_TYPE_TOPROW,
            readPayload<GameserverMessageTopRow, readMapMove<GameserverMessageTopRow, 0, -1, 0, getTopRowVolume>> },
        { GAMESERVER_MESSAGE_TYPE_RIGHTROW,
            readPayload<GameserverMessageRightColumn,
                readMapMove<GameserverMessageRightColumn, 1, 0, 0, getRightColumnVolume>> },
        { GAMESERVER_MESSAGE_TYPE_BOTTOMROW,
            readPayload<GameserverMessageBottomRow,
                readMapMove<GameserverMessageBottomRow, 0, 1, 0, getBottomRowVolume>> },
        { GAMESERVER_MESSAGE_TYPE_LEFTROW,
            readPayload<GameserverMessageLeftColumn,
                readMapMove<GameserverMessageLeftColumn, -1, 0, 0, getLeftColumnVolume>> },
        { GAMESERVER_MESSAGE_TYPE_TOPFLOOR,
            readPayload<GameserverMessageTopFloor, readMapMove<GameserverMessageTopFloor, 1, 1, -1, getTopFloorVolume>> },
        { GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR,
            readPayload<GameserverMessageBottomFloor,
                readMapMove<GameserverMessageBottomFloor, -1, -1, 1, getBottomFloorVolume>> },
        { GAMESERVER_MESSAGE_TYPE_FIELDDATA, readPayload<GameserverMessageFieldData, readFieldData> },
        { GAMESERVER_MESSAGE_TYPE_CREATEONMAP, readPayload<GameserverMessageCreateOnMap, readCreateOnMap> },
        { GAMESERVER_MESSAGE_TYPE_CHANGEONMAP, readPayload<GameserverMessageChangeOnMap, readChangeOnMap> },
        { GAMESERVER_MESSAGE_TYPE_DELETEONMAP, readPayload<GameserverMessageDeleteOnMap, readDeleteOnMap> },
        { GAMESERVER_MESSAGE_TYPE_MOVECREATURE, readPayload<GameserverMessageMoveCreature, readMoveCreature> },
        { GAMESERVER_MESSAGE_TYPE_AMBIENTE, readPayload<GameserverMessageAmbientLight, readAmbientLight> },
        { GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS,
            readPayload<GameserverMessageGraphicalEffects, readGraphicalEffects> },
        { GAMESERVER_MESSAGE_TYPE_REMOVEGRAPHICALEFFECT,
            readPayload<GameserverMessageRemoveGraphicalEffect, readRemoveGraphicalEffect> },
        { GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER, readPayload<GameserverMessageSoundTrigger, readSoundTrigger> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE, readPayload<GameserverMessageCreatureUpdate, readCreatureUpdate> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH, readPayload<GameserverMessageCreatureHealth, readCreatureHealth> },
        { GAMESERVER_MESSAGE_TYPE_CREATURELIGHT, readPayload<GameserverMessageCreatureLight, readCreatureLight> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT, readPayload<GameserverMessageCreatureOutfit, readCreatureOutfit> },
        { GAMESERVER_MESSAGE_TYPE_CREATURESPEED, readPayload<GameserverMessageCreatureSpeed, readCreatureSpeed> },
        { GAMESERVER_MESSAGE_TYPE_CREATURESKULL, readPayload<GameserverMessageCreatureSkull, readCreatureSkull> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREPARTY, readPayload<GameserverMessageCreatureParty, readCreatureParty> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREUNPASS, readPayload<GameserverMessageCreatureUnpass, readCreatureUnpass> },
        { GAMESERVER_MESSAGE_TYPE_CREATUREMARKS, readPayload<GameserverMessageCreatureMarks, readCreatureMarks> },
        { GAMESERVER_MESSAGE_TYPE_CREATURETYPE, readPayload<GameserverMessageCreatureType, readCreatureType> },
        { GAMESERVER_MESSAGE_TYPE_SNAPBACK, readPayload<GameserverMessageSnapBack, readSnapBack> },
        { GAMESERVER_MESSAGE_TYPE_STOP, readEmptyPayload<GameserverMessageStop> },
        { GAMESERVER_MESSAGE_TYPE_QUARNTIME, readPayload<GameserverMessageQuarnTime, readQuarnTime> },
    };
}

} // namespace quarn::protocol
