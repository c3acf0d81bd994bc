#pragma once
// The rectangle of map fields that the sidebar minimap shows: its corner and floor, its zoom level (kept in the
// character's sidebar options) and the mapping between fields and the minimap item's pixels.

#include "shared/TQtConnectionManager.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapExtent.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>

namespace quarn::config {
class TCharacterConfigurationManager;
class TSidebarOptions;
} // namespace quarn::config

namespace quarn::minimap {

class TMinimapVisibleArea : public QObject {
    Q_OBJECT

public:
    static constexpr float lowestZoomLevel = -1;
    static constexpr float highestZoomLevel = 2;
    static constexpr int32_t highestMapCoordinate = 65535;
    // How far outside the shown rectangle a marker still counts as shown.
    static constexpr int32_t markerMargin = 5;

    TMinimapVisibleArea();
    ~TMinimapVisibleArea() override;

    // The zoom level follows the configuration's sidebar options from now on; null forgets them.
    virtual void setConfiguration(std::shared_ptr<config::TCharacterConfigurationManager> configuration);
    virtual worldmap::TWorldMapCoordinate getLowerCorner() const { return m_lowerCorner; }
    virtual worldmap::TWorldMapExtent getExtent() const { return m_extent; }
    virtual void setCentre(const worldmap::TWorldMapCoordinate& centre);
    virtual worldmap::TWorldMapCoordinate getCentre() const;
    virtual worldmap::TWorldMapCoordinate getTopLeftCorner() const { return m_lowerCorner; }
    virtual worldmap::TWorldMapCoordinate getUpperCorner() const;
    // The shown fields follow from the item's size and the zoom level, around the same centre.
    virtual void setPixelSize(int32_t width, int32_t height);
    // Whether the 256 by 256 tile with this origin lies on the shown floor and overlaps the shown rectangle.
    virtual bool intersectsTile(const worldmap::TWorldMapCoordinate& tileOrigin) const;
    virtual bool containsWithMargin(const worldmap::TWorldMapCoordinate& coordinate) const;
    virtual void moveHorizontally(int32_t dx);
    virtual void moveVertically(int32_t dy);
    virtual void changeFloor(int32_t dz);
    virtual int32_t getFloor() const { return m_lowerCorner.z; }
    virtual void setFloor(int32_t z);
    virtual QMatrix4x4 getViewMatrix() const { return m_viewMatrix; }
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float getZoomLevel() const { return m_zoomLevel; }
    // Pixels per field: 0.5, 1, 2 or 4.
    virtual float getScaleFactor() const;
    virtual worldmap::TWorldMapCoordinate pixelToField(double pixelX, double pixelY) const;
    // The pixel of the field's centre.
    virtual QPoint fieldToPixel(int32_t x, int32_t y) const;

public slots:
    void restoreZoomLevelFromOptions();

private:
    void recomputeExtent();
    void updateMatrix();
    void storeZoomLevel();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<config::TCharacterConfigurationManager> m_configuration;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    worldmap::TWorldMapCoordinate m_lowerCorner { 0, 0, 0 };
    worldmap::TWorldMapExtent m_extent { 1, 1, 1 };
    float m_zoomLevel = 0;
    int32_t m_pixelWidth = 1;
    int32_t m_pixelHeight = 1;
    QMatrix4x4 m_viewMatrix;
};

} // namespace quarn::minimap
