/*
 * Collects the records the large map draws from the static data and the map storage, filtered by
 * the show switches and limited to the camera's view. Render infos, highlighted sub-areas and the
 * icon index are cached, each with a stale flag: setters and storage signals set the flags that
 * concern them and emit renderInfosChanged, and the next request rebuilds. Map tiles and coloured
 * areas are computed anew on each call. The icon index is built from the same render infos that
 * are drawn, so filtered-out icons cannot be found under the pointer.
 */
#include "minimap/render/TMinimapRenderInfoStorage.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "minimap/render/MinimapRenderIcons.h"
#include "renderer/TResourceSpritesManager.h"
#include "worldmap/TWorldMapCamera.h"

#include <boost/geometry/algorithms/intersects.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quarn::minimap {

using worldmap::TGenericWorldMapAreaData;

namespace {

const QColor clickedColour("#ffd015");
const QColor exploredColour("#66ff5e");
const QColor currentColour("#cc3391");
const QColor discoveredColour("#ffffff");
const QColor unknownColour("#8f8f8f");

// The pointer form of boost::get returns null when the record holds another type, where the
// reference form would throw. Callers use this to test the kind of a record.
template <typename TAlternative> TAlternative* alternative(TGenericWorldMapAreaData& record)
{
    return boost::get<TAlternative>(&record.data);
}

template <typename TAlternative> const TAlternative* alternative(const TGenericWorldMapAreaData& record)
{
    return boost::get<TAlternative>(&record.data);
}

} // namespace

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage()
    : m_camera(std::make_shared<worldmap::TWorldMapCamera>())
{
    // No marker icon is selected at the start, so markers stay hidden until
    // setMinimapMarkersFilter switches some on.
    for (int icon = 0; icon < markerIconCount; ++icon)
        m_markersFilter.append(false);
    connect(m_camera.get(), &worldmap::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage() = default;

// The old storage is disconnected before it is replaced, so its signals no longer arrive here.
// With null the queries return nothing.
void TMinimapRenderInfoStorage::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> storage)
{
    m_staticDataConnections.disconnectAll();
    m_staticData = std::move(storage);
    if (m_staticData)
        m_staticDataConnections.addConnection(
            connect(m_staticData.get(), &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, this,
                &TMinimapRenderInfoStorage::onMinimapMarkersChanged));
    // Raised here because onCameraViewportChanged, used to mark the caches stale, leaves the
    // revision alone.
    ++m_revision;
    onCameraViewportChanged();
}

// Without this storage, passages, viewpoints, raids, the player position and NPC markers are
// missing, and areas keep the colours the static data gave them.
void TMinimapRenderInfoStorage::setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> storage)
{
    m_mapStorageConnections.disconnectAll();
    m_mapStorage = std::move(storage);
    if (m_mapStorage) {
        using cyclopedia::TCyclopediaMapStorage;
        auto* mapStorage = m_mapStorage.get();
        m_mapStorageConnections.addConnection(connect(
            mapStorage, &TCyclopediaMapStorage::passagesChanged, this, &TMinimapRenderInfoStorage::onPassagesChanged));
        m_mapStorageConnections.addConnection(connect(mapStorage, &TCyclopediaMapStorage::viewpointsChanged, this,
            &TMinimapRenderInfoStorage::onViewpointsChanged));
        m_mapStorageConnections.addConnection(connect(mapStorage, &TCyclopediaMapStorage::activeRaidsChanged, this,
            &TMinimapRenderInfoStorage::onActiveRaidsChanged));
        m_mapStorageConnections.addConnection(connect(mapStorage, &TCyclopediaMapStorage::playerPositionChanged, this,
            &TMinimapRenderInfoStorage::onPlayerPositionChanged));
        m_mapStorageConnections.addConnection(connect(mapStorage, &TCyclopediaMapStorage::clickedAreaChanged, this,
            &TMinimapRenderInfoStorage::onClickedAreaChanged));
    }
    ++m_revision;
    onCameraViewportChanged();
}

// The pointer is not owned and is used whenever the icon index is rebuilt, so the manager must
// outlive its use here or be replaced by null.
void TMinimapRenderInfoStorage::setResourceSpritesManager(sprites::TResourceSpritesManager* icons)
{
    m_icons = icons;
    markRenderInfosStale();
}

worldmap::TWorldMapCuboid TMinimapRenderInfoStorage::getView() const
{
    return m_camera->mapPixelRectToWorld();
}

bool TMinimapRenderInfoStorage::isViewAboveGround() const
{
    // Floor numbers grow downwards, so the surface floor and those above it have numbers up to
    // this limit.
    return m_camera->getViewportOrigin().z <= deepestSurfaceFloor;
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getMapTilesInView(int floorCount) const
{
    return getMapTilesInVolume(getView(), floorCount);
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getMapTilesInVolume(
    const worldmap::TWorldMapCuboid& volume, int floorCount) const
{
    if (!m_staticData)
        return {};
    // The finest pictures that are not finer than the view; the coarsest when the view is coarser than all.
    const std::set<float> scales = m_staticData->getTileScaleFactors(m_tileType);
    float scale = 1.0F;
    if (!scales.empty()) {
        // Searches from the largest factor down. With 0.25, 0.5 and 1 listed, a view scale of 0.7
        // takes 0.5, and a view scale of 0.1 takes 0.25 because none is small enough. Without a
        // list the factor stays 1.
        const auto notFiner = std::find_if(
            scales.rbegin(), scales.rend(), [&](float listed) { return listed <= m_camera->getScaleFactor(); });
        scale = notFiner != scales.rend() ? *notFiner : *scales.begin();
    }
    TRenderInfos tiles;
    for (auto& record : m_staticData->getMapTilesInVolume(m_tileType, volume, floorCount)) {
        const auto* picture = alternative<worldmap::TMapTileMapAreaData>(record);
        const auto* explored = alternative<worldmap::TMinimapTileMapAreaData>(record);
        // Compares floats exactly, which relies on the records carrying the very values that
        // getTileScaleFactors lists. Records of other kinds are left out.
        if ((picture && picture->scaleFactor == scale) || (explored && explored->scaleFactor == scale))
            tiles.push_back(std::move(record));
    }
    return tiles;
}

// The result is a copy, so callers may change or move from it without touching the cache.
TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getRenderInfos()
{
    if (m_renderInfosStale) {
        m_renderInfosStale = false;
        m_renderInfos = getRenderInfosInVolume(getView());
    }
    return m_renderInfos;
}

// First gathers candidates from both storages, then keeps those whose kind is switched on. The
// static data is required: without it even the passages and the player position are left out.
TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getRenderInfosInVolume(
    const worldmap::TWorldMapCuboid& volume) const
{
    TRenderInfos kept;
    if (!m_staticData)
        return kept;
    TRenderInfos candidates = m_staticData->getMarkersInVolume(volume);
    const auto append = [&candidates](TRenderInfos records) {
        candidates.insert(
            candidates.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    };
    std::set<uint16_t> discoveredSubAreas;
    if (m_mapStorage) {
        TRenderInfos passages = m_mapStorage->getPassagesInVolume(volume);
        // Dereferenced without a check, so getPassagesInVolume must return nothing but passages.
        // The flag marks the highlighted passage, for which getRenderInfoIcon picks another sheet.
        for (auto& passage : passages)
            alternative<worldmap::TPassageMapAreaData>(passage)->flag
                = passage.volume.highestTopLeftCoordinate == m_highlightedPassage ? 1 : 0;
        append(std::move(passages));
        append(m_mapStorage->getViewpointsInVolume(volume));
        append(m_mapStorage->getActiveRaidsInVolume(volume));
        // Added whether or not the player stands inside the volume.
        candidates.push_back(m_mapStorage->getPlayerPositionAreaData());
        if (m_showNPCMarkers) {
            // A sub-area counts as discovered when it is fully explored itself or when its parent
            // area has been explored at all. With NPC markers switched off the set stays empty,
            // and that is what hides them in the loop below.
            for (const auto& [subAreaId, subArea] : m_staticData->getSubAreas())
                if (m_mapStorage->isSubAreaFullyExplored(subAreaId)
                    || m_mapStorage->getAreaExploredFraction(subArea.parentAreaId) > 0)
                    discoveredSubAreas.insert(subAreaId);
        }
    }
    for (auto& record : candidates) {
        // A kind that matches none of the branches is dropped. A new kind of record needs a branch
        // here as well as an icon in getRenderInfoIcon before it appears.
        bool keep = false;
        if (const auto* npc = alternative<worldmap::TNPCMarkerWorldMapAreaData>(record))
            keep = discoveredSubAreas.count(npc->subAreaId) > 0;
        else if (const auto* marker = alternative<worldmap::TMinimapMarkerWorldMapAreaData>(record))
            keep = m_markerIcons.count(marker->icon) > 0;
        else if (alternative<worldmap::TPassageMapAreaData>(record))
            keep = m_showPassages;
        else if (const auto* viewpoint = alternative<worldmap::TViewpointMapAreaData>(record))
            keep = m_showViewpoints && viewpoint->reached;
        else if (alternative<worldmap::TActiveRaidMapAreaData>(record)
            || alternative<worldmap::TPlayerPositionMapAreaData>(record))
            keep = true;
        else if (alternative<worldmap::THouseMarkerWorldMapAreaData>(record))
            keep = m_showHouses;
        if (keep)
            kept.push_back(std::move(record));
    }
    return kept;
}

// Areas come first and sub-areas after them. Below ground there are none, whatever the view
// covers.
TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getAreasInView() const
{
    if (!m_staticData || !isViewAboveGround())
        return {};
    const worldmap::TWorldMapCuboid view = getView();
    TRenderInfos areas;
    for (auto& entry : m_staticData->getAreaIndexEntries(view, 1))
        areas.push_back(std::move(entry.second));
    TRenderInfos subAreas = m_staticData->getSubAreasInVolume(view);
    areas.insert(areas.end(), std::make_move_iterator(subAreas.begin()), std::make_move_iterator(subAreas.end()));
    // Both colouring methods use the map storage without a check, and colourSubArea uses the
    // static data too; this method makes sure of both.
    if (m_mapStorage) {
        for (auto& record : areas) {
            if (auto* area = alternative<worldmap::TAreaWorldMapAreaData>(record))
                colourArea(*area);
            else if (auto* subArea = alternative<worldmap::TSubAreaWorldMapAreaData>(record))
                colourSubArea(*subArea);
        }
    }
    return areas;
}

void TMinimapRenderInfoStorage::colourArea(worldmap::TAreaWorldMapAreaData& area) const
{
    const auto& raids = m_mapStorage->getAreaImminentRaids();
    const auto raid = raids.find(area.areaId);
    area.imminentRaidLevel = raid != raids.end() ? raid->second : 0;
    area.donationFlag = m_mapStorage->getAreaDonationFlag(area.areaId) ? 1 : 0;
    // The first match wins: a clicked area keeps the clicked colour even when it is fully
    // explored, and a fully explored one does not change colour when the player enters it.
    if (area.areaId == m_mapStorage->getClickedArea())
        area.colour = clickedColour;
    else if (m_mapStorage->isAreaFullyExplored(area.areaId))
        area.colour = exploredColour;
    else if (area.areaId == m_mapStorage->getPlayerArea())
        area.colour = currentColour;
    else if (m_mapStorage->getAreaExploredFraction(area.areaId) > 0)
        area.colour = discoveredColour;
    else
        area.colour = unknownColour;
}

void TMinimapRenderInfoStorage::colourSubArea(worldmap::TSubAreaWorldMapAreaData& subArea) const
{
    const auto& raids = m_mapStorage->getSubAreaImminentRaids();
    const auto raid = raids.find(subArea.subAreaId);
    subArea.imminentRaidLevel = raid != raids.end() ? raid->second : 0;
    // Raids are looked up for the sub-area itself, whereas donation and progress are known per
    // area and come from its parent.
    const uint16_t parentAreaId = m_staticData->getAreaIdOfSubArea(subArea.subAreaId);
    subArea.parentAreaDonationFlag = m_mapStorage->getAreaDonationFlag(parentAreaId) ? 1 : 0;
    // A sub-area's progress is how far its area has been explored.
    const float progress = m_mapStorage->getAreaExploredFraction(parentAreaId);
    // The clicked id is compared with sub-area ids here and with area ids in colourArea. As there,
    // clicked takes precedence over fully explored.
    if (subArea.subAreaId == m_mapStorage->getClickedArea())
        subArea.colour = clickedColour;
    else if (m_mapStorage->isSubAreaFullyExplored(subArea.subAreaId))
        subArea.colour = exploredColour;
    else if (progress > 0 && progress <= 1)
        subArea.colour = currentColour;
    else if (progress > 1)
        subArea.colour = unknownColour;
    else
        subArea.colour = discoveredColour;
}

// Has its own stale flag, so a new highlight does not force the render infos and the icon index to
// be rebuilt, and a changed filter does not force this list to be.
TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getHighlightedSubareas()
{
    if (m_highlightStale) {
        m_highlightStale = false;
        m_highlightedSubareas = getHighlightedSubareasInVolume(getView());
    }
    return m_highlightedSubareas;
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getHighlightedSubareasInVolume(
    const worldmap::TWorldMapCuboid& volume) const
{
    TRenderInfos highlighted;
    if (!m_staticData || !isViewAboveGround())
        return highlighted;
    for (auto& record : m_staticData->getSubAreasInVolume(volume)) {
        const auto* subArea = alternative<worldmap::TSubAreaWorldMapAreaData>(record);
        if (subArea && m_highlightedAreaIds.count(subArea->subAreaId) > 0)
            highlighted.push_back(std::move(record));
    }
    return highlighted;
}

// Fills a spatial index with pixel rectangles of the current view, which is why camera moves make
// it stale. Each box carries the position of its record in m_iconIndexRecords, so the two are
// cleared and filled together.
void TMinimapRenderInfoStorage::rebuildIconIndex()
{
    m_iconIndexStale = false;
    m_iconIndex.clear();
    m_iconIndexRecords.clear();
    if (!m_staticData)
        return;
    const auto enter = [this](const QRect& rectangle, TGenericWorldMapAreaData record) {
        // QRect's right and bottom are the last pixels inside it, so a rectangle at x 84 with a
        // width of 32 ends at 115 and neighbouring icons do not share an edge.
        const TBox box(TPoint(rectangle.left(), rectangle.top()), TPoint(rectangle.right(), rectangle.bottom()));
        m_iconIndex.insert({ box, m_iconIndexRecords.size() });
        m_iconIndexRecords.push_back(std::move(record));
    };
    for (auto& subArea : m_staticData->getSubAreasInVolume(getView())) {
        const QRect rectangle = m_camera->mapWorldRectToPixels(subArea.volume);
        enter(rectangle, std::move(subArea));
    }
    // Iterates over the returned copy, so moving the records into the index leaves the cached
    // render infos intact. The call also refreshes that cache if it is stale.
    for (auto& renderInfo : getRenderInfos()) {
        const auto icon = getRenderInfoIcon(renderInfo);
        QRect rectangle;
        if (icon && m_icons) {
            const QRect source = getRenderIconSource(*m_icons, *icon);
            const QPointF centre = m_camera->getViewMatrix().map(getRenderInfoMapCentre(renderInfo));
            // Centres the icon on its field: a source 32 pixels wide around x 100 starts at 84.
            // The size comes from the sheet and does not grow with the zoom.
            rectangle = QRect(QPoint(static_cast<int>(centre.x() - source.width() / 2),
                                  static_cast<int>(centre.y() - source.height() / 2)),
                source.size());
        }
        enter(rectangle, std::move(renderInfo));
    }
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getRenderInfosAt(const QPoint& itemPoint)
{
    if (m_iconIndexStale)
        rebuildIconIndex();
    const worldmap::TWorldMapSubfieldCoordinate subfield = m_camera->mapPixelToSubfield(itemPoint);
    // A field is 32 subfields wide. Rounding down puts subfield -1 into field -1, where integer
    // division would give field 0.
    const worldmap::TWorldMapCoordinate field(static_cast<int32_t>(std::floor(subfield.x / 32.0)),
        static_cast<int32_t>(std::floor(subfield.y / 32.0)), subfield.z);
    TRenderInfos found;
    // A box whose corners coincide stands for the single pixel under the pointer.
    const TBox point(TPoint(itemPoint.x(), itemPoint.y()), TPoint(itemPoint.x(), itemPoint.y()));
    for (auto hit = m_iconIndex.qbegin(boost::geometry::index::intersects(point)); hit != m_iconIndex.qend(); ++hit) {
        const TGenericWorldMapAreaData& record = m_iconIndexRecords[hit->second];
        const auto* subArea = alternative<worldmap::TSubAreaWorldMapAreaData>(record);
        // An icon is hit by its rectangle alone. A sub-area's rectangle merely bounds its shape,
        // so the exact field is tested as well. The static data needs no null check here:
        // replacing it makes the index stale, and without it the index is rebuilt empty.
        if (!subArea || m_staticData->isCoordinateInSubArea(subArea->subAreaId, field))
            found.push_back(record);
    }
    std::reverse(found.begin(), found.end());
    return found;
}

// The render infos and the icon index do not depend on the highlighted ids, so their caches stay
// valid.
void TMinimapRenderInfoStorage::setHighlightedAreaIds(std::set<uint16_t> areaIds)
{
    m_highlightedAreaIds = std::move(areaIds);
    m_highlightStale = true;
    ++m_revision;
    emit renderInfosChanged();
}

// The highlight is stored as a flag in the cached passage records, so they have to be collected
// again.
void TMinimapRenderInfoStorage::setHighlightedPassage(const worldmap::TWorldMapCoordinate& coordinate)
{
    m_highlightedPassage = coordinate;
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool>& filter)
{
    m_markersFilter = filter;
    m_markerIcons.clear();
    // The position in the list is the icon number: false, true, true selects icons 1 and 2. The
    // set is what the filtering reads.
    for (int icon = 0; icon < filter.size(); ++icon)
        if (filter[icon])
            m_markerIcons.insert(static_cast<uint8_t>(icon));
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setTileType(int tileType)
{
    // Setting the same type again neither raises the revision nor emits a signal. The show
    // switches below work the same way.
    if (tileType == m_tileType)
        return;
    m_tileType = tileType;
    // Map tiles are not cached; this call serves to raise the revision and tell the listeners to
    // ask again.
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setShowNPCMarkers(bool show)
{
    if (show == m_showNPCMarkers)
        return;
    m_showNPCMarkers = show;
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setShowPassages(bool show)
{
    if (show == m_showPassages)
        return;
    m_showPassages = show;
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setShowHouses(bool show)
{
    if (show == m_showHouses)
        return;
    m_showHouses = show;
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::setShowViewpoints(bool show)
{
    if (show == m_showViewpoints)
        return;
    m_showViewpoints = show;
    markRenderInfosStale();
}

// For changes of content that leave the view where it is. The highlighted sub-areas depend on
// neither the filters nor the map storage, so their flag is not set.
void TMinimapRenderInfoStorage::markRenderInfosStale()
{
    m_renderInfosStale = true;
    m_iconIndexStale = true;
    ++m_revision;
    emit renderInfosChanged();
}

// A moved view makes all three caches stale, because each was limited to the old one. The revision
// stays the same, so a camera move alone cannot be noticed by comparing revisions.
void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    m_renderInfosStale = true;
    m_highlightStale = true;
    m_iconIndexStale = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onPassagesChanged()
{
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::onViewpointsChanged()
{
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::onActiveRaidsChanged()
{
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::onMinimapMarkersChanged()
{
    markRenderInfosStale();
}

void TMinimapRenderInfoStorage::onPlayerPositionChanged()
{
    markRenderInfosStale();
}

// The clicked area affects just the colours from getAreasInView, which are computed on each call;
// what matters here is the new revision and the signal.
void TMinimapRenderInfoStorage::onClickedAreaChanged()
{
    markRenderInfosStale();
}

} // namespace quarn::minimap
