#pragma once
// The part of the map around the view's centre that a game session shows: the centre in map
// pixels, the window's size in fields with extra columns and rows around it, and the box of
// fields and floors that results.

#include "shared/TWorldMapCuboid.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QObject>

namespace quarn::worldmap {

class TWorldMapViewport : public QObject {
    Q_OBJECT

public:
    // Emits worldMapVolumeChanged when the corner or the floor count changed.
    void setCenter(const TWorldMapSubfieldCoordinate& center);
    // The field's top-left pixel becomes the centre.
    void setCenterField(const TWorldMapCoordinate& field);
    void setSizeInPixels(uint32_t width, uint32_t height);
    TWorldMapCuboid getVolume() const { return TWorldMapCuboid(m_corner, m_extent); }
    // The 15 by 11 fields around the centre field on its floor.
    TWorldMapCuboid getPlayerAreaVolume() const;
    TWorldMapSubfieldCoordinate getTopLeftSubfieldWithRemainder() const;
    TWorldMapSubfieldCoordinate getCenter() const { return m_center; }
    TWorldMapCoordinate getCenterField() const;
    int32_t getCenterFloor() const { return m_center.z; }
    TWorldMapSubfieldCoordinate getTopLeftVisibleSubfield() const;
    // Both reset the window to the standard 15 by 11 fields plus the margins.
    void setAdditionalColumns(int32_t left, int32_t right);
    void setAdditionalRows(int32_t top, int32_t bottom);

signals:
    void worldMapVolumeChanged();

private:
    void resetToStandardWindow();

    int32_t m_additionalColumnsLeft = 1;
    int32_t m_additionalColumnsRight = 2;
    int32_t m_additionalRowsTop = 1;
    int32_t m_additionalRowsBottom = 2;
    TWorldMapCoordinate m_corner { 0, 0, 0 };
    TWorldMapExtent m_extent { 18, 14, 8 };
    TWorldMapSubfieldCoordinate m_center { 256, 192, 4 };
};

} // namespace quarn::worldmap
