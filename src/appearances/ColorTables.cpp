/*
 * Computes both compact colour forms by arithmetic from a few constants, and maps an outfit colour
 * back to its index by recomputing the outfit colours in ascending order until one is equal.
 */
#include "appearances/ColorTables.h"

#include <array>

namespace quarn::appearances {

namespace {
constexpr int colorCubeSize = 216;
constexpr int outfitColorsPerRow = 19;
constexpr int outfitColorCount = 134;
constexpr int outfitGreyRows = 7;

struct TOutfitColorRow {
    double saturation;
    double value;
};

// The saturation and value of the coloured columns, row by row.
constexpr std::array<TOutfitColorRow, 7> outfitColorRows { {
    { 0.25, 1.0 },
    { 0.25, 0.75 },
    { 0.5, 0.75 },
    { 0.667, 0.75 },
    { 1.0, 1.0 },
    { 1.0, 0.75 },
    { 1.0, 0.5 },
} };
} // namespace

QColor colorFromEightBitIndex(uint8_t index)
{
    if (index >= colorCubeSize)
        return QColor(0, 0, 0);
    // Red is the most significant base-6 digit, blue the least, and 51 spreads digits 0 to 5 over
    // 0 to 255. Index 100 has the digits 2, 4, 4 and gives (102, 204, 204).
    return QColor(index / 36 % 6 * 51, index / 6 % 6 * 51, index % 6 * 51);
}

QColor getOutfitColor(int32_t index)
{
    if (index >= outfitColorCount)
        return QColor(Qt::white);
    // The table has no negative indices; they read as its first entry.
    const int clamped = index < 0 ? 0 : index;
    const int row = clamped / outfitColorsPerRow;
    const int column = clamped % outfitColorsPerRow;
    QColor hsv;
    // Index 133 falls in row 7, column 0, where the value is 1 - 7/7 = 0. That row has no entry in
    // outfitColorRows, so column 0 must not read the table.
    if (column == 0)
        hsv = QColor::fromHsvF(0.0, 0.0, 1.0 - static_cast<double>(row) / outfitGreyRows, 1.0);
    else
        hsv = QColor::fromHsvF(column * 0.05555555555555555, outfitColorRows[static_cast<size_t>(row)].saturation,
            outfitColorRows[static_cast<size_t>(row)].value, 1.0);
    // QColor equality also compares the colour model, so an HSV result would not match an RGB
    // colour in findOutfitColorIndex.
    return QColor::fromRgba(hsv.rgba());
}

uint8_t findOutfitColorIndex(const QColor& color)
{
    for (int index = 0; index < outfitColorCount; ++index)
        if (getOutfitColor(index) == color)
            return static_cast<uint8_t>(index);
    return 0;
}

} // namespace quarn::appearances
