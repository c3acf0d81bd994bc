/*
 * Keeps a corner, an extent and a zoom level and derives the view matrix from them. Changes of
 * pixel size or zoom pass through recomputeExtent, which resizes the rectangle around its old
 * centre; moves and floor changes set the corner directly. Both paths end in updateMatrix, so the
 * matrix matches the corner and scale after each of them. Zoom steps are written to the sidebar
 * options, while a level read from the options is applied without being written back.
 */
#include "minimap/TMinimapVisibleArea.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quarn::minimap {

TMinimapVisibleArea::TMinimapVisibleArea()
{
    updateMatrix();
}

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

void TMinimapVisibleArea::setConfiguration(std::shared_ptr<config::TCharacterConfigurationManager> configuration)
{
    // The old options are disconnected first, so that they can no longer change the zoom level. If
    // there are no new ones, the current level stays.
    m_connections.disconnectAll();
    m_configuration = std::move(configuration);
    m_sidebarOptions = m_configuration
        ? std::dynamic_pointer_cast<config::TSidebarOptions>(m_configuration->getSidebarOptions())
        : nullptr;
    if (m_sidebarOptions) {
        m_connections.addConnection(
            connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    }
    restoreZoomLevelFromOptions();
}

// Halves are whole numbers: an extent of 101 puts the corner 50 fields before the centre.
// getCentre adds the same half, so the centre survives the round trip exactly. Nothing is clamped
// here, so the corner may be negative.
void TMinimapVisibleArea::setCentre(const worldmap::TWorldMapCoordinate& centre)
{
    m_lowerCorner = worldmap::TWorldMapCoordinate(centre.x - m_extent.x / 2, centre.y - m_extent.y / 2, centre.z);
    updateMatrix();
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getCentre() const
{
    return { m_lowerCorner.x + m_extent.x / 2, m_lowerCorner.y + m_extent.y / 2, m_lowerCorner.z };
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getUpperCorner() const
{
    return { m_lowerCorner.x + m_extent.x, m_lowerCorner.y + m_extent.y, m_lowerCorner.z };
}

void TMinimapVisibleArea::setPixelSize(int32_t width, int32_t height)
{
    // An item without size still shows one field, so that the extent never becomes empty.
    m_pixelWidth = std::max(width, 1);
    m_pixelHeight = std::max(height, 1);
    recomputeExtent();
}

bool TMinimapVisibleArea::intersectsTile(const worldmap::TWorldMapCoordinate& tileOrigin) const
{
    constexpr int64_t tileSize = 256;
    return tileOrigin.z == m_lowerCorner.z && tileOrigin.x < int64_t(m_lowerCorner.x) + m_extent.x
        && tileOrigin.x + tileSize > m_lowerCorner.x && tileOrigin.y < int64_t(m_lowerCorner.y) + m_extent.y
        && tileOrigin.y + tileSize > m_lowerCorner.y;
}

// Both ends are inclusive: a corner at x 100 with an extent of 50 accepts x from 95 to 155.
bool TMinimapVisibleArea::containsWithMargin(const worldmap::TWorldMapCoordinate& coordinate) const
{
    return coordinate.z == m_lowerCorner.z && coordinate.x >= m_lowerCorner.x - markerMargin
        && coordinate.x <= m_lowerCorner.x + m_extent.x + markerMargin && coordinate.y >= m_lowerCorner.y - markerMargin
        && coordinate.y <= m_lowerCorner.y + m_extent.y + markerMargin;
}

void TMinimapVisibleArea::moveHorizontally(int32_t dx)
{
    // With an extent of 100 the corner goes no further than 65435. The inner maximum keeps the
    // upper bound from falling below 0, for which std::clamp is undefined.
    m_lowerCorner.x = std::clamp(m_lowerCorner.x + dx, 0, std::max(highestMapCoordinate - m_extent.x, 0));
    updateMatrix();
}

void TMinimapVisibleArea::moveVertically(int32_t dy)
{
    m_lowerCorner.y = std::clamp(m_lowerCorner.y + dy, 0, std::max(highestMapCoordinate - m_extent.y, 0));
    updateMatrix();
}

void TMinimapVisibleArea::changeFloor(int32_t dz)
{
    setFloor(m_lowerCorner.z + dz);
}

void TMinimapVisibleArea::setFloor(int32_t z)
{
    m_lowerCorner.z = std::clamp(z, 0, worldmap::deepestFloor);
    updateMatrix();
}

// The level is applied before it is stored, so if the options announce the write,
// restoreZoomLevelFromOptions reads back the level already in use.
void TMinimapVisibleArea::zoomIn()
{
    m_zoomLevel = std::min(m_zoomLevel + 1, highestZoomLevel);
    recomputeExtent();
    storeZoomLevel();
}

void TMinimapVisibleArea::zoomOut()
{
    m_zoomLevel = std::max(m_zoomLevel - 1, lowestZoomLevel);
    recomputeExtent();
    storeZoomLevel();
}

float TMinimapVisibleArea::getScaleFactor() const
{
    return std::pow(2.0F, m_zoomLevel);
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::pixelToField(double pixelX, double pixelY) const
{
    const QPointF field = m_viewMatrix.inverted().map(QPointF(pixelX, pixelY));
    // Rounding down rather than cutting toward zero puts -0.5 into field -1 instead of field 0.
    return { static_cast<int32_t>(std::floor(field.x())), static_cast<int32_t>(std::floor(field.y())),
        m_lowerCorner.z };
}

QPoint TMinimapVisibleArea::fieldToPixel(int32_t x, int32_t y) const
{
    // At scale 4 with the corner at x 100, field 100 gives (100.5 - 100) * 4, which is pixel 2.
    return m_viewMatrix.map(QPointF(x + 0.5, y + 0.5)).toPoint();
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (!m_sidebarOptions)
        return;
    // The options file is the player's: a level outside the four known ones would leave the view unusable.
    const float level = m_sidebarOptions->sidebarPanelsOptions().minimapZoomLevel;
    // NaN would pass through std::clamp unchanged, hence the finite check. A stored 1.6 becomes 2,
    // and so does 7.
    m_zoomLevel = std::isfinite(level) ? std::clamp(std::round(level), lowestZoomLevel, highestZoomLevel) : 0;
    recomputeExtent();
}

void TMinimapVisibleArea::recomputeExtent()
{
    // Taken before the extent changes, because getCentre depends on it. An item 200 pixels wide
    // shows 100 fields at zoom level 1 and 400 at level -1.
    const worldmap::TWorldMapCoordinate centre = getCentre();
    const float scale = getScaleFactor();
    m_extent = worldmap::TWorldMapExtent(static_cast<int32_t>(std::lround(m_pixelWidth / scale)),
        static_cast<int32_t>(std::lround(m_pixelHeight / scale)), 1);
    setCentre(centre);
}

void TMinimapVisibleArea::updateMatrix()
{
    const float scale = getScaleFactor();
    m_viewMatrix.setToIdentity();
    m_viewMatrix.scale(scale, scale);
    // The translation reaches a point before the scale does. The corner is rounded down to a whole
    // pixel so that fields do not land between pixels: at scale 0.5 a corner at 101 would lie at
    // pixel 50.5, so 50 is used and the view starts at field 100.
    m_viewMatrix.translate(-std::floor(scale * m_lowerCorner.x) / scale, -std::floor(scale * m_lowerCorner.y) / scale);
}

void TMinimapVisibleArea::storeZoomLevel()
{
    if (!m_sidebarOptions)
        return;
    // The whole settings record is read, changed in one member and written back, which preserves
    // the other panel settings.
    auto settings = m_sidebarOptions->sidebarPanelsOptions();
    settings.minimapZoomLevel = m_zoomLevel;
    m_sidebarOptions->setSidebarPanelsOptions(settings);
}

} // namespace quarn::minimap
