/*
 * Owns the fields of the stored volume and relays their changes. Fields enter only through
 * getOrCreateField and setField, which refuse coordinates outside the volume, so setStoredVolume
 * has to cover a coordinate before it can be filled. Each stored field is connected to
 * onFieldChanged, which turns a change of its stack into the coordinate signal that also reports
 * added, replaced and dropped fields. Creature moves take a placeholder from one field, put it on
 * another and then start the timed step from the clock and the speed calculator. Questions about a
 * single coordinate go through getField and have a fixed answer where no field is stored.
 */
#include "worldmap/TWorldMapStorage.h"

#include "creatures/TCreatureMovement.h"

#include <QMetaType>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace quarn::worldmap {

namespace {
constexpr int32_t highestCoveringFloor = 6;
constexpr uint8_t highestMinimapWaypoints = 250;

// Takes 64-bit values so that callers can add shifts to coordinates near the 32-bit limits without
// overflow. std::clamp is undefined when the upper bound is below the lower one, which an extent
// of 0 produces: lowest 100 and highest 99 become 100 and 100, and the result is 100.
int32_t clampInto(int64_t value, int64_t lowest, int64_t highest)
{
    return static_cast<int32_t>(std::clamp(value, lowest, std::max(lowest, highest)));
}
} // namespace

TWorldMapStorage::TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> movementSpeedCalculator,
    std::shared_ptr<::shared::IClockService> clockService)
    : m_movementSpeedCalculator(std::move(movementSpeedCalculator))
    , m_clockService(std::move(clockService))
{
    // Queued connections have to copy signal arguments, which Qt can only do for registered types.
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
    qRegisterMetaType<TWorldMapCuboid>("TWorldMapCuboid");
}

void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& volume)
{
    // The left and top margins move the corner and also enlarge the extent; otherwise the far edge
    // would move along with the corner. With x 100, extent 18, left margin 1 and right margin 2,
    // the widened volume starts at 99 and is 21 wide.
    const TWorldMapCuboid widened(
        TWorldMapCoordinate(volume.highestTopLeftCoordinate.x - m_additionalColumnsLeft,
            volume.highestTopLeftCoordinate.y - m_additionalRowsTop, volume.highestTopLeftCoordinate.z),
        TWorldMapExtent(volume.extent.x + m_additionalColumnsLeft + m_additionalColumnsRight,
            volume.extent.y + m_additionalRowsTop + m_additionalRowsBottom, volume.extent.z));
    const bool changed = widened.highestTopLeftCoordinate != m_storedVolume.highestTopLeftCoordinate
        || widened.extent.x != m_storedVolume.extent.x || widened.extent.y != m_storedVolume.extent.y
        || widened.extent.z != m_storedVolume.extent.z;
    m_storedVolume = widened;
    // Directly connected listeners run while fields outside the new volume are still in the map;
    // those are dropped and announced one by one below.
    if (changed)
        emit storedVolumeHasChanged(m_storedVolume);
    for (auto entry = m_fields.begin(); entry != m_fields.end();) {
        if (m_storedVolume.containsWorldMapCoordinate(entry->first)) {
            ++entry;
            continue;
        }
        // Copied because erase destroys the key, while the signal has to go out after the field is
        // gone, so that a listener asking for it finds nothing.
        const TWorldMapCoordinate coordinate = entry->first;
        // Someone else may still hold the field. Without this, a later change to it would be
        // announced as if it were still stored.
        entry->second->disconnect(this);
        entry = m_fields.erase(entry);
        emit informationAtWorldMapCoordinateHasChanged(coordinate);
    }
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate& coordinate) const
{
    return m_storedVolume.containsWorldMapCoordinate(coordinate);
}

std::shared_ptr<TWorldMapField> TWorldMapStorage::getField(const TWorldMapCoordinate& coordinate) const
{
    const auto found = m_fields.find(coordinate);
    return found == m_fields.end() ? nullptr : found->second;
}

// Tests every stored field, so the cost grows with the whole map and not with the volume asked
// for. The shared pointers keep the returned fields alive even if they are dropped from the
// storage afterwards.
std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> TWorldMapStorage::getFieldsInVolume(
    const TWorldMapCuboid& volume) const
{
    std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> inside;
    for (const auto& entry : m_fields)
        if (volume.containsWorldMapCoordinate(entry.first))
            inside.emplace_back(entry.first, entry.second);
    return inside;
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapStorage::getCreaturesInVolume(
    const TWorldMapCuboid& volume) const
{
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    collectCreaturesInVolume(volume, creatures);
    return creatures;
}

// Creatures come in the coordinate order of the map and, within a field, in stack order. Entries
// can be empty pointers where a placeholder has outlived its creature, so callers have to check
// them.
void TWorldMapStorage::collectCreaturesInVolume(
    const TWorldMapCuboid& volume, std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const
{
    creatures.clear();
    for (const auto& entry : m_fields)
        if (volume.containsWorldMapCoordinate(entry.first))
            entry.second->appendCreatures(creatures);
}

std::shared_ptr<TWorldMapField> TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& coordinate)
{
    if (auto field = getField(coordinate))
        return field;
    if (!isInStoredVolume(coordinate))
        return nullptr;
    auto field = std::make_shared<TWorldMapField>(coordinate);
    m_fields.emplace(coordinate, field);
    connectField(field);
    emit informationAtWorldMapCoordinateHasChanged(coordinate);
    return field;
}

// onFieldChanged announces the coordinate the field itself reports, so a field passed in has to
// have been built for this same coordinate.
void TWorldMapStorage::setField(const TWorldMapCoordinate& coordinate, const std::shared_ptr<TWorldMapField>& field)
{
    if (!isInStoredVolume(coordinate))
        return;
    // Disconnecting first also covers storing the same field again: a second connection on top of
    // the first would announce each of its changes twice.
    if (const auto old = getField(coordinate))
        old->disconnect(this);
    if (field) {
        m_fields[coordinate] = field;
        connectField(field);
    } else
        m_fields.erase(coordinate);
    emit informationAtWorldMapCoordinateHasChanged(coordinate);
}

void TWorldMapStorage::connectField(const std::shared_ptr<TWorldMapField>& field)
{
    connect(field.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::onFieldChanged(const TWorldMapField* pWorldMapField)
{
    emit informationAtWorldMapCoordinateHasChanged(pWorldMapField->getCoordinate());
}

void TWorldMapStorage::moveCreature(const TWorldMapCoordinateWithStackPosition& from, const TWorldMapCoordinate& to)
{
    const auto placeholder = getCreaturePlaceholderAt(from);
    // Everything that can fail is checked before the creature leaves its field, so that a
    // failed move loses no creature.
    if (!getField(to))
        throw std::runtime_error("target field not existing");
    const auto creature = placeholder->getCreature();
    if (!creature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    // Both elevations are read before either stack changes, so the step runs between the heights
    // as they were before the move.
    const uint8_t fromElevation = getElevation(from.coordinate);
    const uint8_t toElevation = getElevation(to);
    // The local placeholder pointer keeps the instance alive while it lies on neither field.
    getField(from.coordinate)->removeCreaturePlaceholder(from.stackPosition);
    addCreaturePlaceholder(placeholder, to);
    const int lookDirection
        = creatures::getLookDirectionOfStep(creatures::getMovementStepDirection(from.coordinate, to));
    // A negative look direction means the step gives no facing, and the creature keeps the one it
    // has.
    creature->setLookDirection(lookDirection < 0 ? creature->getLookDirection() : static_cast<uint8_t>(lookDirection));
    startCreatureMovement(creature, from.coordinate, to, fromElevation, toElevation);
}

void TWorldMapStorage::addCreaturePlaceholder(
    const std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>& placeholder,
    const TWorldMapCoordinate& coordinate)
{
    const auto field = getField(coordinate);
    if (!field)
        throw std::runtime_error("target field not existing");
    const auto creature = placeholder->getCreature();
    if (!creature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    field->addAppearanceInstance(placeholder);
    // Keeps the position the creature reports in step with the field it was put on. In
    // moveCreature this happens before the step starts, so the creature already counts as standing
    // on the target while it slides from its origin.
    creature->setPosition(coordinate);
}

std::shared_ptr<appearances::TAppearanceInstance> TWorldMapStorage::getAppearanceInstanceAt(
    const TWorldMapCoordinateWithStackPosition& position) const
{
    const auto field = getField(position.coordinate);
    return field ? field->getAppearanceInstance(position.stackPosition) : nullptr;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapStorage::getCreaturePlaceholderAt(
    const TWorldMapCoordinateWithStackPosition& position) const
{
    const auto instance = getAppearanceInstanceAt(position);
    // The cast yields null both for an empty position and for an instance of another type; the
    // message below tells the two apart.
    if (auto placeholder = std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(instance))
        return placeholder;
    std::ostringstream found;
    if (instance) {
        const auto& foundInstance = *instance; // typeid of the object, not of a call that yields it
        found << "FoundAppearanceInstance::AppearanceType( " << foundInstance.getAppearanceType().id << " ), "
              << "FoundAppearanceInstanceTypeId( " << typeid(foundInstance).name() << " )";
    } else {
        found << "null";
    }
    std::ostringstream message;
    // The stack position is a uint8_t and would be printed as a character without the conversion
    // to int.
    message << "No creature found at coordinate(" << position.coordinate << ")/position("
            << int(position.stackPosition) << "). Found appearance was " << found.str();
    throw std::runtime_error(message.str());
}

uint8_t TWorldMapStorage::getElevation(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    return field ? field->getElevation() : 0;
}

uint16_t TWorldMapStorage::getGroundWaypoints(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    // An unknown field answers like a field without ground.
    return field ? field->getGroundWaypoints() : 255;
}

uint8_t TWorldMapStorage::getWalkState(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    // An unknown field counts as blocked with 1, whereas a known field without ground reports 2.
    return field ? field->getWalkState() : 1;
}

bool TWorldMapStorage::hasUnpassableObject(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    return field ? field->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGround(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    return field && field->hasGround();
}

bool TWorldMapStorage::hasTranslucent(const TWorldMapCoordinate& coordinate) const
{
    const auto field = getField(coordinate);
    return field && field->hasTranslucent();
}

// Looks for the uppermost covering floor straight above the coordinate and compares it with the
// coordinate's own floor. Smaller z is higher up: if floor 3 is the covering one, coordinates on
// floors 0 to 3 are uncovered and one on floor 5 is covered.
bool TWorldMapStorage::isUncoveredFromAbove(const TWorldMapCoordinate& coordinate) const
{
    if (coordinate.z > groundFloor)
        return false;
    const auto own = getField(coordinate);
    // For a field that blocks the view, the column one further in x and y is examined instead of
    // its own.
    const int32_t shift = own && own->blocksView() ? 1 : 0;
    const int64_t x = int64_t { coordinate.x } + shift;
    const int64_t y = int64_t { coordinate.y } + shift;
    const auto& corner = m_storedVolume.highestTopLeftCoordinate;
    const auto& extent = m_storedVolume.extent;
    const auto covers = [&](int32_t floor) {
        // The stored volume's area as seen from that floor.
        const int64_t floorShift = int64_t { floor } - corner.z;
        const int64_t lowestX = corner.x - floorShift;
        const int64_t lowestY = corner.y - floorShift;
        const TWorldMapCoordinate examined(clampInto(x, lowestX, lowestX + extent.x - 1),
            clampInto(y, lowestY, lowestY + extent.y - 1), floor);
        const auto field = getField(examined);
        return field && field->coversLowerFloors();
    };
    // Stays at the ground floor when no floor from 1 to 6 covers, which makes every surface
    // coordinate uncovered.
    int32_t coveringFloor = groundFloor;
    for (int32_t floor = 1; floor <= highestCoveringFloor; ++floor)
        if (covers(floor)) {
            // Floors are searched from the top down, so the first hit is the uppermost of 1 to 6.
            // Floor 0 is asked only after such a hit and then takes its place.
            coveringFloor = covers(0) ? 0 : floor;
            break;
        }
    return coveringFloor >= coordinate.z;
}

void TWorldMapStorage::startCreatureMovement(const std::shared_ptr<creatures::TCreature>& creature,
    const TWorldMapCoordinate& from, const TWorldMapCoordinate& to, uint8_t fromElevation, uint8_t toElevation)
{
    const int direction = creatures::getMovementStepDirection(from, to);
    // Directions 0 to 7 are the steps that slide; a larger value has no path to animate, so a step
    // still running is ended too.
    if (direction > 7) {
        creature->resetMovement();
        return;
    }
    // The duration depends on the ground being entered, not the one being left. A step from x 100
    // to x 101 passes the extent (1, 0, 0).
    const int64_t duration = m_movementSpeedCalculator->getStepDurationWithoutDiagonalFactor(*creature,
        TWorldMapExtent(to.x - from.x, to.y - from.y, to.z - from.z), getGroundWaypoints(to));
    const int64_t now = m_clockService->milliseconds();
    creature->startMovement({ now, now + duration, from, direction, fromElevation, toElevation });
}

void TWorldMapStorage::updateAnimations(int64_t timestamp)
{
    for (const auto& entry : m_fields)
        entry.second->updateAnimations(timestamp);
}

std::shared_ptr<minimap::TWaypointCostMap> TWorldMapStorage::makeWaypointCostMap(
    const TWorldMapCoordinate& start, const TWorldMapCoordinate& destination) const
{
    auto costs = std::make_shared<minimap::TWaypointCostMap>();
    for (const auto& [coordinate, field] : m_fields) {
        if (coordinate.z != start.z)
            continue;
        const auto waypoints = static_cast<uint8_t>(field->getGroundWaypoints());
        // Applies to start and destination as well; only the check for creatures and things to
        // avoid exempts them. The start needs that exemption because the walking creature itself
        // may stand there.
        if (waypoints == 0 || field->isPathBlocked())
            continue;
        if (field->hasAvoidOrCreature() && coordinate != start && coordinate != destination)
            continue;
        costs->setTileByteInBlockGrid(coordinate, waypoints);
    }
    return costs;
}

// Only stores the margins. They take effect with the next setStoredVolume, as do those of
// setAdditionalRows.
void TWorldMapStorage::setAdditionalColumns(int32_t left, int32_t right)
{
    m_additionalColumnsLeft = left;
    m_additionalColumnsRight = right;
}

void TWorldMapStorage::setAdditionalRows(int32_t top, int32_t bottom)
{
    m_additionalRowsTop = top;
    m_additionalRowsBottom = bottom;
}

std::shared_ptr<minimap::TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfField(
    const TWorldMapCoordinate& coordinate) const
{
    // Where no field is stored, the caller gets the default-constructed data and never a null
    // pointer.
    auto data = std::make_shared<minimap::TMinimapDataOfOneField>();
    if (const auto field = getField(coordinate))
        fillMinimapDataOfField(*field, *data);
    return data;
}

std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfFloor(
    int32_t floor) const
{
    std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> data;
    for (const auto& [coordinate, field] : m_fields)
        if (coordinate.z == floor)
            fillMinimapDataOfField(*field, data[coordinate]);
    return data;
}

bool TWorldMapStorage::fillMinimapDataOfField(const TWorldMapField& field, minimap::TMinimapDataOfOneField& data)
{
    data.automapColor = field.getAutomapColor();
    // Capped before narrowing to 8 bits, since 300 would otherwise wrap to 44. A field without
    // ground reports 255 and is stored as 250.
    data.waypoints = static_cast<uint8_t>(std::min<uint16_t>(field.getGroundWaypoints(), highestMinimapWaypoints));
    // Stricter than the walk state alone: a field that could be walked on still counts as blocked
    // while it holds a creature or something to avoid.
    data.isBlocked = field.getWalkState() != 0 || field.hasAvoidOrCreature();
    data.hasUnpassableObject = field.hasUnpassableObject();
    return data.isBlocked;
}

} // namespace quarn::worldmap
