/*
 * Keeps what lies and stands on each field and turns it into the bytes the client reads. Creatures
 * are held twice: m_creatures maps an id to its data and position, and the field at that position
 * lists the id, so adding, moving and removing change both together. Stack positions are not
 * stored but counted from a field's lists, with ground and bottom things first, then creatures,
 * then the other things; fieldBytes writes in the same order. Object types are looked up with
 * at(), so a thing of a type the description lacks throws.
 */
#include "TTestWorldMap.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::testworld {

using testsupport::peers::TPeerMessageBytes;
using testsupport::peers::TPeerPlayerCreature;

// Copies the described things into the map's own fields, so taking and putting things never
// changes the description. The description itself is kept by reference for its types and must
// outlive the map.
TTestWorldMap::TTestWorldMap(const TTestWorldDescription& description)
    : m_description(description)
{
    for (const auto& [at, things] : description.fields)
        m_fields[at].things = things;
}

// Expects an id that is not on the map yet, since m_creatures holds one position per id. A
// position without a field gets one, though without ground it is not walkable.
void TTestWorldMap::addCreature(const TPeerPlayerCreature& creature, const TTestWorldPosition& at)
{
    m_creatures[creature.id] = { creature, at };
    m_fields[at].creatures.append(creature.id);
}

// An unknown id is ignored. The field's list is cleared first because the position comes from the
// entry that is then erased.
void TTestWorldMap::removeCreature(uint32_t creatureId)
{
    const auto found = m_creatures.find(creatureId);
    if (found == m_creatures.end())
        return;
    m_fields[found->second.second].creatures.removeAll(creatureId);
    m_creatures.erase(found);
}

// The creature must be on the map, else at() throws. The target is not checked here; isWalkable
// answers whether a creature may step there.
uint8_t TTestWorldMap::moveCreature(uint32_t creatureId, const TTestWorldPosition& to)
{
    auto& [creature, at] = m_creatures.at(creatureId);
    // Has to be counted before the lists change, while the creature is still listed on the field
    // it leaves.
    const uint8_t stack = stackPosition(creatureId);
    if (to.y < at.y)
        creature.direction = 0;
    else if (to.y > at.y)
        creature.direction = 2;
    // Runs after the y test and overrides it, so a diagonal step faces sideways: from (100, 100)
    // to (101, 99) the direction is first 0, then 1.
    if (to.x > at.x)
        creature.direction = 1;
    else if (to.x < at.x)
        creature.direction = 3;
    m_fields[at].creatures.removeAll(creatureId);
    // `at` refers to the position inside m_creatures, so this assignment moves the creature's
    // entry; the old field must already have been cleared through it.
    at = to;
    m_fields[to].creatures.append(creatureId);
    return stack;
}

void TTestWorldMap::turnCreature(uint32_t creatureId, uint8_t direction)
{
    m_creatures.at(creatureId).first.direction = direction;
}

std::optional<TTestWorldPosition> TTestWorldMap::positionOf(uint32_t creatureId) const
{
    const auto found = m_creatures.find(creatureId);
    if (found == m_creatures.end())
        return std::nullopt;
    return found->second.second;
}

// The pointer stays valid until this creature is removed; other creatures coming and going do not
// disturb it.
const TPeerPlayerCreature* TTestWorldMap::creature(uint32_t creatureId) const
{
    const auto found = m_creatures.find(creatureId);
    return found == m_creatures.end() ? nullptr : &found->second.first;
}

// Compares names exactly, including case. If two creatures share a name, the lower id is returned,
// as the map is ordered by id.
std::optional<uint32_t> TTestWorldMap::creatureNamed(const QString& name) const
{
    for (const auto& [id, entry] : m_creatures)
        if (entry.first.name == name)
            return id;
    return std::nullopt;
}

bool TTestWorldMap::isBelowCreatures(const TThing& thing) const
{
    const EThingKind kind = m_description.types.at(thing.typeId).kind;
    return kind == EThingKind::Ground || kind == EThingKind::Bottom;
}

// Counts the things under the creatures and adds the creature's place in the field's list: with
// ground, one bottom thing and two creatures, the second creature is at 2 + 1 = 3.
uint8_t TTestWorldMap::stackPosition(uint32_t creatureId) const
{
    const TField& field = m_fields.at(m_creatures.at(creatureId).second);
    int below = 0;
    for (const TThing& thing : field.things)
        below += isBelowCreatures(thing) ? 1 : 0;
    return static_cast<uint8_t>(below + field.creatures.indexOf(creatureId));
}

// The reverse of the other stackPosition method: with two things below, position 3 gives index 1,
// the second creature.
std::optional<uint32_t> TTestWorldMap::creatureAt(const TTestWorldPosition& at, uint8_t stackPosition) const
{
    const auto found = m_fields.find(at);
    if (found == m_fields.end())
        return std::nullopt;
    const TField& field = found->second;
    const auto below = std::count_if(
        field.things.begin(), field.things.end(), [this](const TThing& thing) { return isBelowCreatures(thing); });
    const auto index = static_cast<int>(stackPosition - below);
    // A negative index means the position belongs to a thing under the creatures, one past the
    // list to a thing above them.
    if (index < 0 || index >= field.creatures.size())
        return std::nullopt;
    return field.creatures[index];
}

bool TTestWorldMap::isWalkable(const TTestWorldPosition& at) const
{
    const auto found = m_fields.find(at);
    return found != m_fields.end() && found->second.creatures.isEmpty() && canHoldThings(at);
}

// One blocking thing anywhere in the stack is enough to refuse, whatever its order, so the loop
// can only accept after seeing all things. A field without ground, or one the map does not hold,
// refuses too.
bool TTestWorldMap::canHoldThings(const TTestWorldPosition& at) const
{
    const auto found = m_fields.find(at);
    if (found == m_fields.end())
        return false;
    bool ground = false;
    for (const TThing& thing : found->second.things) {
        const TThingType& type = m_description.types.at(thing.typeId);
        if (type.blocking)
            return false;
        ground = ground || type.kind == EThingKind::Ground;
    }
    return ground;
}

// For the things ground, torch, bottom thing and coin, in that order, with one creature, the
// positions are ground 0, bottom thing 1, creature 2, torch 3 and coin 4.
uint8_t TTestWorldMap::thingStackPosition(const TField& field, int index) const
{
    // Ground and bottom things lie under the creatures, the others above them, each in the field's order.
    const bool below = isBelowCreatures(field.things[index]);
    // A thing above the creatures starts behind all of them; the loop then adds every thing below
    // the creatures and those of its own group that come earlier in the list.
    int position = below ? 0 : static_cast<int>(field.creatures.size());
    for (int i = 0; i < field.things.size(); ++i)
        if (isBelowCreatures(field.things[i]) ? (below ? i < index : true) : (!below && i < index))
            ++position;
    return static_cast<uint8_t>(position);
}

std::optional<TTestWorldMap::TTakenThing> TTestWorldMap::takeThing(
    const TTestWorldPosition& at, uint16_t typeId, uint8_t amount)
{
    const auto found = m_fields.find(at);
    if (found == m_fields.end())
        return std::nullopt;
    QList<TThing>& things = found->second.things;
    const auto thing
        = std::find_if(things.begin(), things.end(), [typeId](const TThing& each) { return each.typeId == typeId; });
    if (thing == things.end())
        return std::nullopt;
    const int index = static_cast<int>(thing - things.begin());
    // The position is counted before the list changes, so it names the place where the client
    // still shows the thing.
    TTakenThing taken { *thing, thingStackPosition(found->second, index), std::nullopt };
    // Taking 30 of 100 leaves 70 in place and reports them as the rest. An amount of 0, or one
    // that reaches the count, falls through to removing the whole thing.
    if (m_description.types.at(typeId).kind == EThingKind::Cumulative && amount > 0 && amount < thing->count) {
        thing->count = static_cast<uint8_t>(thing->count - amount);
        taken.thing.count = amount;
        taken.rest = *thing;
    } else {
        things.removeAt(index);
    }
    return taken;
}

uint8_t TTestWorldMap::putThing(const TTestWorldPosition& at, const TThing& thing)
{
    TField& field = m_fields[at];
    field.things.append(thing);
    return thingStackPosition(field, static_cast<int>(field.things.size()) - 1);
}

// Returns the first match in the field's order. The pointer leads into the field's list, so use it
// before things are put on or taken from that field.
const TThing* TTestWorldMap::thingAt(const TTestWorldPosition& at, uint16_t typeId) const
{
    const auto found = m_fields.find(at);
    if (found == m_fields.end())
        return nullptr;
    for (const TThing& thing : found->second.things)
        if (thing.typeId == typeId)
            return &thing;
    return nullptr;
}

// Looks the type up with find instead of at(), so an unknown type gives none rather than an
// exception. Only the first socket of the type on the field changes.
std::optional<uint8_t> TTestWorldMap::setSocketDisplay(
    const TTestWorldPosition& at, uint16_t typeId, const TSocketDisplay& display)
{
    const auto type = m_description.types.find(typeId);
    const auto found = m_fields.find(at);
    if (type == m_description.types.end() || type->second.kind != EThingKind::Socket || found == m_fields.end())
        return std::nullopt;
    QList<TThing>& things = found->second.things;
    for (int index = 0; index < things.size(); ++index)
        if (things[index].typeId == typeId) {
            things[index].socket = display;
            return thingStackPosition(found->second, index);
        }
    return std::nullopt;
}

// When nothing lies above the creatures, all things lie below them, so the list's last one is the
// topmost of that group.
const TThing* TTestWorldMap::topThing(const TTestWorldPosition& at) const
{
    const auto found = m_fields.find(at);
    if (found == m_fields.end() || found->second.things.isEmpty())
        return nullptr;
    const QList<TThing>& things = found->second.things;
    const auto above
        = std::find_if(things.begin(), things.end(), [this](const TThing& thing) { return !isBelowCreatures(thing); });
    return above != things.end() ? &*above : &things.last();
}

// The type id always comes first, and the kind decides what follows. Kinds not listed add nothing,
// so a new kind with extra bytes needs its own case here.
QByteArray TTestWorldMap::thingBytes(const TThing& thing) const
{
    TPeerMessageBytes bytes;
    bytes.u16(thing.typeId);
    switch (m_description.types.at(thing.typeId).kind) {
    case EThingKind::Cumulative:
        bytes.u8(thing.count);
        break;
    // No quick-loot categories, no displayed count.
    case EThingKind::Container:
        bytes.boolean(false).boolean(false);
        break;
    // An hour to burn, never used.
    case EThingKind::Expiring:
        bytes.u32(3600).boolean(true);
        break;
    case EThingKind::Socket:
        bytes.raw(testsupport::peers::showOffSocketDetails(
            thing.socket.outfit, thing.socket.direction, thing.socket.showsSocket));
        break;
    case EThingKind::Upgradeable:
        bytes.u8(0);
        break;
    default:
        break;
    }
    return bytes;
}

// The player's own field gives column 8 and row 6. For a player at (100, 100, 7), the field (101,
// 101, 6) has shift 1 and gives 8 and 6 as well, as it is drawn over the player. The result may
// lie outside the window; the callers check the range.
std::optional<std::pair<int, int>> TTestWorldMap::windowColumnAndRow(
    const TTestWorldPosition& centre, const TTestWorldPosition& at)
{
    if (at.z > GroundFloor)
        return std::nullopt;
    // Each floor above the player's lies shifted by one field towards the top left.
    const int shift = centre.z - at.z;
    return std::make_pair(at.x - (centre.x - CentreColumn + shift), at.y - (centre.y - CentreRow + shift));
}

bool TTestWorldMap::isInWindow(const TTestWorldPosition& centre, const TTestWorldPosition& at)
{
    const auto place = windowColumnAndRow(centre, at);
    return place && place->first >= 0 && place->first < WindowWidth && place->second >= 0
        && place->second < WindowHeight;
}

// Accepts columns 1 to 15 and rows 1 to 11, which is seven fields to either side of the player and
// five up and down.
bool TTestWorldMap::isInView(const TTestWorldPosition& centre, const TTestWorldPosition& at)
{
    const auto place = windowColumnAndRow(centre, at);
    return place && place->first >= ShownFirstColumn && place->first < ShownFirstColumn + ShownWidth
        && place->second >= ShownFirstRow && place->second < ShownFirstRow + ShownHeight;
}

// Returns one entry for each field, floor by floor and column by column, so the whole window makes
// 8 x 18 x 14 = 2016 entries.
QList<QByteArray> TTestWorldMap::windowFields(
    const TTestWorldPosition& centre, int column, int row, int width, int height, std::set<uint32_t>& known) const
{
    QList<QByteArray> fields;
    for (int floor = GroundFloor; floor >= 0; --floor) {
        const int shift = centre.z - floor;
        for (int dx = 0; dx < width; ++dx)
            for (int dy = 0; dy < height; ++dy) {
                // Inverts windowColumnAndRow; both must use the same shift, or the fields sent
                // would not match those that isInWindow and isInView accept.
                const TTestWorldPosition at { centre.x - CentreColumn + shift + column + dx,
                    centre.y - CentreRow + shift + row + dy, floor };
                const auto found = m_fields.find(at);
                // A position without a field still adds an empty entry, because a field's place in
                // the list is all that tells where it belongs.
                fields.append(found == m_fields.end() ? QByteArray() : fieldBytes(found->second, known));
            }
    }
    return fields;
}

QByteArray TTestWorldMap::creatureBytes(uint32_t creatureId, std::set<uint32_t>& known) const
{
    // insert reports true only for a new id, so the first call for a creature describes it as
    // unknown and later calls with the same set as known. The set must therefore belong to one
    // client.
    const bool wasKnown = !known.insert(creatureId).second;
    return testsupport::peers::creatureThing(m_creatures.at(creatureId).first, wasKnown);
}

// Writes in the order that stackPosition and thingStackPosition count by; a different order here
// would make their positions point at other objects.
QByteArray TTestWorldMap::fieldBytes(const TField& field, std::set<uint32_t>& known) const
{
    QByteArray bytes;
    for (const TThing& thing : field.things)
        if (isBelowCreatures(thing))
            bytes += thingBytes(thing);
    for (const uint32_t creatureId : field.creatures)
        bytes += creatureBytes(creatureId, known);
    for (const TThing& thing : field.things)
        if (!isBelowCreatures(thing))
            bytes += thingBytes(thing);
    return bytes;
}

} // namespace quarn::testworld
