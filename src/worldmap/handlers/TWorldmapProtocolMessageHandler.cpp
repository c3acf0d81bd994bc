/*
 * Turns map messages into changes of the stored fields, with a check of each map area before
 * anything of it is applied. Full map, row, column and floor messages first move the centre, which
 * resets the stored volume, and only then write their fields, because fields outside that volume
 * cannot be stored. Things on a field come from one place that sends creature records through the
 * creature handler and other records through the appearance factory. Field writes are then
 * reported to the minimap storage if one is set. Light and time messages bypass the map and go
 * straight to the ambient light storage.
 */
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

#include "appearances/ColorTables.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/MapAreaFieldOrder.h"
#include "shared/MapWindowVolumes.h"
#include "shared/TCrashHandler.h"
#include "worldmap/ProtocolCoordinates.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::worldmap {

namespace protocol = quarn::protobuf::protocol;

namespace {
// Stack position that names no slot: a created thing with this value is added by the field itself
// instead of being inserted at an index.
constexpr uint8_t placeByClass = 255;

// Returning a reference is sound in both cases: it points into the area or at protobuf's static
// default instance. An area without fields thus reads as an empty list, which adds up to zero
// fields in checkMapArea.
const protocol::MapFields& fieldsOf(const protocol::MapArea& area)
{
    const auto& data = area.field_data();
    return data.content_case() == protocol::MapFieldData::kFields ? data.fields() : protocol::MapFields::default_instance();
}
} // namespace

// All of these pointers are used without a null check, so each must be set; only the minimap
// storage, set separately, may be absent. The creature handler must work on the same creature
// storage as the one passed here, since creatures it makes are looked up there right afterwards.
TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> worldMapStorage,
    std::shared_ptr<TAmbientLightStorage> ambientLightStorage,
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage, std::shared_ptr<effects::TEffectStorage> effectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clockService, std::shared_ptr<TWorldMapViewport> worldMapViewport,
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> creatureProtocolMessageHandler)
    : m_worldMapStorage(std::move(worldMapStorage))
    , m_ambientLightStorage(std::move(ambientLightStorage))
    , m_creatureStorage(std::move(creatureStorage))
    , m_effectStorage(std::move(effectStorage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clockService(std::move(clockService))
    , m_worldMapViewport(std::move(worldMapViewport))
    , m_creatureProtocolMessageHandler(std::move(creatureProtocolMessageHandler))
{
}

// Brings everything that depends on the centre in line with it. It reads m_centre, so callers
// assign that first, and it must run before the new area is read.
void TWorldmapProtocolMessageHandler::onCentreChanged()
{
    const auto volume = getFullMapVolume(m_centre);
    m_worldMapStorage->setStoredVolume(volume);
    m_effectStorage->removeEffectsOutsideVolume(volume);
    if (m_minimapTileStorage) {
        m_minimapTileStorage->setCurrentFloor(m_centre.z);
        m_minimapTileStorage->updateFieldsWithoutData();
        // The explored map holds the tiles around the shown area and saves and drops those a walk left behind, so
        // its memory stays bounded however far the player goes.
        const TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
        // The volume spans several floors, so its x and y corner is combined with the centre's z
        // and a depth of one: only the player's floor is requested.
        m_minimapTileStorage->ensureTilesForArea(
            TWorldMapCoordinate(corner.x, corner.y, m_centre.z), TWorldMapExtent(volume.extent.x, volume.extent.y, 1));
    }
    ::shared::getCrashHandler().setMetadata(QStringLiteral("Position"),
        QStringLiteral("[%1,%2,%3]").arg(m_centre.x).arg(m_centre.y).arg(m_centre.z));
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(const protocol::GameserverMessageFullMap& FullMapMessage)
{
    // Checked against the position in the message, since m_centre still holds the old one; a throw
    // here leaves the centre, viewport and storages as they were.
    checkMapArea(FullMapMessage.map_area(), getFullMapVolume(coordinateOf(FullMapMessage.position())));
    m_centre = coordinateOf(FullMapMessage.position());
    m_worldMapViewport->setCenterField(m_centre);
    onCentreChanged();
    // Must come before the read, which brings in the creatures of the new area; clearing
    // afterwards would hit those as well.
    m_creatureStorage->clearAllListed();
    readMapArea(FullMapMessage.map_area(), getFullMapVolume(m_centre), m_centre.z > groundFloor);
}

// Shared path of the six messages that shift the window. The volume is computed from the new
// centre: from (10, 8, 7), a left column message leads to centre (9, 8, 7) and reads the column
// belonging to that. The centre is assigned only after the check, so a bad area does not move it.
void TWorldmapProtocolMessageHandler::moveCentreAndReadArea(const protocol::MapArea& area, int32_t dx, int32_t dy,
    int32_t dz, TWorldMapCuboid (*volumeOfCentre)(const TWorldMapCoordinate&))
{
    const TWorldMapCoordinate centre(m_centre.x + dx, m_centre.y + dy, m_centre.z + dz);
    checkMapArea(area, volumeOfCentre(centre));
    m_centre = centre;
    onCentreChanged();
    readMapArea(area, volumeOfCentre(m_centre), m_centre.z > groundFloor);
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(const protocol::GameserverMessageLeftColumn& LeftColumnMessage)
{
    moveCentreAndReadArea(LeftColumnMessage.map_area(), -1, 0, 0, &getLeftColumnVolume);
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(
    const protocol::GameserverMessageRightColumn& RightColumnMessage)
{
    moveCentreAndReadArea(RightColumnMessage.map_area(), 1, 0, 0, &getRightColumnVolume);
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const protocol::GameserverMessageTopRow& TopRowMessage)
{
    moveCentreAndReadArea(TopRowMessage.map_area(), 0, -1, 0, &getTopRowVolume);
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(const protocol::GameserverMessageBottomRow& BottomRowMessage)
{
    moveCentreAndReadArea(BottomRowMessage.map_area(), 0, 1, 0, &getBottomRowVolume);
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const protocol::GameserverMessageTopFloor& TopFloorMessage)
{
    // A floor change moves x and y by one, so that the new centre is drawn where the old one was.
    moveCentreAndReadArea(TopFloorMessage.map_area(), 1, 1, -1, &getTopFloorVolume);
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(
    const protocol::GameserverMessageBottomFloor& BottomFloorMessage)
{
    moveCentreAndReadArea(BottomFloorMessage.map_area(), -1, -1, 1, &getBottomFloorVolume);
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(const protocol::GameserverMessageFieldData& FieldDataMessage)
{
    // A volume of a single field, so the area's records must add up to exactly one. The centre and
    // the stored volume stay as they are.
    const TWorldMapCuboid volume(coordinateOf(FieldDataMessage.position()), TWorldMapExtent(1, 1, 1));
    checkMapArea(FieldDataMessage.map_area(), volume);
    readMapArea(FieldDataMessage.map_area(), volume, m_centre.z > groundFloor);
}

void TWorldmapProtocolMessageHandler::checkMapArea(const protocol::MapArea& area, const TWorldMapCuboid& volume) const
{
    const int64_t expected = getMapAreaFieldCount(volume);
    int64_t index = 0;
    // Each record stands for its own field plus the fields it skips: skip counts 0, 3 and 1 give 1
    // + 4 + 2 = 7. The sum is kept in 64 bits so that large skip counts do not wrap round to the
    // expected number.
    for (const auto& record : fieldsOf(area).fields())
        index += 1 + int64_t { record.skip_count() };
    if (index != expected)
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(index)
                .arg(expected)
                .toStdString());
}

void TWorldmapProtocolMessageHandler::readMapArea(
    const protocol::MapArea& area, const TWorldMapCuboid& volume, bool skyToGround)
{
    // Position in the volume's field order, advanced by the same rule as in checkMapArea; the two
    // must stay in step, or a checked area could still run past the volume.
    int64_t index = 0;
    for (const auto& record : fieldsOf(area).fields()) {
        const auto coordinate = getMapAreaFieldCoordinate(volume, index, skyToGround);
        if (const auto field = m_worldMapStorage->getOrCreateField(coordinate)) {
            TWorldMapField::TInstances instances;
            instances.reserve(static_cast<size_t>(record.objects_size()));
            for (const auto& object : record.objects())
                if (auto instance = makeAppearanceInstanceFromProtocol(object, coordinate))
                    instances.push_back(std::move(instance));
            // Also reached when every object of the record was dropped. The field is then removed
            // from the storage rather than kept without contents.
            if (instances.empty())
                m_worldMapStorage->setField(coordinate, nullptr);
            else
                field->setAppearanceInstances(instances);
            reportFieldToMinimap(coordinate);
        }
        // Advances even when the field could not be stored, or all later records would land on
        // wrong fields. With index 5 and skip count 2 the next record belongs to index 8, and
        // fields 6 and 7 are not written.
        index += 1 + int64_t { record.skip_count() };
    }
}

std::shared_ptr<appearances::TAppearanceInstance> TWorldmapProtocolMessageHandler::makeAppearanceInstanceFromProtocol(
    const protocol::AppearanceInstance& record, const TWorldMapCoordinate& coordinate)
{
    if (record.HasExtension(protocol::creature_data)) {
        const auto& data = record.GetExtension(protocol::creature_data);
        // The update comes first because a new creature is in the storage only after it. The field
        // receives the creature's placeholder, not an instance made by the factory.
        m_creatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(data);
        const auto creature = m_creatureStorage->getCreature(data.creature_id());
        // A record for a creature the client does not know was logged and dropped.
        if (!creature)
            return nullptr;
        creature->setPosition(coordinate);
        return creature->getPlaceholder();
    }
    return m_appearanceInstanceFactory->createObjectInstanceFromProtocol(
        record, coordinate, { m_clockService->milliseconds() });
}

std::shared_ptr<TWorldMapField> TWorldmapProtocolMessageHandler::fieldForMessage(
    const TWorldMapCoordinate& coordinate, const char* message)
{
    // Callers must test the result and stop on null; the warning has been logged by then.
    auto field = m_worldMapStorage->getOrCreateField(coordinate);
    if (!field)
        qWarning().noquote() << message << "for a field outside the stored volume ignored:" << coordinate;
    return field;
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(
    const protocol::GameserverMessageCreateOnMap& CreateOnMapMessage)
{
    const auto coordinate = coordinateOf(CreateOnMapMessage.position());
    const auto field = fieldForMessage(coordinate, "Create on map");
    if (!field)
        return;
    // Made only after the field is known to exist, so an ignored message neither creates nor moves
    // a creature.
    const auto instance = makeAppearanceInstanceFromProtocol(CreateOnMapMessage.object(), coordinate);
    if (!instance)
        return;
    const auto stackPosition = static_cast<uint8_t>(CreateOnMapMessage.stack_position());
    if (stackPosition == placeByClass)
        field->addAppearanceInstance(instance);
    else
        field->insertAppearanceInstance(instance, stackPosition);
    reportFieldToMinimap(coordinate);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(
    const protocol::GameserverMessageChangeOnMap& ChangeOnMapMessage)
{
    // Without a position the message changes only the creature itself; no field is touched and
    // nothing is reported to the minimap.
    if (!ChangeOnMapMessage.has_position()) {
        m_creatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(
            ChangeOnMapMessage.object().GetExtension(protocol::creature_data));
        return;
    }
    const auto coordinate = coordinateOf(ChangeOnMapMessage.position());
    const auto field = fieldForMessage(coordinate, "Change on map");
    if (!field)
        return;
    // When no instance results, the thing at that stack position stays in place.
    if (const auto instance = makeAppearanceInstanceFromProtocol(ChangeOnMapMessage.object(), coordinate)) {
        field->replaceAppearanceInstance(instance, static_cast<uint8_t>(ChangeOnMapMessage.stack_position()));
        reportFieldToMinimap(coordinate);
    }
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(
    const protocol::GameserverMessageDeleteOnMap& DeleteOnMapMessage)
{
    // The target is either a place in a field's stack or a creature id. The id case only ends the
    // creature's listing and leaves the fields alone.
    if (DeleteOnMapMessage.target_case() != protocol::GameserverMessageDeleteOnMap::kObjectPosition) {
        m_creatureStorage->clearCreatureListed(DeleteOnMapMessage.creature_id());
        return;
    }
    const auto& position = DeleteOnMapMessage.object_position();
    const auto coordinate = coordinateOf(position.coordinate());
    const auto field = fieldForMessage(coordinate, "Delete on map");
    if (!field)
        return;
    field->removeAppearanceInstance(static_cast<uint8_t>(position.stack_position()));
    reportFieldToMinimap(coordinate);
}

// May be left unset, in which case reports are skipped. Fields written earlier are not reported
// again when the storage is set.
void TWorldmapProtocolMessageHandler::setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage)
{
    m_minimapTileStorage = std::move(tileStorage);
}

void TWorldmapProtocolMessageHandler::reportFieldToMinimap(const TWorldMapCoordinate& coordinate)
{
    // Relies on the current floor that onCentreChanged has set, so a report must follow the centre
    // change and the write to the field.
    if (m_minimapTileStorage)
        m_minimapTileStorage->updateFieldIfOnCurrentFloor(coordinate);
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(
    const protocol::GameserverMessageAmbientLight& AmbientLightMessage)
{
    m_ambientLightStorage->setAmbientLight({ static_cast<uint8_t>(AmbientLightMessage.light_intensity()),
        appearances::colorFromEightBitIndex(static_cast<uint8_t>(AmbientLightMessage.light_color())) });
}

void TWorldmapProtocolMessageHandler::handleQuarnTimeMessage(const protocol::GameserverMessageQuarnTime& QuarnTimeMessage)
{
    // Fraction of the day from midnight: 18:30 gives 18 / 24 + 30 / 1440 = 0.75 + 0.0208, about
    // 0.771. The result stays below 1 for hours up to 23 and minutes up to 59.
    m_ambientLightStorage->setNormalizedTimeOfDay(
        static_cast<float>(QuarnTimeMessage.minute()) / 1440.0f + static_cast<float>(QuarnTimeMessage.hour()) / 24.0f);
}

} // namespace quarn::worldmap
