/*
 * Holds a block of map fields read from a protocol message and prepares it for drawing without a
 * live game world. The constructor wires a storage, a viewport and the render providers together.
 * readMapArea then fills the storage and fits the viewport to it, and updateRenderVolume turns the
 * current camera settings into the volume to draw. The caller steers the camera through the shared
 * camera viewport, so updateRenderVolume has to run again after a change there.
 */
#include "gamesession/TGameWorldVolumeStorage.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protobuf/records_common.pb.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCameraViewport.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace quarn::game {

namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

constexpr uint32_t volumeViewSizeInPixels = 3200;
constexpr int64_t volumeFieldSizeInPixels = 32;

// Takes 64 bits so that a sum can be checked before it is narrowed: 2147483647 passes, 2147483648
// gives nullopt.
std::optional<int32_t> volumeComponent(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// The area widened by one field per floor on each side, so that the floors below, which
// are drawn moved up and left, stay inside. None when the corners leave the 32-bit range.
std::optional<TWorldMapCuboid> storedVolumeForArea(const TWorldMapCuboid& area)
{
    const TWorldMapCoordinate& lower = area.highestTopLeftCoordinate;
    const TWorldMapCoordinate& upper = area.lowestBottomRightCoordinate;
    // Zero or negative when the upper corner has the larger z, so adding it moves the lower corner
    // outwards. With x from 100 to 110 and z from 7 to 9, d is -2, the stored x starts at 98 and
    // its extent is 112 - 98 = 14. The z range stays as it was.
    const int64_t d = int64_t { lower.z } - upper.z;
    const auto lowerX = volumeComponent(lower.x + d);
    const auto lowerY = volumeComponent(lower.y + d);
    const auto extentX = volumeComponent((upper.x - d) - (lower.x + d));
    const auto extentY = volumeComponent((upper.y - d) - (lower.y + d));
    if (!lowerX || !lowerY || !extentX || !extentY)
        return std::nullopt;
    return TWorldMapCuboid(
        TWorldMapCoordinate(*lowerX, *lowerY, lower.z), TWorldMapExtent(*extentX, *extentY, upper.z - lower.z));
}

// Multiplies in 64 bits and caps the result: 14 fields give 448 pixels, while 134217728 fields
// would need 2^32 and give 4294967295.
uint32_t volumeSizeInPixels(int32_t fields)
{
    const int64_t pixels = int64_t { fields } * volumeFieldSizeInPixels;
    return static_cast<uint32_t>(std::min<int64_t>(pixels, std::numeric_limits<uint32_t>::max()));
}

} // namespace

TGameWorldVolumeStorage::TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clockService)
    : m_appearancesManager(std::move(appearancesManager))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clientOptions(std::move(clientOptions))
    , m_clockService(std::move(clockService))
    , m_viewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_cameraViewport(std::make_shared<worldmap::TWorldMapCameraViewport>())
{
    m_viewport->setAdditionalColumns(1, 2);
    m_viewport->setAdditionalRows(1, 2);
    m_viewport->setSizeInPixels(volumeViewSizeInPixels, volumeViewSizeInPixels);
    // The storage and the viewport are shared with the providers made below, so what readMapArea
    // changes in them reaches the drawing side without rewiring. The creature and effect storages
    // are new ones that nothing here fills.
    m_worldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_clockService);
    m_worldMapStorage->setAdditionalColumns(0, 0);
    m_worldMapStorage->setAdditionalRows(0, 0);
    m_renderVolumeProvider = std::make_shared<worldmap::TRenderVolumeProvider>(m_viewport, m_worldMapStorage);
    m_worldMapRenderProvider = std::make_shared<renderer::TWorldMapRenderProvider>(m_renderVolumeProvider,
        m_worldMapStorage, std::make_shared<creatures::TCreatureStorage>(),
        std::make_shared<worldmap::TAmbientLightStorage>(0), std::make_shared<effects::TEffectStorage>(0),
        m_clientOptions, m_appearanceInstanceFactory->getAppearanceInstanceTracker(), m_clockService);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

std::shared_ptr<renderer::TWorldMapRenderProvider> TGameWorldVolumeStorage::getWorldMapRenderProvider() const
{
    return m_worldMapRenderProvider;
}

// Hands out the shared object itself, not a copy; changes made to it count from the next
// updateRenderVolume.
std::shared_ptr<worldmap::TWorldMapCameraViewport> TGameWorldVolumeStorage::getWorldMapCameraViewport() const
{
    return m_cameraViewport;
}

void TGameWorldVolumeStorage::readMapArea(const TWorldMapCuboid& area, const protobuf::protocol::MapFields& fields)
{
    m_worldMapStorage->setStoredVolume(TWorldMapCuboid::initWorldMapVolume());
    // An area that is invalid, or whose widened corners overflow, ends the call quietly with the
    // whole world volume set and no field read.
    if (!area.isWorldMapVolumeValid())
        return;
    const std::optional<TWorldMapCuboid> stored = storedVolumeForArea(area);
    if (!stored)
        return;
    m_worldMapStorage->setStoredVolume(*stored);
    m_viewport->setSizeInPixels(volumeSizeInPixels(stored->extent.x), volumeSizeInPixels(stored->extent.y));
    m_viewport->setCenterField(stored->highestTopLeftCoordinate);

    // Counted in 64 bits: the product of three 32-bit extents and the skip counts of a long
    // listing do not fit in 32.
    const int64_t extentX = area.extent.x;
    const int64_t extentY = area.extent.y;
    const int64_t extentZ = area.extent.z;
    const int64_t fieldCount = extentX * extentY * extentZ;
    const TWorldMapCoordinate& lower = area.highestTopLeftCoordinate;
    // Read once, so that all objects of the area get the same time.
    const int64_t now = m_clockService->milliseconds();
    int64_t index = 0;
    for (const auto& record : fields.fields()) {
        // The listing runs along y first, then x, then z. With extents of 10, 10 and 2, index 123
        // lies at offset x 2, y 3, z 1.
        const TWorldMapCoordinate coordinate(static_cast<int32_t>(lower.x + (index / extentY) % extentX),
            static_cast<int32_t>(lower.y + index % extentY),
            static_cast<int32_t>(lower.z + (index / (extentX * extentY)) % extentZ));
        if (const auto field = m_worldMapStorage->getOrCreateField(coordinate)) {
            worldmap::TWorldMapField::TInstances instances;
            // Creatures are left out, and so are objects for which the factory returns null.
            for (const auto& object : record.objects()) {
                if (object.HasExtension(protobuf::protocol::creature_data))
                    continue;
                if (auto instance
                    = m_appearanceInstanceFactory->createObjectInstanceFromProtocol(object, coordinate, { now }))
                    instances.push_back(std::move(instance));
            }
            // A field left without objects, such as one that listed only creatures, is set to null
            // instead of keeping an empty list.
            if (instances.empty())
                m_worldMapStorage->setField(coordinate, nullptr);
            else
                field->setAppearanceInstances(instances);
        }
        // Advances even when no field could be had, to keep later records in place. A record at
        // index 5 with a skip count of 3 is followed by index 9.
        index += 1 + int64_t { record.skip_count() };
    }
    // Skipped fields count too, so the last record's skip count must reach the end of the area.
    // The fields are already stored when this throws.
    if (index != fieldCount)
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(index)
                .arg(fieldCount)
                .toStdString());
}

void TGameWorldVolumeStorage::updateRenderVolume()
{
    // Works on a separate viewport, so the margins and the adjusted size stay out of the one
    // shared with the caller.
    worldmap::TWorldMapCameraViewport camera;
    const QSize size = m_cameraViewport->getSize();
    // If either side is below 1, both become 0.
    camera.setSize(size.width() < 1 || size.height() < 1 ? QSize(0, 0) : size);
    camera.setScaleFactor(m_cameraViewport->getScaleFactor());
    camera.setLayerRange(m_cameraViewport->getCenter().z, m_cameraViewport->getBottomLayer());
    camera.setAdditionalColumnsAndRows(1, 2, 1, 2);
    camera.setCenterSubfieldCoordinate(m_cameraViewport->getCenter());
    // The volume must be set before the update, which otherwise would work with the previous one.
    m_renderVolumeProvider->setRenderVolume(camera.getVisibleVolume());
    m_worldMapRenderProvider->update();
}

} // namespace quarn::game
