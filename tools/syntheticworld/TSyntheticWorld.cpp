/*
 * Generates a map field by field from a hash of seed and coordinate, keeps it, and turns moves of
 * the player and the creatures into protocol messages. All access goes through field(), which
 * fills m_fields on demand; place() and lift() change the stored stacks and makeArea() writes them
 * out. m_player fixes the map window and m_knownCreatures decides which creature records are sent
 * in full, so the messages belong to one client, in the order they were made. Placement, creature
 * steps, marks and effects share m_random, so a run repeats only with the same sequence of calls.
 */
#include "syntheticworld/TSyntheticWorld.h"

#include "shared/MapAreaFieldOrder.h"
#include "shared/MapWindowVolumes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace quarn::syntheticworld {

namespace {
namespace protocol = quarn::protobuf::protocol;
using worldmap::TWorldMapCoordinate;

// Floor numbers grow downwards: a smaller z lies above the ground floor, a larger one underground.
constexpr int32_t groundFloor = 7;
// Bounds objectsPerField and is also the height beyond which place() drops an object.
constexpr size_t maximumStack = 10;
// Ids count up from here in order of placement, and makeCreatureData() subtracts this base to get
// an index.
constexpr uint32_t firstCreatureId = 0x40000001;
// Appearance type ids of creature records: a creature new to the client, and a known one.
constexpr uint32_t newCreatureTypeId = 98;
constexpr uint32_t knownCreatureTypeId = 99;

// Things that lie on fields above the ground and below the top of the stack.
constexpr std::array<uint32_t, 7> commonObjects { 103, 2921, 3031, 3300, 2854, 3051, 3052 };
constexpr std::array<uint32_t, 3> outfits { 21, 35, 128 };
constexpr std::array<const char*, 6> creatureNames { "moss crawler", "ember wisp", "dune strider", "glass heron",
    "vault keeper", "reed lurker" };
constexpr std::array<uint32_t, 3> effectTypes { 1, 2, 3 };
constexpr std::array<uint32_t, 2> missileTypes { 1, 2 };

// Eight neighbours, north first and clockwise.
constexpr std::array<std::array<int32_t, 2>, 8> neighbours { { { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 },
    { -1, 1 }, { -1, 0 }, { -1, -1 } } };

// Takes the coordinates in turn, so swapping x and y leads to another calculation. Unsigned
// overflow wraps by definition, which keeps the result the same on every platform.
uint32_t mix(uint32_t seed, const TWorldMapCoordinate& coordinate)
{
    uint64_t h = seed * 0x9E3779B97F4A7C15ull;
    for (const int32_t value : { coordinate.x, coordinate.y, coordinate.z }) {
        // Without the added constant, seed 0 at coordinate 0, 0, 0 would leave h at zero
        // throughout.
        h ^= static_cast<uint32_t>(value) + 0x9E3779B9u + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<uint32_t>(h);
}

protocol::Coordinate protocolCoordinate(const TWorldMapCoordinate& coordinate)
{
    protocol::Coordinate result;
    result.set_x(static_cast<uint32_t>(coordinate.x));
    result.set_y(static_cast<uint32_t>(coordinate.y));
    result.set_z(static_cast<uint32_t>(coordinate.z));
    return result;
}
} // namespace

TSyntheticWorld::TSyntheticWorld(const TWorldMapCoordinate& playerPosition, const TOptions& options)
    : m_options(options)
    , m_random(options.seed)
    , m_player(playerPosition)
    , m_start(playerPosition)
{
    // Checked before the first call of field(), because generateField() fills stacks up to this
    // number.
    if (m_options.objectsPerField < 1 || m_options.objectsPerField > int(maximumStack))
        throw std::invalid_argument("objectsPerField must lie between 1 and 10");
    // The hash can leave the starting field empty, but the player needs ground to stand on. It is
    // added before place(), so that the player is counted above it.
    auto& own = field(m_player);
    if (own.objects.empty()) {
        own.objects.push_back(makeObject(GroundTypeId, 0));
        own.bottomCount = 1;
    }
    place(PlayerId, m_player);
    const auto window = getMapWindow();
    // The window's corner is given for its top floor, and each floor further down starts one field
    // further left and up. With the top at floor 0 and the player on floor 7, x and y of the
    // corner both drop by 7.
    const int32_t shift = m_player.z - window.highestTopLeftCoordinate.z;
    std::uniform_int_distribution<int32_t> column(0, window.extent.x - 1);
    std::uniform_int_distribution<int32_t> row(0, window.extent.y - 1);
    uint32_t id = firstCreatureId;
    // A rejected field costs an attempt but no id, so the ids stay consecutive. On a crowded floor
    // the bound ends the loop, and fewer than creatureCount creatures exist.
    for (int placed = 0, attempts = 0; placed < m_options.creatureCount && attempts < 100000; ++attempts) {
        // Drawn one after the other: the order of a call's arguments is the compiler's choice.
        const int32_t y = row(m_random);
        const int32_t x = column(m_random);
        const TWorldMapCoordinate coordinate(
            window.highestTopLeftCoordinate.x - shift + x, window.highestTopLeftCoordinate.y - shift + y, m_player.z);
        if (!isFreeForCreature(coordinate))
            continue;
        place(id++, coordinate);
        ++placed;
    }
}

// The ids come in ascending order, as the map is sorted by id.
std::vector<uint32_t> TSyntheticWorld::getCreatureIds() const
{
    std::vector<uint32_t> ids;
    for (const auto& entry : m_creatures)
        if (entry.first != PlayerId)
            ids.push_back(entry.first);
    return ids;
}

// Throws std::out_of_range for an id that was never placed; PlayerId is valid too.
TWorldMapCoordinate TSyntheticWorld::getCreaturePosition(uint32_t creatureId) const
{
    return m_creatures.at(creatureId);
}

// Worked out from m_player on each call, so the window shifts as soon as walk() assigns the new
// position.
worldmap::TWorldMapCuboid TSyntheticWorld::getMapWindow() const
{
    return worldmap::getFullMapVolume(m_player);
}

// Uses the same order as makeArea(), so the index of a creature's entry is the stack position that
// lift() returns. Not const, because asking for a new field generates it.
std::vector<TSyntheticWorld::TStackEntry> TSyntheticWorld::getStack(const TWorldMapCoordinate& coordinate)
{
    const auto& content = field(coordinate);
    std::vector<TStackEntry> stack;
    for (size_t i = 0; i < content.bottomCount; ++i)
        stack.push_back({ content.objects[i].type_id(), 0 });
    for (const auto id : content.creatures)
        stack.push_back({ 0, id });
    for (size_t i = content.bottomCount; i < content.objects.size(); ++i)
        stack.push_back({ content.objects[i].type_id(), 0 });
    return stack;
}

// A field is generated once and then kept, so changes made by place(), lift() and walk() last.
// Inserting into a std::map leaves references to its other elements valid, so a caller may hold
// one field while another is created.
TSyntheticWorld::TField& TSyntheticWorld::field(const TWorldMapCoordinate& coordinate)
{
    auto found = m_fields.find(coordinate);
    if (found == m_fields.end())
        found = m_fields.emplace(coordinate, generateField(coordinate)).first;
    return found->second;
}

// Draws nothing from m_random, so the order in which fields are first seen does not change the map
// or the later random choices.
TSyntheticWorld::TField TSyntheticWorld::generateField(const TWorldMapCoordinate& coordinate)
{
    TField content;
    const uint32_t h = mix(m_options.seed, coordinate);
    // Above the ground floor only a few roofs; on and below it most fields are filled.
    const bool upperFloor = coordinate.z < groundFloor;
    const bool filledLikeGround = !upperFloor || m_options.filledUpperFloors;
    // On the ground floor h = 22 gives a filled field (22 % 13 is 9) that also gets a wall (22 %
    // 11 is 0), while h = 26 stays empty. On a sparse upper floor only multiples of 8 are filled.
    const bool filled = filledLikeGround ? h % 13 != 0 : h % 8 == 0;
    if (!filled || (m_options.filledUpperFloors && inOpeningAboveStart(coordinate)))
        return content;
    content.objects.push_back(makeObject(GroundTypeId, 0));
    if (!filledLikeGround) {
        content.bottomCount = 1;
        return content;
    }
    if (h % 11 == 0)
        content.objects.push_back(makeObject(WallTypeId, 0));
    // Ground and wall form the bottom part, and creatures stand directly above it. The wall counts
    // towards objectsPerField: with 4, a field with a wall gets two common objects, one without
    // gets three.
    content.bottomCount = content.objects.size();
    uint32_t pick = h;
    while (content.objects.size() < size_t(m_options.objectsPerField)) {
        // The low bits of such a sequence repeat after short cycles, so the type is chosen from
        // bit 8 upwards and the variant from the upper 16 bits.
        pick = pick * 1664525u + 1013904223u;
        content.objects.push_back(makeObject(commonObjects[(pick >> 8) % commonObjects.size()], pick >> 16));
    }
    return content;
}

bool TSyntheticWorld::inOpeningAboveStart(const TWorldMapCoordinate& coordinate) const
{
    // A floor above hides the ones below it when ground lies near the player, straight above or where that
    // floor is drawn over the player (one field further right and down per floor); keep both places free.
    const int32_t shift = m_start.z - coordinate.z;
    const auto near = [&](int32_t x, int32_t y) { return std::abs(coordinate.x - x) <= 1 && std::abs(coordinate.y - y) <= 1; };
    return shift > 0 && (near(m_start.x, m_start.y) || near(m_start.x + shift, m_start.y + shift));
}

// The variant sets the extra data of the types listed here; other types, such as ground and wall,
// carry their type id alone.
protocol::AppearanceInstance TSyntheticWorld::makeObject(uint32_t typeId, uint32_t variant) const
{
    protocol::AppearanceInstance object;
    object.set_type_id(typeId);
    switch (typeId) {
    case 3031:
        // The remainder runs from 0 to 99, so the count lies between 1 and 100.
        object.MutableExtension(protocol::cumulative_object)->set_count(1 + variant % 100);
        break;
    case 3300:
        object.MutableExtension(protocol::upgradeable_object)->set_tier(variant % 3);
        break;
    case 2854: {
        auto* container = object.MutableExtension(protocol::container_object);
        container->set_has_quick_loot_categories(variant % 2 == 0);
        // Clears the lowest bit: variant 5 gives mask 4, and variant 6 gives mask 6.
        container->set_quick_loot_category_mask(variant & 0xFFFEu);
        break;
    }
    case 3051:
        object.MutableExtension(protocol::wearout_object)->set_charges(variant % 50);
        break;
    case 3052:
        object.MutableExtension(protocol::expire_object)->set_remaining_seconds(60 + variant % 600);
        break;
    default:
        break;
    }
    return object;
}

// The first call for a creature returns the full record and marks it as known; later calls return
// only ids. Each result therefore has to be sent, or the client would miss the full record.
protocol::CreatureData TSyntheticWorld::makeCreatureData(uint32_t creatureId)
{
    protocol::CreatureData data;
    data.set_creature_id(creatureId);
    if (m_knownCreatures.count(creatureId) != 0) {
        data.set_replaced_creature_id(creatureId);
        return data;
    }
    m_knownCreatures.insert(creatureId);
    const bool player = creatureId == PlayerId;
    // The first creature has index 0, hence health 40 and speed 150. For the player the
    // subtraction wraps to 0xD0000000, which the remainders below bring into range.
    const uint32_t index = creatureId - firstCreatureId;
    data.set_replaced_creature_id(0);
    data.set_creature_type(player ? protocol::CREATURE_TYPE_PLAYER : protocol::CREATURE_TYPE_MONSTER);
    data.set_name(player ? "Tavi Orrenlow" : creatureNames[index % creatureNames.size()]);
    // Index 60 gives 100 and index 61 starts again at 40.
    data.set_health_percent(player ? 100 : 40 + index % 61);
    data.set_direction(static_cast<protocol::ECreatureDirection>(index % 4));
    auto* outfit = data.mutable_outfit();
    outfit->set_outfit_id(player ? 128 : outfits[index % outfits.size()]);
    outfit->mutable_colors()->set_head(index % 133);
    outfit->mutable_colors()->set_torso((index * 7) % 133);
    outfit->mutable_colors()->set_legs((index * 11) % 133);
    outfit->mutable_colors()->set_detail((index * 13) % 133);
    outfit->set_addons(index % 4);
    data.set_light_intensity(player ? 2 : 0);
    data.set_light_color(215);
    data.set_speed(player ? 220 : 150 + index % 100);
    data.set_mark_color(255);
    data.set_unpassable(true);
    data.set_mana_percent(100);
    return data;
}

// Writes the volume's fields in the order of getMapAreaFieldCoordinate(), which takes skyToGround.
// Fields not seen before are generated on the way, and creatures in the volume become known.
protocol::MapArea TSyntheticWorld::makeArea(const worldmap::TWorldMapCuboid& volume, bool skyToGround)
{
    protocol::MapArea area;
    auto* fields = area.mutable_field_data()->mutable_fields();
    const int64_t count = worldmap::getMapAreaFieldCount(volume);
    for (int64_t index = 0; index < count; ++index) {
        const auto coordinate = worldmap::getMapAreaFieldCoordinate(volume, index, skyToGround);
        const auto stack = getStack(coordinate);
        // A field without anything is skipped by the record before it; before the first
        // record an empty record stands for it.
        if (stack.empty() && fields->fields_size() > 0) {
            auto* previous = fields->mutable_fields(fields->fields_size() - 1);
            // For the fields empty, empty, filled, empty the result is two records: an empty one
            // with skip count 1 and the filled one with skip count 1.
            previous->set_skip_count(previous->skip_count() + 1);
            continue;
        }
        auto* record = fields->add_fields();
        const auto& content = field(coordinate);
        for (size_t i = 0; i < content.bottomCount; ++i)
            *record->add_objects() = content.objects[i];
        for (const auto id : content.creatures) {
            auto* creature = record->add_objects();
            // The type has to be chosen before makeCreatureData() runs, as that call makes the
            // creature known and a new one would be announced as known.
            creature->set_type_id(m_knownCreatures.count(id) ? knownCreatureTypeId : newCreatureTypeId);
            *creature->MutableExtension(protocol::creature_data) = makeCreatureData(id);
        }
        for (size_t i = content.bottomCount; i < content.objects.size(); ++i)
            *record->add_objects() = content.objects[i];
    }
    return area;
}

// Known creatures stay known, so a second full map carries short records for those already sent.
protocol::GameserverMessageFullMap TSyntheticWorld::makeFullMap()
{
    protocol::GameserverMessageFullMap message;
    *message.mutable_position() = protocolCoordinate(m_player);
    *message.mutable_map_area() = makeArea(getMapWindow(), m_player.z > groundFloor);
    return message;
}

void TSyntheticWorld::place(uint32_t creatureId, const TWorldMapCoordinate& coordinate)
{
    auto& content = field(coordinate);
    content.creatures.push_back(creatureId);
    // Ground with nine common objects makes ten; an arriving creature would be the eleventh, so
    // the last object goes, and it does not return when the creature leaves. Ground and walls are
    // never dropped, so a stack without other objects may grow past the limit.
    if (content.objects.size() + content.creatures.size() > maximumStack && content.objects.size() > content.bottomCount)
        content.objects.pop_back();
    m_creatures[creatureId] = coordinate;
}

// The creature must stand on this field, since erasing the end iterator is undefined. m_creatures
// keeps the old position until place() is called. The second creature on bare ground has stack
// position 1 + 1 = 2.
uint8_t TSyntheticWorld::lift(uint32_t creatureId, const TWorldMapCoordinate& coordinate)
{
    auto& content = field(coordinate);
    const auto found = std::find(content.creatures.begin(), content.creatures.end(), creatureId);
    const auto stackPosition = static_cast<uint8_t>(content.bottomCount + size_t(found - content.creatures.begin()));
    content.creatures.erase(found);
    return stackPosition;
}

// Free means that there is ground, no wall and no creature, the player included. Common objects do
// not block.
bool TSyntheticWorld::isFreeForCreature(const TWorldMapCoordinate& coordinate)
{
    const auto& content = field(coordinate);
    if (content.objects.empty() || !content.creatures.empty())
        return false;
    return std::none_of(content.objects.begin(), content.objects.end(),
        [](const protocol::AppearanceInstance& object) { return object.type_id() == WallTypeId; });
}

protocol::GameserverMessageMoveCreature TSyntheticWorld::makeMove(
    const TWorldMapCoordinate& from, uint8_t stackPosition, const TWorldMapCoordinate& to)
{
    protocol::GameserverMessageMoveCreature message;
    *message.mutable_from_position() = protocolCoordinate(from);
    message.set_stack_position(stackPosition);
    *message.mutable_to_position() = protocolCoordinate(to);
    return message;
}

// Changes the world at once and returns the messages that bring the client to the same state, so
// they have to be applied in full and in order.
std::vector<TSyntheticWorld::TWalkMessage> TSyntheticWorld::walk(EWalk walk)
{
    std::vector<TWalkMessage> messages;
    const auto ensureGround = [this, &messages](const TWorldMapCoordinate& to) {
        auto& target = field(to);
        if (!target.objects.empty())
            return;
        target.objects.push_back(makeObject(GroundTypeId, 0));
        target.bottomCount = 1;
        // Outside the window no message is needed here: the ground is already stored when the row,
        // column or floor with this field is written.
        if (!getMapWindow().containsWorldMapCoordinate(to))
            return;
        protocol::GameserverMessageFieldData single;
        *single.mutable_position() = protocolCoordinate(to);
        *single.mutable_map_area() = makeArea(worldmap::TWorldMapCuboid(to, worldmap::TWorldMapExtent(1, 1, 1)), false);
        messages.emplace_back(single);
    };
    // ensureGround() has to run before m_player changes, as it tests against the window the client
    // still has. The old position is copied because m_player is overwritten before the move
    // message is built.
    const auto movePlayer = [this, &ensureGround](const TWorldMapCoordinate& to) {
        ensureGround(to);
        const auto from = m_player;
        const uint8_t stackPosition = lift(PlayerId, from);
        place(PlayerId, to);
        m_player = to;
        return makeMove(from, stackPosition, to);
    };
    // Centres on floor 8 and deeper ask for the sky to ground order, as in makeFullMap().
    const auto area = [this](worldmap::TWorldMapCuboid (*volumeOf)(const TWorldMapCoordinate&),
                          const TWorldMapCoordinate& centre) { return makeArea(volumeOf(centre), centre.z > groundFloor); };
    // This is a reference, so after movePlayer() p already means the new position.
    const auto& p = m_player;
    switch (walk) {
    case EWalk::North: {
        // The argument is evaluated before emplace_back() starts, so a single field added by
        // ensureGround() comes ahead of the move. The row is then written around the new position;
        // the other three steps work alike.
        messages.emplace_back(movePlayer(TWorldMapCoordinate(p.x, p.y - 1, p.z)));
        protocol::GameserverMessageTopRow row;
        *row.mutable_map_area() = area(&worldmap::getTopRowVolume, m_player);
        messages.emplace_back(row);
        break;
    }
    case EWalk::East: {
        messages.emplace_back(movePlayer(TWorldMapCoordinate(p.x + 1, p.y, p.z)));
        protocol::GameserverMessageRightColumn column;
        *column.mutable_map_area() = area(&worldmap::getRightColumnVolume, m_player);
        messages.emplace_back(column);
        break;
    }
    case EWalk::South: {
        messages.emplace_back(movePlayer(TWorldMapCoordinate(p.x, p.y + 1, p.z)));
        protocol::GameserverMessageBottomRow row;
        *row.mutable_map_area() = area(&worldmap::getBottomRowVolume, m_player);
        messages.emplace_back(row);
        break;
    }
    case EWalk::West: {
        messages.emplace_back(movePlayer(TWorldMapCoordinate(p.x - 1, p.y, p.z)));
        protocol::GameserverMessageLeftColumn column;
        *column.mutable_map_area() = area(&worldmap::getLeftColumnVolume, m_player);
        messages.emplace_back(column);
        break;
    }
    case EWalk::Down: {
        // The floor below is not in view on the surface: it comes first.
        const TWorldMapCoordinate target(p.x, p.y, p.z + 1);
        // Done before the floors are written, so that they include the new ground. The call inside
        // movePlayer() then finds the ground and adds nothing.
        ensureGround(target);
        protocol::GameserverMessageBottomFloor floors;
        *floors.mutable_map_area() = area(&worldmap::getBottomFloorVolume, TWorldMapCoordinate(p.x - 1, p.y - 1, p.z + 1));
        messages.emplace_back(floors);
        messages.emplace_back(movePlayer(target));
        // From (100, 100, 7) the floors are centred on (99, 99, 8), this column on (100, 99, 8)
        // and the row on (100, 100, 8), so the centre returns to the player one axis at a time.
        protocol::GameserverMessageRightColumn column;
        *column.mutable_map_area() = area(&worldmap::getRightColumnVolume, TWorldMapCoordinate(p.x, p.y - 1, p.z));
        messages.emplace_back(column);
        protocol::GameserverMessageBottomRow row;
        *row.mutable_map_area() = area(&worldmap::getBottomRowVolume, m_player);
        messages.emplace_back(row);
        break;
    }
    case EWalk::Up: {
        // The floor above is still in view underground: the player moves first.
        const TWorldMapCoordinate target(p.x, p.y, p.z - 1);
        messages.emplace_back(movePlayer(target));
        // Mirrors the way down: from (100, 100, 8) the floors are centred on (101, 101, 7), the
        // column on (100, 101, 7) and the row on (100, 100, 7).
        protocol::GameserverMessageTopFloor floors;
        *floors.mutable_map_area() = area(&worldmap::getTopFloorVolume, TWorldMapCoordinate(p.x + 1, p.y + 1, p.z));
        messages.emplace_back(floors);
        protocol::GameserverMessageLeftColumn column;
        *column.mutable_map_area() = area(&worldmap::getLeftColumnVolume, TWorldMapCoordinate(p.x, p.y + 1, p.z));
        messages.emplace_back(column);
        protocol::GameserverMessageTopRow row;
        *row.mutable_map_area() = area(&worldmap::getTopRowVolume, m_player);
        messages.emplace_back(row);
        break;
    }
    }
    return messages;
}

// Throws std::out_of_range for an unknown id. Not meant for PlayerId, since m_player and with it
// the window would stay behind.
std::optional<protocol::GameserverMessageMoveCreature> TSyntheticWorld::moveCreature(uint32_t creatureId)
{
    const auto from = m_creatures.at(creatureId);
    const auto window = getMapWindow();
    if (!window.containsWorldMapCoordinate(from))
        return std::nullopt;
    // One direction is drawn per call and no other is tried, so an empty result does not mean that
    // the creature is shut in.
    const auto& step = neighbours[std::uniform_int_distribution<size_t>(0, neighbours.size() - 1)(m_random)];
    const TWorldMapCoordinate to(from.x + step[0], from.y + step[1], from.z);
    if (!window.containsWorldMapCoordinate(to) || !isFreeForCreature(to))
        return std::nullopt;
    const uint8_t stackPosition = lift(creatureId, from);
    place(creatureId, to);
    return makeMove(from, stackPosition, to);
}

protocol::GameserverMessageCreatureMarks TSyntheticWorld::makeMark(uint32_t creatureId, bool permanent)
{
    protocol::GameserverMessageCreatureMarks message;
    message.set_creature_id(creatureId);
    message.set_mark_type(permanent ? 2 : 1);
    // Draws from the shared generator, so an extra mark changes the creature steps and effects
    // that follow.
    message.set_mark_color(std::uniform_int_distribution<uint32_t>(0, 215)(m_random));
    return message;
}

// Even entries are field effects; odd ones are missiles from the player's field, with a sound in
// the same record. A count of 0 gives an empty message.
protocol::GameserverMessageGraphicalEffects TSyntheticWorld::makeEffects(int count)
{
    protocol::GameserverMessageGraphicalEffects message;
    const auto window = getMapWindow();
    const int32_t shift = m_player.z - window.highestTopLeftCoordinate.z;
    std::uniform_int_distribution<int32_t> column(0, window.extent.x - 1);
    std::uniform_int_distribution<int32_t> row(0, window.extent.y - 1);
    const auto randomField = [&] {
        const int32_t y = row(m_random);
        const int32_t x = column(m_random);
        return TWorldMapCoordinate(
            window.highestTopLeftCoordinate.x - shift + x, window.highestTopLeftCoordinate.y - shift + y, m_player.z);
    };
    for (int i = 0; i < count; ++i) {
        auto* record = message.add_effects();
        if (i % 2 == 0) {
            record->set_type_id(effectTypes[size_t(i / 2) % effectTypes.size()]);
            auto* effect = record->MutableExtension(protocol::graphical_effect_appearance_instance);
            *effect->mutable_coordinate() = protocolCoordinate(randomField());
            // Only even i get here, so the delay falls on 0, 6, 12 and so on: every third field
            // effect.
            effect->set_delay(i % 3 == 0 ? 100 : 0);
        } else {
            record->set_type_id(missileTypes[size_t(i / 2) % missileTypes.size()]);
            auto* missile = record->MutableExtension(protocol::missile_effect_appearance_instance);
            *missile->mutable_origin() = protocolCoordinate(m_player);
            *missile->mutable_target() = protocolCoordinate(randomField());
            auto* sound = record->MutableExtension(protocol::sound_effect_appearance_instance);
            *sound->mutable_coordinate() = protocolCoordinate(m_player);
            sound->set_sound_id(static_cast<uint32_t>(10 + i));
            // Entries 1, 5, 9 get NONE and entries 3, 7, 11 get MISSILE_HIT, in step with the two
            // missile types.
            sound->set_missile_effect_kind(i % 4 == 1 ? protocol::NONE : protocol::MISSILE_HIT);
            sound->set_source(protocol::OWN);
        }
    }
    return message;
}

protocol::GameserverMessageAmbientLight TSyntheticWorld::makeAmbientLight(uint8_t level, uint8_t colourIndex)
{
    protocol::GameserverMessageAmbientLight message;
    message.set_light_intensity(level);
    message.set_light_color(colourIndex);
    return message;
}

// Like makeAmbientLight(), leaves the world and the random sequence untouched, so it can be called
// between other messages without changing them.
protocol::GameserverMessageQuarnTime TSyntheticWorld::makeTime(uint32_t hour, uint32_t minute)
{
    protocol::GameserverMessageQuarnTime message;
    message.set_hour(hour);
    message.set_minute(minute);
    return message;
}

} // namespace quarn::syntheticworld
