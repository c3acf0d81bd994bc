#pragma once
// One square of the explored map, 256 by 256 fields of one floor: a colour per field (what the minimap shows) and a
// waypoint cost per field (what path finding reads), each one byte of an 8-bit indexed image.

#include "shared/TWorldMapCoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <cstdint>
#include <memory>

namespace quarn::minimap {

// The tile that holds a field: its x and y rounded down to multiples of 256, and its floor.
using TMinimapTileID = worldmap::TWorldMapCoordinate;

class TMinimapTile {
public:
    static constexpr int32_t size = 256;
    static constexpr uint8_t unexploredColorIndex = 0;
    static constexpr uint8_t highestWaypointCost = 250;
    static constexpr uint8_t undeterminedWaypointCost = 254;
    static constexpr uint8_t impassableWaypointCost = 255;

    // The empty value the meta-type system needs: null images.
    TMinimapTile() = default;
    // A blank tile: every field unexplored, every cost undetermined; neither loaded nor dirty.
    explicit TMinimapTile(const TMinimapTileID& origin);
    // A tile read from disk: the images are taken as they are; loaded, not dirty.
    TMinimapTile(const TMinimapTileID& origin, const QImage& colorImage, const QImage& waypointCostImage);
    TMinimapTile(const TMinimapTile&) = default;
    TMinimapTile& operator=(const TMinimapTile&) = default;
    virtual ~TMinimapTile();

    static TMinimapTileID tileIdOf(const worldmap::TWorldMapCoordinate& field);

    virtual TMinimapTileID origin() const { return m_origin; }
    virtual QColor getColor(const worldmap::TWorldMapCoordinate& field) const;
    // Colours fall onto the 6 by 6 by 6 cube; an invalid colour, like any colour darker than 51 in every channel,
    // marks the field unexplored.
    virtual void setColor(const worldmap::TWorldMapCoordinate& field, const QColor& color);
    virtual void setColorIndex(const worldmap::TWorldMapCoordinate& field, uint8_t index);
    virtual QImage getColorImage() const { return m_colorImage; }
    // Opaque black where the field is unexplored, transparent elsewhere; built once per tile object, so a copy
    // taken after a change shows the change and this object does not.
    virtual QImage getUnexploredMask();
    virtual uint8_t getWaypointCost(const worldmap::TWorldMapCoordinate& field) const;
    // Stores 255 for an impassable field, else the cost limited to 250.
    virtual void setWaypointCost(const worldmap::TWorldMapCoordinate& field, uint8_t cost, bool impassable);
    virtual QImage getWaypointCostImage() const { return m_waypointCostImage; }
    virtual void setColorAndWaypointCost(
        const worldmap::TWorldMapCoordinate& field, const QColor& color, uint8_t cost, bool impassable);
    // Every field at once, as setColorIndex and setWaypointCost (255 impassable) would store them one by one: the
    // bytes of the field (origin x + dx, origin y + dy) are at dx × dxStride + dy × dyStride of both arrays, which
    // hold 65536 bytes each.
    virtual void setAllFields(const uchar* colorIndices, const uchar* waypointCosts, int dxStride, int dyStride);
    virtual bool isLoaded() const { return m_loaded; }
    virtual void setLoaded() { m_loaded = true; }
    // Fills the fields this tile has not seen (colour 0, cost 254) from `other`; the tile becomes loaded and dirty.
    virtual void merge(const TMinimapTile& other);
    virtual bool isDirty() const { return m_dirty; }

    // Whether an image read from disk can be one of a tile's two images.
    static bool isTileImage(const QImage& image);

private:
    uchar& pixel(QImage& image, const worldmap::TWorldMapCoordinate& field);
    uchar pixel(const QImage& image, const worldmap::TWorldMapCoordinate& field) const;
    void storeIfChanged(QImage& image, const worldmap::TWorldMapCoordinate& field, uint8_t value);

    TMinimapTileID m_origin;
    QImage m_colorImage;
    QImage m_waypointCostImage;
    QImage m_unexploredMask;
    bool m_loaded = false;
    bool m_dirty = false;
};

} // namespace quarn::minimap

Q_DECLARE_METATYPE(quarn::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<quarn::minimap::TMinimapTile>)
