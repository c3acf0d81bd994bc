/*
 * Keeps a frame's light as a row-major array of colours and works on it in place. reset() fixes
 * the origin, size, base colours and cloud grid that the other methods read. A base colour
 * replaces a cell, a light can only raise its channels, and the level separator dims all cells at
 * once, so the order of these calls decides the picture. The cloud shadows live in a second,
 * larger grid and reach the colours only through the attenuation of outdoor daylight fields. The
 * getters and toImage() report what the cells hold at that moment.
 */
#include "renderer/TLightMap.h"

#include "worldmap/AmbientLightWaves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quarn::renderer {

namespace {

constexpr int32_t lightFieldPixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
constexpr int32_t lightGroundFloor = 7;
// The clouds repeat after this many milliseconds.
constexpr int64_t cloudCycleMilliseconds = 44655500;
// The cloud grid reaches this many fields beyond the map, for the floors below.
constexpr int32_t cloudMargin = 8;

// The result is opaque whatever alpha went in. A factor from 0 to 1 keeps the channels in the
// range fromRgbF accepts.
QColor scaledColor(const QColor& color, float factor)
{
    return QColor::fromRgbF(color.redF() * factor, color.greenF() * factor, color.blueF() * factor, 1.0);
}

} // namespace

TLightMap::TLightMap(const TParameters& parameters)
{
    reset(parameters);
}

void TLightMap::reset(const TParameters& parameters)
{
    const int32_t floor = parameters.origin.z;
    m_origin = parameters.origin;
    m_originPixels = worldmap::TWorldMapSubfieldCoordinate(
        parameters.origin.x * lightFieldPixels, parameters.origin.y * lightFieldPixels, floor);
    // A negative size becomes 0, so the conversions to size_t below cannot turn it into a huge
    // allocation.
    m_width = std::max(parameters.width, 0);
    m_height = std::max(parameters.height, 0);
    m_cloudWidth = m_width + cloudMargin;
    m_cloudHeight = m_height + cloudMargin;
    // Shifts the grid so that entry 0 belongs to the floor-7 field seen in cell 0. With the origin
    // at x 100 on floor 5 the grid starts at 98, and the field 98 on floor 7 also lands in column
    // 0 of the map.
    m_cloudOriginX = parameters.origin.x + floor - lightGroundFloor;
    m_cloudOriginY = parameters.origin.y + floor - lightGroundFloor;
    // A level of 1.0 gives 127. The clamp comes before the cast because converting a float outside
    // the range of uint8_t is undefined.
    m_minimumBrightness = static_cast<uint8_t>(std::clamp(parameters.lightAmbientLevel * 127.0F, 0.0F, 255.0F));
    m_minimumBrightnessTint = floor <= lightGroundFloor ? QColor(200, 200, 255) : QColor(255, 255, 255);
    m_levelSeparator = parameters.lightLevelSeparatorLevel;
    m_cloudMinimum = parameters.lightAttenuationCloudsIndoor;
    m_indoorAttenuation = parameters.lightAttenuationCloudsIndoor * parameters.secondAttenuation;
    m_ambientColor = parameters.ambientColor;
    // computeBaseColor() reads the minimum brightness, its tint and the ambient colour from the
    // members, so they must be set by now. The indoor colour in turn needs the daylight base and
    // the indoor attenuation.
    m_baseColors[0] = computeBaseColor(false);
    m_baseColors[1] = computeBaseColor(true);
    m_indoorDaylightColor = scaledColor(m_baseColors[1], m_indoorAttenuation);
    m_surface = parameters.surface;
    m_colors.assign(std::size_t(m_width) * std::size_t(m_height), m_baseColors[m_surface ? 1 : 0]);
    // With a cloud minimum of 1.0 the entries stay NaN; getAttenuationAt() then answers 1.0
    // without reading the grid.
    m_cloudGrid.assign(std::size_t(m_cloudWidth) * std::size_t(m_cloudHeight), std::numeric_limits<float>::quiet_NaN());
    if (m_cloudMinimum != 1.0F)
        computeClouds(parameters.wallClockMilliseconds);
}

void TLightMap::computeClouds(int64_t wallClockMilliseconds)
{
    // Reduced as an integer first: as a float, the milliseconds since the epoch would advance only
    // in steps of about two minutes.
    const int64_t cycleTime = wallClockMilliseconds % cloudCycleMilliseconds;
    const float seconds = static_cast<float>(cycleTime) * 0.001F;
    // Swings between -120 and 120 fields, one full swing taking about 754 seconds (120 times two
    // pi).
    const float drift = std::sin(seconds / 60.0F * 0.5F) * 120.0F;
    const float shiftX = seconds * 0.5F - static_cast<float>(cycleTime) / 950.0F;
    const float shiftY = drift - static_cast<float>(cycleTime) / 10000.0F;
    // Each wave's phase is the same over the whole grid: worked out once, not for every entry.
    std::array<float, worldmap::ambientLightWaves.size()> phases {};
    for (std::size_t index = 0; index < phases.size(); ++index) {
        const int64_t period = worldmap::ambientLightWaves[index].period;
        phases[index] = 2.0F * 3.14F * static_cast<float>(cycleTime % period) / static_cast<float>(period);
    }
    for (int32_t row = 0; row < m_cloudHeight; ++row) {
        const float y = static_cast<float>(m_cloudOriginY + row) + shiftY;
        for (int32_t column = 0; column < m_cloudWidth; ++column) {
            const float x = static_cast<float>(m_cloudOriginX + column) + shiftX;
            float sum = 0.0F;
            for (std::size_t index = 0; index < phases.size(); ++index) {
                const worldmap::TAmbientLightWave& wave = worldmap::ambientLightWaves[index];
                sum += std::sin(x * wave.a + phases[index] + y * wave.b) * wave.amplitude;
            }
            // Only negative sums cast a shadow. With a cloud minimum of 0.6, a sum of 0 or more
            // gives 1.0, a sum of -1/3 gives 0.5 * 0.4 + 0.6 = 0.8, and anything from -2/3 down
            // gives 0.6.
            const float shadow = std::clamp(1.5F * sum, -1.0F, 0.0F);
            m_cloudGrid[std::size_t(row) * std::size_t(m_cloudWidth) + std::size_t(column)]
                = (shadow + 1.0F) * (1.0F - m_cloudMinimum) + m_cloudMinimum;
        }
    }
}

int64_t TLightMap::cellIndex(const worldmap::TWorldMapCoordinate& field) const
{
    // Each floor deeper moves a field one cell right and down, so fields that cover each other on
    // the screen share a cell. With the origin at (100, 200, 7), the field (99, 199, 8) falls into
    // cell (0, 0).
    const int64_t floorOffset = int64_t { field.z } - m_origin.z;
    const int64_t column = int64_t { field.x } - m_origin.x + floorOffset;
    const int64_t row = int64_t { field.y } - m_origin.y + floorOffset;
    // Both axes are tested before they are combined, since a column of -1 would otherwise address
    // the end of the row above.
    if (column < 0 || column >= m_width || row < 0 || row >= m_height)
        return -1;
    return row * m_width + column;
}

const QColor* TLightMap::findColor(const worldmap::TWorldMapCoordinate& field) const
{
    const int64_t index = cellIndex(field);
    return index < 0 ? nullptr : &m_colors[std::size_t(index)];
}

QColor* TLightMap::findColor(const worldmap::TWorldMapCoordinate& field)
{
    const int64_t index = cellIndex(field);
    return index < 0 ? nullptr : &m_colors[std::size_t(index)];
}

float TLightMap::getCloudAttenuationAt(const worldmap::TWorldMapCoordinate& field) const
{
    const int64_t column = int64_t { field.x } - m_cloudOriginX;
    const int64_t row = int64_t { field.y } - m_cloudOriginY;
    if (column < 0 || column >= m_cloudWidth || row < 0 || row >= m_cloudHeight)
        return 0.0F;
    return m_cloudGrid[std::size_t(row * m_cloudWidth + column)];
}

uint8_t TLightMap::getLightnessAt(const worldmap::TWorldMapCoordinate& field) const
{
    const QColor* color = findColor(field);
    // For a cell of (99, 99, 127) this is the mean of the largest and smallest channel, 113.
    return color ? static_cast<uint8_t>(color->lightness()) : 0;
}

int32_t TLightMap::getInterpolatedLightnessAt(const worldmap::TWorldMapSubfieldCoordinate& position) const
{
    const int32_t fieldX = position.x / lightFieldPixels;
    const int32_t fieldY = position.y / lightFieldPixels;
    const float ax = static_cast<float>(position.x - lightFieldPixels * fieldX) / lightFieldPixels;
    const float ay = static_cast<float>(position.y - lightFieldPixels * fieldY) / lightFieldPixels;
    const auto lightness = [this, &position](int32_t x, int32_t y) {
        return static_cast<float>(getLightnessAt({ x, y, position.z }));
    };
    // Weights the four surrounding fields by nearness: a quarter of the way from a field of 100 to
    // its right neighbour of 200 gives 125. Neighbours outside the map count as 0, so the value
    // drops towards the right and bottom edges.
    const float sum = lightness(fieldX, fieldY) * (1.0F - ax) * (1.0F - ay)
        + lightness(fieldX + 1, fieldY) * ax * (1.0F - ay) + lightness(fieldX, fieldY + 1) * (1.0F - ax) * ay
        + lightness(fieldX + 1, fieldY + 1) * ax * ay;
    return static_cast<int32_t>(sum);
}

QColor TLightMap::getColorAt(const worldmap::TWorldMapCoordinate& field) const
{
    const QColor* color = findColor(field);
    return color ? *color : QColor(Qt::white);
}

void TLightMap::setColorAt(const worldmap::TWorldMapCoordinate& field, const QColor& color)
{
    if (QColor* cell = findColor(field))
        *cell = color;
}

void TLightMap::addLightSource(
    const worldmap::TWorldMapSubfieldCoordinate& position, const TLightInfo& light, const TGroundTest& hasGround)
{
    const int32_t reach = light.brightness;
    if (reach == 0)
        return;
    // Brings the light into the map's own pixels with the same diagonal floor shift as
    // cellIndex().
    const int32_t floorOffset = position.z - m_origin.z;
    const int32_t pointX = position.x - m_originPixels.x + lightFieldPixels * floorOffset;
    const int32_t pointY = position.y - m_originPixels.y + lightFieldPixels * floorOffset;
    const int32_t cellX = pointX / lightFieldPixels;
    const int32_t cellY = pointY / lightFieldPixels;
    const float radius = static_cast<float>(lightFieldPixels * reach);
    // Clipping the square around the light to the map keeps the indices valid; a light too far
    // outside leaves an empty range.
    const int32_t firstRow = std::max(cellY - reach, 0);
    const int32_t lastRow = std::min(cellY + reach, m_height - 1);
    const int32_t firstColumn = std::max(cellX - reach, 0);
    const int32_t lastColumn = std::min(cellX + reach, m_width - 1);
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            // The distance is measured to the cell's top-left corner.
            const float dx = static_cast<float>(column * lightFieldPixels - pointX);
            const float dy = static_cast<float>(row * lightFieldPixels - pointY);
            const float squared = dx * dx + dy * dy;
            if (squared >= radius * radius)
                continue;
            // Full strength up to five fields before the edge, then falling to 0.
            float strength = std::clamp((radius - std::sqrt(squared)) * 0.03125F / 5.0F, 0.0F, 1.0F);
            // Undoes the floor shift to find the field of the light's own floor that lies in this
            // cell. The ground test therefore runs for each cell within the radius, and must be
            // callable for any light with a brightness above 0.
            const worldmap::TWorldMapCoordinate under(
                m_origin.x + column - floorOffset, m_origin.y + row - floorOffset, position.z);
            if (!hasGround(under))
                strength *= m_levelSeparator;
            const QColor lit = scaledColor(light.color, strength);
            QColor& cell = m_colors[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
            // Taking the maximum makes the result independent of the order of the lights and keeps
            // overlapping lights from adding up to white.
            cell = QColor::fromRgbF(std::max(cell.redF(), lit.redF()), std::max(cell.greenF(), lit.greenF()),
                std::max(cell.blueF(), lit.blueF()), 1.0);
        }
    }
}

void TLightMap::applyLevelSeparator()
{
    // The base colours stay undimmed, so a field reset after this call shows at full brightness
    // again.
    for (QColor& cell : m_colors)
        cell = scaledColor(cell, m_levelSeparator);
}

// Without daylight, a minimum brightness of 127 and the tint (200, 200, 255) give (99, 99, 127). A
// daylight colour with red at 255 leaves an amount of 0 and comes back unchanged.
QColor TLightMap::computeBaseColor(bool daylight) const
{
    const QColor start = daylight ? m_ambientColor : QColor(0, 0, 0);
    // Only the red component decides how much of the minimum brightness is added.
    const int amount = m_minimumBrightness * (255 - start.red()) / 255;
    const auto channel = [amount](int tint, int base) { return std::min(255, tint * amount / 255 + base); };
    return QColor(channel(m_minimumBrightnessTint.red(), start.red()),
        channel(m_minimumBrightnessTint.green(), start.green()), channel(m_minimumBrightnessTint.blue(), start.blue()));
}

void TLightMap::resetToBaseColor(const worldmap::TWorldMapCoordinate& field, bool daylight, bool outdoor)
{
    QColor color = m_baseColors[daylight ? 1 : 0];
    // Darkness is not attenuated, and an indoor attenuation of exactly 1.0 also leaves out the
    // cloud shadows. The new colour discards any light already in the cell, so lights meant to
    // show must be added afterwards.
    if (m_indoorAttenuation != 1.0F && daylight)
        color = outdoor ? scaledColor(color, getAttenuationAt(field, true)) : m_indoorDaylightColor;
    setColorAt(field, color);
}

void TLightMap::resetToBaseColor(const worldmap::TWorldMapCoordinate& field, bool outdoor)
{
    resetToBaseColor(field, m_surface, outdoor);
}

float TLightMap::getAttenuationAt(const worldmap::TWorldMapCoordinate& field, bool outdoor) const
{
    if (!outdoor)
        return m_indoorAttenuation;
    return m_cloudMinimum == 1.0F ? 1.0F : getCloudAttenuationAt(field);
}

QImage TLightMap::toImage() const
{
    QImage image(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    for (int32_t row = 0; row < m_height; ++row) {
        // rgba() does not premultiply, which makes no difference for opaque cells. Writing by scan
        // line respects the image's own row stride.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int32_t column = 0; column < m_width; ++column)
            line[column] = m_colors[std::size_t(row) * std::size_t(m_width) + std::size_t(column)].rgba();
    }
    return image;
}

// Overwrites the left edge with its neighbour. Together with copySecondRowToFirst() the corner
// ends up with the colour of cell (1, 1), whichever runs first.
void TLightMap::copySecondColumnToFirst()
{
    if (m_width < 2)
        return;
    for (int32_t row = 0; row < m_height; ++row)
        m_colors[std::size_t(row) * std::size_t(m_width)] = m_colors[std::size_t(row) * std::size_t(m_width) + 1];
}

void TLightMap::copySecondRowToFirst()
{
    if (m_height < 2)
        return;
    std::copy_n(m_colors.begin() + m_width, m_width, m_colors.begin());
}

} // namespace quarn::renderer
