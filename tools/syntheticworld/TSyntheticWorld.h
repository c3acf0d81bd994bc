#pragma once
// A synthetic game server's view of a small world over the synthetic appearances: what lies
// on every field, where its creatures stand, and the messages it sends while the player walks
// (full maps, the rows, columns and floors that come into view, creature records and moves,
// marks, effects, missiles, light and time). Everything follows from the seed.

#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapCuboid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <variant>
#include <vector>

namespace quarn::syntheticworld {

class TSyntheticWorld {
public:
    struct TOptions {
        uint32_t seed = 1;
        // Things on a field of the ground floor or below, ground included (1 to 10).
        int objectsPerField = 4;
        // Creatures besides the player, placed on free fields of the player's floor.
        int creatureCount = 20;
        // Floors above the ground floor filled like the ground floor, but for an opening over the player's
        // starting field that keeps every floor in view: the heaviest picture, for load measurements.
        bool filledUpperFloors = false;
    };

    // What the server knows to lie at one stack position: an object type or a creature id.
    struct TStackEntry {
        uint32_t typeId = 0;
        uint32_t creatureId = 0;
    };

    // A walk of the player: one field north, east, south or west, or one floor up or down.
    enum class EWalk { North, East, South, West, Up, Down };

    // The messages of a walk, in the order the server sends them.
    using TWalkMessage = std::variant<protobuf::protocol::GameserverMessageMoveCreature,
        protobuf::protocol::GameserverMessageTopRow, protobuf::protocol::GameserverMessageRightColumn,
        protobuf::protocol::GameserverMessageBottomRow, protobuf::protocol::GameserverMessageLeftColumn,
        protobuf::protocol::GameserverMessageTopFloor, protobuf::protocol::GameserverMessageBottomFloor,
        protobuf::protocol::GameserverMessageFieldData>;

    // The player's own creature id.
    static constexpr uint32_t PlayerId = 0x10000001;
    static constexpr uint32_t GroundTypeId = 100;
    static constexpr uint32_t WallTypeId = 101;

    TSyntheticWorld(const worldmap::TWorldMapCoordinate& playerPosition, const TOptions& options);

    worldmap::TWorldMapCoordinate getPlayerPosition() const { return m_player; }
    std::vector<uint32_t> getCreatureIds() const;
    worldmap::TWorldMapCoordinate getCreaturePosition(uint32_t creatureId) const;
    // The stack the server holds for a field, bottom first; empty for a field without anything.
    std::vector<TStackEntry> getStack(const worldmap::TWorldMapCoordinate& coordinate);
    // The map window around the player, as the client keeps it.
    worldmap::TWorldMapCuboid getMapWindow() const;

    protobuf::protocol::GameserverMessageFullMap makeFullMap();
    // Moves the player: a step sends the player's move and then the row or column that came
    // into view; a floor change sends the player's move and the floors that came into view
    // (going down the floors first, as the target is not in view yet), then the column and row
    // that bring the window's centre back onto the player. A target field without ground gets
    // one first, sent as a single field when the client holds its place.
    std::vector<TWalkMessage> walk(EWalk walk);
    // A step of one creature to a free neighbouring field inside the map window, if it has one.
    std::optional<protobuf::protocol::GameserverMessageMoveCreature> moveCreature(uint32_t creatureId);
    protobuf::protocol::GameserverMessageCreatureMarks makeMark(uint32_t creatureId, bool permanent);
    // Field effects (every third one delayed), missiles between random fields of the window
    // and a sound with every second effect.
    protobuf::protocol::GameserverMessageGraphicalEffects makeEffects(int count);
    protobuf::protocol::GameserverMessageAmbientLight makeAmbientLight(uint8_t level, uint8_t colourIndex);
    protobuf::protocol::GameserverMessageQuarnTime makeTime(uint32_t hour, uint32_t minute);

private:
    struct TField {
        std::vector<protobuf::protocol::AppearanceInstance> objects;
        // Creature ids, in the order they stand; they lie between the ground and bottom objects
        // below and the other objects above.
        std::vector<uint32_t> creatures;
        size_t bottomCount = 0;
    };

    TField& field(const worldmap::TWorldMapCoordinate& coordinate);
    TField generateField(const worldmap::TWorldMapCoordinate& coordinate);
    bool inOpeningAboveStart(const worldmap::TWorldMapCoordinate& coordinate) const;
    protobuf::protocol::AppearanceInstance makeObject(uint32_t typeId, uint32_t variant) const;
    protobuf::protocol::CreatureData makeCreatureData(uint32_t creatureId);
    protobuf::protocol::MapArea makeArea(const worldmap::TWorldMapCuboid& volume, bool skyToGround);
    // Puts the creature on a field as the client does: behind the creatures already there,
    // pushing the topmost thing off a full stack.
    void place(uint32_t creatureId, const worldmap::TWorldMapCoordinate& coordinate);
    // Its stack position.
    uint8_t lift(uint32_t creatureId, const worldmap::TWorldMapCoordinate& coordinate);
    bool isFreeForCreature(const worldmap::TWorldMapCoordinate& coordinate);
    protobuf::protocol::GameserverMessageMoveCreature makeMove(
        const worldmap::TWorldMapCoordinate& from, uint8_t stackPosition, const worldmap::TWorldMapCoordinate& to);

    TOptions m_options;
    std::mt19937 m_random;
    worldmap::TWorldMapCoordinate m_player;
    const worldmap::TWorldMapCoordinate m_start;
    std::map<worldmap::TWorldMapCoordinate, TField> m_fields;
    std::map<uint32_t, worldmap::TWorldMapCoordinate> m_creatures;
    // Creatures whose full record the client has been sent.
    std::set<uint32_t> m_knownCreatures;
};

} // namespace quarn::syntheticworld
