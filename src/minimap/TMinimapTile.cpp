/*
 * Stores a tile's colours and waypoint costs as bytes of two indexed images, whose palettes give
 * each byte a colour for display. Single fields are written through one helper that compares
 * first, so that the dirty flag marks real changes; the bulk write does its own comparison, and a
 * merge sets the flag in any case. Field coordinates are map coordinates and have to lie on the
 * tile, since the origin is simply subtracted.
 */
#include "minimap/TMinimapTile.h"

#include "appearances/ColorTables.h"

#include <QVector>

#include <algorithm>

namespace quarn::minimap {

namespace {

// Six steps each of red, green and blue: 6 × 6 × 6.
constexpr int colorCubeEntries = 216;

const QVector<QRgb>& minimapColorPalette()
{
    static const QVector<QRgb> palette = [] {
        // The indices 216 to 255 lie outside the cube and stay opaque black, so that every byte
        // has a colour.
        QVector<QRgb> entries(256, qRgba(0, 0, 0, 255));
        for (int i = 0; i < colorCubeEntries; ++i)
            entries[i] = appearances::colorFromEightBitIndex(static_cast<uint8_t>(i)).rgba();
        return entries;
    }();
    return palette;
}

const QVector<QRgb>& minimapWaypointCostPalette()
{
    static const QVector<QRgb> palette = [] {
        // The steps below fill all 256 entries: 0 to 250 grey, 251 to 253 red, 254 magenta and 255
        // yellow.
        QVector<QRgb> entries(256);
        for (int i = 0; i <= TMinimapTile::highestWaypointCost; ++i)
            entries[i] = qRgba(i, i, i, 255);
        // 251 to 253 are never stored; red makes them stand out should a file hold them.
        for (int i = TMinimapTile::highestWaypointCost + 1; i < TMinimapTile::undeterminedWaypointCost; ++i)
            entries[i] = qRgba(255, 0, 0, 255);
        entries[TMinimapTile::undeterminedWaypointCost] = qRgba(255, 0, 255, 255);
        entries[TMinimapTile::impassableWaypointCost] = qRgba(255, 255, 0, 255);
        return entries;
    }();
    return palette;
}

QImage makeFilledTileImage(const QVector<QRgb>& palette, uint8_t value)
{
    QImage image(TMinimapTile::size, TMinimapTile::size, QImage::Format_Indexed8);
    image.setColorTable(palette);
    image.fill(value);
    return image;
}

uint8_t colorIndexOf(const QColor& color)
{
    if (!color.isValid())
        return TMinimapTile::unexploredColorIndex;
    // Each channel is cut to a step of 0 to 5. Red 255, green 102 and blue 0 give 0 + 6 × 2 + 36 ×
    // 5 = 192; white gives the highest index, 215.
    return static_cast<uint8_t>(color.blue() / 51 + 6 * (color.green() / 51) + 36 * (color.red() / 51));
}

} // namespace

TMinimapTile::TMinimapTile(const TMinimapTileID& origin)
    : m_origin(origin)
    , m_colorImage(makeFilledTileImage(minimapColorPalette(), unexploredColorIndex))
    , m_waypointCostImage(makeFilledTileImage(minimapWaypointCostPalette(), undeterminedWaypointCost))
{
}

TMinimapTile::TMinimapTile(const TMinimapTileID& origin, const QImage& colorImage, const QImage& waypointCostImage)
    : m_origin(origin)
    , m_colorImage(colorImage)
    , m_waypointCostImage(waypointCostImage)
    , m_loaded(true)
{
}

TMinimapTile::~TMinimapTile() = default;

TMinimapTileID TMinimapTile::tileIdOf(const worldmap::TWorldMapCoordinate& field)
{
    // The integer division drops the remainder of a coordinate from 0 up: 32100 / 256 is 125, and
    // 125 × 256 gives 32000.
    return TMinimapTileID(field.x / size * size, field.y / size * size, field.z);
}

bool TMinimapTile::isTileImage(const QImage& image)
{
    // The pixel access relies on all three: one byte per field, and 256 fields each way.
    return image.format() == QImage::Format_Indexed8 && image.width() == size && image.height() == size;
}

uchar& TMinimapTile::pixel(QImage& image, const worldmap::TWorldMapCoordinate& field)
{
    // The non-const scanLine first separates the image from copies that share its pixels. In a
    // tile with origin x 32000, the field at x 32100 is byte 100 of its line.
    return image.scanLine(field.y - m_origin.y)[field.x - m_origin.x];
}

uchar TMinimapTile::pixel(const QImage& image, const worldmap::TWorldMapCoordinate& field) const
{
    return image.constScanLine(field.y - m_origin.y)[field.x - m_origin.x];
}

void TMinimapTile::storeIfChanged(QImage& image, const worldmap::TWorldMapCoordinate& field, uint8_t value)
{
    // Reading first keeps an unchanged image shared with the copies handed out.
    if (pixel(static_cast<const QImage&>(image), field) == value)
        return;
    pixel(image, field) = value;
    m_dirty = true;
}

QColor TMinimapTile::getColor(const worldmap::TWorldMapCoordinate& field) const
{
    // The stored byte goes through the palette, so a colour given to setColor comes back as the
    // colour of its index.
    return QColor::fromRgba(minimapColorPalette()[pixel(m_colorImage, field)]);
}

void TMinimapTile::setColor(const worldmap::TWorldMapCoordinate& field, const QColor& color)
{
    storeIfChanged(m_colorImage, field, colorIndexOf(color));
}

void TMinimapTile::setColorIndex(const worldmap::TWorldMapCoordinate& field, uint8_t index)
{
    storeIfChanged(m_colorImage, field, index);
}

QImage TMinimapTile::getUnexploredMask()
{
    if (!m_unexploredMask.isNull())
        return m_unexploredMask;
    // Premultiplied colours equal plain ones here, because the mask is black with an alpha of
    // either 0 or 255.
    QImage mask(m_colorImage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < m_colorImage.height(); ++y) {
        const uchar* indices = m_colorImage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < m_colorImage.width(); ++x)
            out[x] = indices[x] == unexploredColorIndex ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
    m_unexploredMask = mask;
    return m_unexploredMask;
}

uint8_t TMinimapTile::getWaypointCost(const worldmap::TWorldMapCoordinate& field) const
{
    return pixel(m_waypointCostImage, field);
}

void TMinimapTile::setWaypointCost(const worldmap::TWorldMapCoordinate& field, uint8_t cost, bool impassable)
{
    // The flag decides before the cost does: a cost of 255 without the flag is stored as 250, so
    // it cannot pass for impassable.
    storeIfChanged(
        m_waypointCostImage, field, impassable ? impassableWaypointCost : std::min<uint8_t>(cost, highestWaypointCost));
}

void TMinimapTile::setColorAndWaypointCost(
    const worldmap::TWorldMapCoordinate& field, const QColor& color, uint8_t cost, bool impassable)
{
    setColor(field, color);
    setWaypointCost(field, cost, impassable);
}

void TMinimapTile::setAllFields(const uchar* colorIndices, const uchar* waypointCosts, int dxStride, int dyStride)
{
    bool changed = false;
    for (int dy = 0; dy < size; ++dy) {
        // Taking the writable lines separates both images from copies handed out even if no byte
        // changes, so the dirty flag has to come from the comparison below.
        uchar* colors = m_colorImage.scanLine(dy);
        uchar* costs = m_waypointCostImage.scanLine(dy);
        for (int dx = 0; dx < size; ++dx) {
            // The strides tell how the arrays run. For dx 3 and dy 2, strides of 1 and 256 (row by
            // row) give byte 515, and strides of 256 and 1 (column by column) give byte 770.
            const int byte = dx * dxStride + dy * dyStride;
            const uchar cost = waypointCosts[byte];
            // Of the values above 250 only 255 is kept; 254, the undetermined cost, becomes 250.
            const uchar stored = cost == impassableWaypointCost ? cost : std::min<uchar>(cost, highestWaypointCost);
            changed = changed || colors[dx] != colorIndices[byte] || costs[dx] != stored;
            colors[dx] = colorIndices[byte];
            costs[dx] = stored;
        }
    }
    m_dirty = m_dirty || changed;
}

void TMinimapTile::merge(const TMinimapTile& other)
{
    const auto fillUnseen = [](QImage& own, const QImage& theirs, uchar unseen) {
        // A default-constructed tile has null images; nothing is filled into or from those.
        if (own.isNull() || !isTileImage(theirs))
            return;
        for (int y = 0; y < size; ++y) {
            const uchar* from = theirs.constScanLine(y);
            uchar* to = nullptr;
            for (int x = 0; x < size; ++x) {
                if (own.constScanLine(y)[x] != unseen)
                    continue;
                // The writable line is taken at the first gap, so a row without gaps does not
                // separate the image from its copies. This can move the pixels, which is why the
                // test above asks for the line anew each time.
                if (!to)
                    to = own.scanLine(y);
                to[x] = from[x];
            }
        }
    };
    // The two images are filled independently: a field may keep its own colour and still take the
    // other tile's cost.
    fillUnseen(m_colorImage, other.m_colorImage, unexploredColorIndex);
    fillUnseen(m_waypointCostImage, other.m_waypointCostImage, undeterminedWaypointCost);
    m_dirty = true;
    setLoaded();
}

} // namespace quarn::minimap
