#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"

#include "cyclopedia/THousesStorage.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/map.pb.h"
#include "sprites/TAssetSpritesheetIdentifier.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace quarn::cyclopedia {

using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

namespace {

constexpr float localMinimapScaleFactor = 0.03125f;
constexpr float mapPixelsPerField = 32;
// A picture finer than the map's own 32 pixels of a field shows nothing more; the bound also keeps every picture's
// pixel size (at most the world's 65535 fields times this) within an int.
constexpr double maximumPicturePixelsPerField = mapPixelsPerField;
constexpr int localMinimapTileSize = 256;

TWorldMapCoordinate toCoordinate(const protobuf::shared::Coordinate& coordinate)
{
    return { static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
        static_cast<int32_t>(coordinate.z()) };
}

bool isEmptyVolume(const TWorldMapCuboid& volume)
{
    return volume.extent.x <= 0 || volume.extent.y <= 0;
}

TWorldMapCoordinate labelOrCentre(const TWorldMapCoordinate& label, const TWorldMapCuboid& volume)
{
    return label != TWorldMapCoordinate(0, 0, 0) ? label : worldmap::getVolumeCentre(volume);
}

// Positions and sizes beyond the world would let the loops over the map run for billions of steps.
void checkCoordinate(const protobuf::shared::Coordinate& coordinate, const char* what)
{
    if (coordinate.x() > TCyclopediaMapStaticDataStorage::maximumWorldCoordinate
        || coordinate.y() > TCyclopediaMapStaticDataStorage::maximumWorldCoordinate
        || coordinate.z() > static_cast<uint32_t>(worldmap::deepestFloor))
        throw std::runtime_error(std::string("the map asset places ") + what + " beyond the world");
}

void checkMapIsInsideTheWorld(const protobuf::map::Map& map)
{
    checkCoordinate(map.top_left_tile_coordinate(), "its bounds");
    checkCoordinate(map.bottom_right_tile_coordinate(), "its bounds");
    for (const auto& npc : map.npcs())
        checkCoordinate(npc.tile_coordinate(), "an NPC");
    for (const auto& area : map.areas())
        checkCoordinate(area.label_coordinate(), "a label");
    for (const auto& file : map.resource_files()) {
        checkCoordinate(file.top_left_coordinate(), "a picture");
        if (file.fields_width() > TCyclopediaMapStaticDataStorage::maximumWorldCoordinate
            || file.fields_height() > TCyclopediaMapStaticDataStorage::maximumWorldCoordinate)
            throw std::runtime_error("the map asset has a picture larger than the world");
    }
}

} // namespace

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> markerStorage)
    : m_markerStorage(std::move(markerStorage))
{
    if (m_markerStorage)
        connect(m_markerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
            &TCyclopediaMapStaticDataStorage::updateMinimapMarkers);
    updateMinimapMarkers();
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::loadMapAsset(const QByteArray& data)
{
    protobuf::map::Map map;
    if (!map.ParseFromArray(data.constData(), data.size()))
        throw std::runtime_error("the map asset does not parse");
    checkMapIsInsideTheWorld(map);
    clearMapContent();

    const TWorldMapCoordinate topLeft = toCoordinate(map.top_left_tile_coordinate());
    const TWorldMapCoordinate bottomRight = toCoordinate(map.bottom_right_tile_coordinate());
    m_mapVolume = TWorldMapCuboid(topLeft, TWorldMapExtent(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, 1));

    for (const auto& npc : map.npcs()) {
        const TWorldMapCuboid volume = worldmap::makeFieldVolume(toCoordinate(npc.tile_coordinate()));
        m_npcMarkerIndex.insert(volume,
            { volume,
                worldmap::TNPCMarkerWorldMapAreaData {
                    QString::fromStdString(npc.name()), 0, static_cast<uint16_t>(npc.subarea_id()) } });
    }

    for (const auto& area : map.areas()) {
        const auto id = static_cast<uint16_t>(area.area_id());
        const QString name = QString::fromStdString(area.name());
        const QString alias = QString::fromStdString(area.alias());
        const TWorldMapCoordinate label = toCoordinate(area.label_coordinate());
        if (area.area_type() == protobuf::map::AREA_TYPE_AREA) {
            TCyclopediaMapAreaRecord record { id, name, alias, {}, worldmap::emptyMapAreaVolume(), label,
                area.reject_donations() };
            for (uint32_t subAreaId : area.subarea_ids())
                record.subAreaIds.insert(static_cast<uint16_t>(subAreaId));
            m_areas.emplace(id, std::move(record));
        } else if (area.area_type() == protobuf::map::AREA_TYPE_SUBAREA) {
            TCyclopediaMapSubAreaRecord record;
            record.id = id;
            record.name = name;
            record.alias = alias;
            record.labelCoordinate = label;
            m_subAreas.emplace(id, std::move(record));
        }
    }

    for (const auto& file : map.resource_files()) {
        const auto width = static_cast<int32_t>(file.fields_width());
        const auto height = static_cast<int32_t>(file.fields_height());
        const TWorldMapCuboid volume(toCoordinate(file.top_left_coordinate()), TWorldMapExtent(width, height, 1));
        const QString fileName = QString::fromStdString(file.file_name());
        switch (file.file_type()) {
        case protobuf::map::MAP_FILE_TYPE_SATELLITE:
        case protobuf::map::MAP_FILE_TYPE_MINIMAP: {
            const int type = file.file_type() == protobuf::map::MAP_FILE_TYPE_SATELLITE ? Satellite : Minimap;
            // The file counts the picture's pixels per field; the map draws and picks pictures by their pixels per
            // map pixel, 32 of which make a field, as it does the explored tiles. The asset comes without a checksum:
            // a scale that is not a positive number up to the bound (NaN among them) would make a pixel size out of
            // any int's range, or break the ordered set of scales, and its picture is left out.
            const double scaleFactor = file.scale_factor();
            if (!(scaleFactor > 0 && scaleFactor <= maximumPicturePixelsPerField
                    && static_cast<float>(scaleFactor) > 0)) {
                qWarning().noquote() << QStringLiteral("The map picture %1 has the scale %2; it is left out")
                                            .arg(fileName)
                                            .arg(scaleFactor);
                break;
            }
            const auto pixelsPerField = static_cast<float>(scaleFactor);
            const TMapScaleFactor scale = pixelsPerField / mapPixelsPerField;
            m_pictureScaleFactors[type].insert(scale);
            m_pictureIndexes[type].insert(volume,
                { volume,
                    worldmap::TMapTileMapAreaData { fileName, scale,
                        QSize(static_cast<int>(width * pixelsPerField), static_cast<int>(height * pixelsPerField)) } });
            emit newAssetDataToLoad(assets::TAsset(assets::ASSET_TYPE_MAP_RESOURCE_FILE, fileName, true, false), false);
            break;
        }
        case protobuf::map::MAP_FILE_TYPE_SUBAREA: {
            const auto subArea = m_subAreas.find(static_cast<uint16_t>(file.area_id()));
            if (subArea == m_subAreas.end())
                break;
            subArea->second.volume = volume;
            subArea->second.pictureFileName = fileName;
            subArea->second.pictureSize = QSize(width, height);
            emit newAssetDataToLoad(assets::TAsset(assets::ASSET_TYPE_MAP_RESOURCE_FILE, fileName, true, true), false);
            break;
        }
        }
    }

    buildAreaIndexes();
    m_pictureScaleFactors[LocalMinimap].insert(localMinimapScaleFactor);
    linkNpcsToAreas();
    if (m_mainWindowInitialized)
        requestSubAreaMasks();
}

void TCyclopediaMapStaticDataStorage::clearMapContent()
{
    m_npcMarkerIndex.clear();
    m_areaIndex.clear();
    m_subAreaIndex.clear();
    m_pictureIndexes.clear();
    m_pictureScaleFactors.clear();
    m_areas.clear();
    m_subAreas.clear();
    m_mapVolume = worldmap::emptyMapAreaVolume();
}

void TCyclopediaMapStaticDataStorage::buildAreaIndexes()
{
    for (auto& [id, area] : m_areas) {
        TWorldMapCuboid volume = worldmap::emptyMapAreaVolume();
        const bool labelled = area.labelCoordinate != TWorldMapCoordinate(0, 0, 0);
        for (uint16_t subAreaId : area.subAreaIds) {
            const auto subArea = m_subAreas.find(subAreaId);
            if (subArea == m_subAreas.end())
                continue;
            subArea->second.parentAreaId = id;
            const TWorldMapCuboid& part = subArea->second.volume;
            if (labelled || isEmptyVolume(part))
                continue;
            if (isEmptyVolume(volume)) {
                volume = part;
                continue;
            }
            const TWorldMapCoordinate& a = volume.highestTopLeftCoordinate;
            const TWorldMapCoordinate& b = part.highestTopLeftCoordinate;
            const TWorldMapCoordinate lower(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
            const TWorldMapCoordinate& c = volume.lowestBottomRightCoordinate;
            const TWorldMapCoordinate& d = part.lowestBottomRightCoordinate;
            volume = TWorldMapCuboid(
                lower, TWorldMapExtent(std::max(c.x, d.x) - lower.x, std::max(c.y, d.y) - lower.y, 1));
        }
        area.volume = volume;
        area.labelCoordinate = labelOrCentre(area.labelCoordinate, volume);
        const worldmap::TAreaWorldMapAreaData data { id, area.name, area.labelCoordinate, 0, Qt::white, 0 };
        m_areaIndex.insert(volume, { volume, data });
        const TWorldMapCuboid labelVolume = worldmap::makeFieldVolume(area.labelCoordinate);
        m_areaIndex.insert(labelVolume, { labelVolume, data });
    }
    for (auto& [id, subArea] : m_subAreas) {
        subArea.labelCoordinate = labelOrCentre(subArea.labelCoordinate, subArea.volume);
        const worldmap::TSubAreaWorldMapAreaData data { id, subArea.name, subArea.labelCoordinate, subArea.volume,
            subArea.pictureFileName, subArea.pictureSize, 0, Qt::white, 0 };
        m_subAreaIndex.insert(subArea.volume, { subArea.volume, data });
        const TWorldMapCuboid labelVolume = worldmap::makeFieldVolume(subArea.labelCoordinate);
        m_areaIndex.insert(labelVolume, { labelVolume, data });
    }
}

void TCyclopediaMapStaticDataStorage::linkNpcsToAreas()
{
    worldmap::TWorldMapAreaIndex linked;
    for (auto& [keyVolume, entry] : m_npcMarkerIndex.allEntries()) {
        auto& npc = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(entry.data);
        npc.areaId = getAreaIdOfSubArea(npc.subAreaId);
        linked.insert(keyVolume, entry);
    }
    m_npcMarkerIndex = std::move(linked);
}

void TCyclopediaMapStaticDataStorage::updateMinimapMarkers()
{
    m_minimapMarkerIndex.clear();
    if (m_markerStorage) {
        for (const auto& marker : m_markerStorage->getAllMarkers()) {
            const TWorldMapCuboid volume = worldmap::makeFieldVolume(marker->coordinate);
            m_minimapMarkerIndex.insert(
                volume, { volume, worldmap::TMinimapMarkerWorldMapAreaData { marker->icon, marker->description } });
        }
    }
    emit minimapMarkersChanged();
}

void TCyclopediaMapStaticDataStorage::updateHouseMarkers(const std::shared_ptr<THousesStorage>& housesStorage)
{
    m_houseMarkerIndex.clear();
    if (!housesStorage)
        return;
    for (const THouseInformation& house : housesStorage->getHouses()) {
        const THouseMapArea area = getHouseMapArea(house.staticData.houseId);
        const TWorldMapCoordinate& entrance = house.staticData.entrance;
        for (int32_t z = area.area.highestTopLeftCoordinate.z; z < area.area.lowestBottomRightCoordinate.z; ++z) {
            const TWorldMapCuboid volume
                = worldmap::makeFieldVolume({ entrance.x + entrance.z - z, entrance.y + entrance.z - z, z });
            m_houseMarkerIndex.insert(volume,
                { volume, worldmap::THouseMarkerWorldMapAreaData { house.staticData.houseId, house.markerState } });
        }
    }
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::getMarkersInVolume(
    const TWorldMapCuboid& volume) const
{
    std::vector<TGenericWorldMapAreaData> markers = m_npcMarkerIndex.query(volume);
    for (const auto* index : { &m_minimapMarkerIndex, &m_houseMarkerIndex }) {
        auto found = index->query(volume);
        markers.insert(markers.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return markers;
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::getSubAreasInVolume(
    const TWorldMapCuboid& volume) const
{
    return m_subAreaIndex.query(volume);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::getMapTilesInVolume(
    int tileType, const TWorldMapCuboid& volume, int floorCount) const
{
    if (tileType == LocalMinimap)
        return getLocalMinimapTilesInVolume(volume, floorCount);
    const auto index = m_pictureIndexes.find(tileType);
    return index != m_pictureIndexes.end() ? index->second.query(volume, floorCount)
                                           : std::vector<TGenericWorldMapAreaData>();
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::getLocalMinimapTilesInVolume(
    const TWorldMapCuboid& volume, int floorCount) const
{
    // The tiles whose key box (x + z, y + z) to (x + z + 256, y + z + 256), both corners inclusive, meets the volume's
    // (as an index query finds them), on the floors asked for. In 64 bits: the volume asked for may lie anywhere.
    const TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
    const int64_t left = int64_t { corner.x } + corner.z;
    const int64_t top = int64_t { corner.y } + corner.z;
    const int64_t right = left + volume.extent.x;
    const int64_t bottom = top + volume.extent.y;
    const TWorldMapCoordinate& lower = m_mapVolume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& upper = m_mapVolume.lowestBottomRightCoordinate;
    const int64_t gridLeft = lower.x / localMinimapTileSize * localMinimapTileSize;
    const int64_t gridTop = lower.y / localMinimapTileSize * localMinimapTileSize;
    // The first origin of the grid at or after `from`.
    const auto firstOrigin = [](int64_t grid, int64_t from) {
        return from <= grid
            ? grid
            : grid + (from - grid + localMinimapTileSize - 1) / localMinimapTileSize * localMinimapTileSize;
    };
    std::vector<TGenericWorldMapAreaData> tiles;
    const int64_t lastFloor = std::min<int64_t>(int64_t { corner.z } + floorCount - 1, worldmap::deepestFloor);
    for (int64_t z = std::max(corner.z, 0); z <= lastFloor; ++z) {
        const int64_t lastX = std::min<int64_t>(upper.x - 1, right - z);
        const int64_t lastY = std::min<int64_t>(upper.y - 1, bottom - z);
        for (int64_t x = firstOrigin(gridLeft, left - z - localMinimapTileSize); x <= lastX; x += localMinimapTileSize)
            for (int64_t y = firstOrigin(gridTop, top - z - localMinimapTileSize); y <= lastY;
                 y += localMinimapTileSize) {
                const TWorldMapCoordinate origin(
                    static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z));
                tiles.push_back(
                    { TWorldMapCuboid(origin, TWorldMapExtent(localMinimapTileSize, localMinimapTileSize, 1)),
                        worldmap::TMinimapTileMapAreaData {
                            origin, localMinimapScaleFactor, QSize(localMinimapTileSize, localMinimapTileSize), 0 } });
            }
    }
    return tiles;
}

std::set<float> TCyclopediaMapStaticDataStorage::getTileScaleFactors(int tileType) const
{
    const auto factors = m_pictureScaleFactors.find(tileType);
    return factors != m_pictureScaleFactors.end() ? factors->second : std::set<float>();
}

std::vector<worldmap::TWorldMapAreaIndex::TEntry> TCyclopediaMapStaticDataStorage::getAreaIndexEntries(
    const TWorldMapCuboid& volume, int floorCount) const
{
    return m_areaIndex.queryEntries(volume, floorCount);
}

QString TCyclopediaMapStaticDataStorage::getAreaName(uint16_t areaId) const
{
    const auto area = m_areas.find(areaId);
    return area != m_areas.end() ? area->second.name : QString();
}

QString TCyclopediaMapStaticDataStorage::getSubAreaName(uint16_t subAreaId) const
{
    const auto subArea = m_subAreas.find(subAreaId);
    return subArea != m_subAreas.end() ? subArea->second.name : QString();
}

std::set<uint16_t> TCyclopediaMapStaticDataStorage::getSubAreaIdsOfArea(uint16_t areaId) const
{
    const auto area = m_areas.find(areaId);
    return area != m_areas.end() ? area->second.subAreaIds : std::set<uint16_t>();
}

uint16_t TCyclopediaMapStaticDataStorage::getAreaIdOfSubArea(uint16_t subAreaId) const
{
    const auto subArea = m_subAreas.find(subAreaId);
    return subArea != m_subAreas.end() ? subArea->second.parentAreaId : 0;
}

std::set<uint16_t> TCyclopediaMapStaticDataStorage::getAreaIds() const
{
    std::set<uint16_t> ids;
    for (const auto& area : m_areas)
        ids.insert(area.first);
    return ids;
}

bool TCyclopediaMapStaticDataStorage::isCoordinateInSubArea(
    uint16_t subAreaId, const TWorldMapCoordinate& coordinate) const
{
    const auto found = m_subAreas.find(subAreaId);
    if (found == m_subAreas.end())
        return false;
    const TCyclopediaMapSubAreaRecord& subArea = found->second;
    const TWorldMapCoordinate& lower = subArea.volume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& upper = subArea.volume.lowestBottomRightCoordinate;
    if (coordinate.z != lower.z || coordinate.x < lower.x || coordinate.x > upper.x || coordinate.y < lower.y
        || coordinate.y > upper.y)
        return false;
    const QPoint point(coordinate.x - lower.x, coordinate.y - lower.y);
    return subArea.mask.rect().contains(point) && subArea.mask.pixelColor(point) == QColor(Qt::white);
}

void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_mainWindowInitialized = true;
    requestSubAreaMasks();
}

void TCyclopediaMapStaticDataStorage::requestSubAreaMasks()
{
    for (const auto& [keyVolume, entry] : m_subAreaIndex.allEntries()) {
        const auto& subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(entry.data);
        if (subArea.pictureFileName.isEmpty())
            continue;
        emit publishGameAction(std::make_shared<input::TGameActionResolveSprite>(
            std::make_unique<sprites::TAssetSpritesheetIdentifier>(subArea.pictureFileName, localMinimapScaleFactor)));
    }
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != 278)
        return;
    const auto* resolved = dynamic_cast<const input::TGameActionSpriteResolved*>(pGameAction.get());
    const auto* identifier = resolved
        ? dynamic_cast<const sprites::TAssetSpritesheetIdentifier*>(&resolved->getSpriteIdentifier())
        : nullptr;
    if (!identifier || !resolved->getSprite())
        return;
    const auto subArea = std::find_if(m_subAreas.begin(), m_subAreas.end(),
        [&](const auto& entry) { return entry.second.pictureFileName == identifier->getSpritesheet(); });
    if (subArea == m_subAreas.end())
        return;
    QImage mask = resolved->getSprite()->getImage().createAlphaMask(Qt::MonoOnly);
    mask.invertPixels(QImage::InvertRgb);
    subArea->second.mask = mask;
}

} // namespace quarn::cyclopedia
