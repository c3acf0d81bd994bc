/*
 * Turns a centre in map pixels and a window size into the box of fields and floors that the
 * viewport covers. setCenter derives the corner and the floors from the current extent and
 * margins, while setSizeInPixels changes only the extent, so the corner follows at the next
 * setCenter. Changing the margins goes back to the standard window and emits no signal.
 */
#include "worldmap/TWorldMapViewport.h"

#include <algorithm>

namespace quarn::worldmap {

namespace {
constexpr int32_t pixels = TWorldMapSubfieldCoordinate::pixelsPerField;
constexpr int32_t standardColumns = 15;
constexpr int32_t standardRows = 11;
} // namespace

void TWorldMapViewport::setCenter(const TWorldMapSubfieldCoordinate& center)
{
    const TWorldMapCoordinate oldCorner = m_corner;
    const int32_t oldFloors = m_extent.z;
    m_center = center;
    int32_t first = 0;
    int32_t last = groundFloor;
    if (center.z > groundFloor) {
        // Below ground the box reaches two floors to either side of the centre, held within 8 to
        // 15: floor 10 gives 8 to 12, floor 8 gives 8 to 10.
        first = std::min(std::max(center.z - 2, 8), 15);
        last = std::min(std::max(center.z + 2, 8), 15);
    }
    m_extent.z = last - first + 1;
    m_corner.z = first;
    // The margins come off before halving, so uneven ones do not shift the centre: centre field
    // 100 with extent 18 and margins 1 and 2 gives 100 - 15 / 2 - 1 = 92.
    m_corner.x = center.x / pixels - (m_extent.x - m_additionalColumnsRight - m_additionalColumnsLeft) / 2
        - m_additionalColumnsLeft;
    m_corner.y = center.y / pixels - (m_extent.y - m_additionalRowsBottom - m_additionalRowsTop) / 2
        - m_additionalRowsTop;
    // A move within one field changes m_center alone, so listeners hear nothing of it.
    if (m_corner != oldCorner || m_extent.z != oldFloors)
        emit worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterField(const TWorldMapCoordinate& field)
{
    setCenter(TWorldMapSubfieldCoordinate(field.x * pixels, field.y * pixels, field.z));
}

void TWorldMapViewport::setSizeInPixels(uint32_t width, uint32_t height)
{
    // Rounds up, so a partly covered field counts as a whole one; 0 pixels give 0 fields.
    const auto fields = [](uint32_t size) { return static_cast<int32_t>((size + pixels - 1) / pixels); };
    const int32_t extentX = fields(width) + m_additionalColumnsRight + m_additionalColumnsLeft;
    const int32_t extentY = fields(height) + m_additionalRowsTop + m_additionalRowsBottom;
    if (extentX == m_extent.x && extentY == m_extent.y)
        return;
    m_extent.x = extentX;
    m_extent.y = extentY;
    emit worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getPlayerAreaVolume() const
{
    const auto centre = getCenterField();
    return TWorldMapCuboid(TWorldMapCoordinate(centre.x - 7, centre.y - 5, centre.z),
        TWorldMapExtent(standardColumns, standardRows, 1));
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftSubfieldWithRemainder() const
{
    // Adds the centre's offset within its field to the first field inside the margins. The result
    // lies on the box's highest floor, while getTopLeftVisibleSubfield stays on the centre's.
    return TWorldMapSubfieldCoordinate((m_corner.x + m_additionalColumnsLeft) * pixels + m_center.x % pixels,
        (m_corner.y + m_additionalRowsTop) * pixels + m_center.y % pixels, m_corner.z);
}

TWorldMapCoordinate TWorldMapViewport::getCenterField() const
{
    return TWorldMapCoordinate(m_center.x / pixels, m_center.y / pixels, m_center.z);
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftVisibleSubfield() const
{
    return TWorldMapSubfieldCoordinate(
        m_center.x - ((m_extent.x - m_additionalColumnsRight - m_additionalColumnsLeft) / 2) * pixels,
        m_center.y - ((m_extent.y - m_additionalRowsBottom - m_additionalRowsTop) / 2) * pixels, m_center.z);
}

void TWorldMapViewport::setAdditionalColumns(int32_t left, int32_t right)
{
    m_additionalColumnsLeft = left;
    m_additionalColumnsRight = right;
    resetToStandardWindow();
}

void TWorldMapViewport::setAdditionalRows(int32_t top, int32_t bottom)
{
    m_additionalRowsTop = top;
    m_additionalRowsBottom = bottom;
    resetToStandardWindow();
}

void TWorldMapViewport::resetToStandardWindow()
{
    m_extent = TWorldMapExtent(standardColumns + m_additionalColumnsLeft + m_additionalColumnsRight,
        standardRows + m_additionalRowsTop + m_additionalRowsBottom, 8);
    // 7 and 5 are 15 / 2 and 11 / 2 rounded down, so setCenter finds the same x and y for this
    // centre and size.
    m_corner.x = m_center.x / pixels - m_additionalColumnsLeft - 7;
    m_corner.y = m_center.y / pixels - m_additionalRowsTop - 5;
}

} // namespace quarn::worldmap
