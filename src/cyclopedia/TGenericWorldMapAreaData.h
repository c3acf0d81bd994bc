#pragma once
// One thing on the cyclopedia map or the minimap (an area, a sub-area, a marker, a picture,
// a passage, ...) with the volume it covers. Queries hand these out as copies, so the
// screens may decorate them (colours, raid levels) without touching the indexes.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "shared/TWorldMapCuboid.h"

#include <QColor>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <boost/variant.hpp>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

// Map pixels per field divided by 32: a picture of scale s shows a field as 32 × s pixels.
using TMapScaleFactor = float;

} // namespace quarn::cyclopedia

namespace quarn::worldmap {

// The volume of nothing: the corner at the origin, one floor deep and no field wide.
TWorldMapCuboid emptyMapAreaVolume();
TWorldMapCuboid makeFieldVolume(const TWorldMapCoordinate& coordinate);
// Both divisions truncate; the lower floor.
TWorldMapCoordinate getVolumeCentre(const TWorldMapCuboid& volume);
// The volume moved along the floor diagonal onto that floor, one floor deep.
TWorldMapCuboid projectVolumeToFloor(const TWorldMapCuboid& volume, int floor);

struct TNPCMarkerWorldMapAreaData {
    QString name;
    uint16_t areaId = 0;
    uint16_t subAreaId = 0;
};

struct TSubAreaWorldMapAreaData {
    uint16_t subAreaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    TWorldMapCuboid volume;
    QString pictureFileName;
    // In fields.
    QSize pictureSize;
    uint8_t imminentRaidLevel = 0;
    QColor colour = Qt::white;
    uint8_t parentAreaDonationFlag = 0;
};

struct TMapTileMapAreaData {
    QString pictureFileName;
    cyclopedia::TMapScaleFactor scaleFactor = 0;
    // In pixels.
    QSize pictureSize;
};

struct TMinimapTileMapAreaData {
    TWorldMapCoordinate tileOrigin;
    float scaleFactor = 0;
    QSize size;
    uint32_t value = 0;
};

struct TMinimapMarkerWorldMapAreaData {
    uint8_t icon = 0;
    QString description;
};

struct TAreaWorldMapAreaData {
    uint16_t areaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    uint8_t imminentRaidLevel = 0;
    QColor colour = Qt::white;
    uint8_t donationFlag = 0;
};

struct TPassageMapAreaData {
    uint8_t flag = 0;
    // The sub-areas the passage leads to.
    std::vector<uint16_t> subAreaIds;
    TWorldMapCoordinate coordinate;
};

struct TViewpointMapAreaData {
    bool reached = false;
};

struct TActiveRaidMapAreaData { };

struct TPlayerPositionMapAreaData { };

struct THouseMarkerWorldMapAreaData {
    cyclopedia::THouseID houseId = 0;
    // The house's marker state (owned, auctioned, not auctionable).
    int32_t markerState = 0;
};

// The order is the variant's `which`.
using TMapAreaDataVariant = boost::variant<TNPCMarkerWorldMapAreaData, TSubAreaWorldMapAreaData, TMapTileMapAreaData,
    TMinimapTileMapAreaData, TMinimapMarkerWorldMapAreaData, TAreaWorldMapAreaData, TPassageMapAreaData,
    TViewpointMapAreaData, TActiveRaidMapAreaData, TPlayerPositionMapAreaData, THouseMarkerWorldMapAreaData>;

struct TGenericWorldMapAreaData {
    TWorldMapCuboid volume;
    TMapAreaDataVariant data;
};

} // namespace quarn::worldmap

Q_DECLARE_METATYPE(quarn::worldmap::TGenericWorldMapAreaData)
