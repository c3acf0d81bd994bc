#include "syntheticassets/TSyntheticSpritePainter.h"

#include "syntheticassets/TSyntheticAssetSet.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>
#include <vector>

namespace quarn::syntheticassets {

namespace {

using EShape = TSyntheticSpritePainter::EShape;

struct TObjectShape {
    uint32_t objectId;
    EShape shape;
};

// The objects of the set by what they are; objects not listed are drawn as a plain small item.
constexpr TObjectShape objectShapes[] = {
    { 100, EShape::Ground },
    { 101, EShape::Wall },
    { 102, EShape::Hook },
    { 103, EShape::Board },
    { 104, EShape::Pool },
    { 105, EShape::Pedestal },
    { 106, EShape::Pedestal },
    { 2854, EShape::Bag },
    { TSyntheticAssetSet::OssuaryIdolId, EShape::Idol },
    { 2920, EShape::Torch },
    { 2921, EShape::Torch },
    { TSyntheticAssetSet::GoldCoinId, EShape::Coin },
    { TSyntheticAssetSet::PlatinumCoinId, EShape::Coin },
    { TSyntheticAssetSet::CrystalCoinId, EShape::Coin },
    { TSyntheticAssetSet::QuarnCoinId, EShape::Coin },
    { 3051, EShape::Ring },
    { 3052, EShape::Ring },
    { 3300, EShape::Sword },
    { TSyntheticAssetSet::AxeId, EShape::Axe },
    { 3462, EShape::Striker },
    { TSyntheticAssetSet::StampedLetterId, EShape::Letter },
    { TSyntheticAssetSet::WritableBookId, EShape::Book },
    { TSyntheticAssetSet::StandardRewardChestId, EShape::Chest },
    { TSyntheticAssetSet::SupplyStashId, EShape::Chest },
    // The forge's currencies: glittering dust, a crystal sliver, a round core.
    { TSyntheticAssetSet::ExaltedDustId, EShape::Spark },
    { TSyntheticAssetSet::ExaltedSliverId, EShape::Shard },
    { TSyntheticAssetSet::ExaltedCoreId, EShape::Orb },
    // The draughts, told apart by their colours.
    { 7876, EShape::Flask },
    { 268, EShape::Flask },
};

// Missiles by id: the arrow flies as an arrow, everything else as a glowing ball.
constexpr uint32_t arrowMissileId = 1;

template <typename TList> void learn(std::map<uint32_t, EShape>& shapes, const TList& list, EShape (*shapeOf)(uint32_t))
{
    for (const auto& appearance : list)
        for (const auto& group : appearance.frame_group())
            for (const uint32_t spriteId : group.sprite_info().sprite_id())
                shapes[spriteId] = shapeOf(appearance.id());
}

EShape objectShape(uint32_t objectId)
{
    for (const TObjectShape& entry : objectShapes)
        if (entry.objectId == objectId)
            return entry.shape;
    return EShape::Item;
}

// Maps the unit square onto the cell, so the pictures are written once for 32 and 64 pixel cells.
QPainterPath inCell(const QRect& cell, const QPainterPath& unit)
{
    return QTransform(cell.width(), 0, 0, cell.height(), cell.left(), cell.top()).map(unit);
}

QPainterPath ellipse(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height));
    return path;
}

QPainterPath rectangle(qreal x, qreal y, qreal width, qreal height, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The outline of each free-standing picture, in unit coordinates; each covers the cell's middle.
QPainterPath silhouette(EShape shape)
{
    switch (shape) {
    case EShape::Hook:
        return rectangle(0.40, 0.30, 0.20, 0.40, 0.05).united(rectangle(0.30, 0.44, 0.45, 0.12, 0.05));
    case EShape::Board:
        return rectangle(0.10, 0.18, 0.80, 0.56, 0.04).united(rectangle(0.20, 0.74, 0.08, 0.20)).united(
            rectangle(0.72, 0.74, 0.08, 0.20));
    case EShape::Pool:
        return ellipse(0.10, 0.28, 0.80, 0.46).united(ellipse(0.30, 0.46, 0.55, 0.36));
    case EShape::Pedestal:
        return polygon({ { 0.30, 0.30 }, { 0.70, 0.30 }, { 0.64, 0.72 }, { 0.80, 0.90 }, { 0.20, 0.90 }, { 0.36, 0.72 } })
            .united(ellipse(0.38, 0.10, 0.24, 0.24));
    case EShape::Bag:
        return ellipse(0.18, 0.36, 0.64, 0.56).united(rectangle(0.36, 0.18, 0.28, 0.26, 0.06)).united(
            ellipse(0.32, 0.10, 0.36, 0.14));
    case EShape::Torch:
        return polygon({ { 0.44, 0.44 }, { 0.56, 0.44 }, { 0.53, 0.92 }, { 0.47, 0.92 } })
            .united(polygon({ { 0.50, 0.08 }, { 0.64, 0.32 }, { 0.58, 0.52 }, { 0.42, 0.52 }, { 0.36, 0.32 } }));
    case EShape::Ring: {
        const QPainterPath band = ellipse(0.24, 0.30, 0.52, 0.52).subtracted(ellipse(0.36, 0.42, 0.28, 0.28));
        return band.united(ellipse(0.40, 0.16, 0.20, 0.20)).united(rectangle(0.44, 0.42, 0.12, 0.16));
    }
    case EShape::Sword:
        return polygon({ { 0.88, 0.08 }, { 0.92, 0.12 }, { 0.46, 0.60 }, { 0.40, 0.54 } })
            .united(polygon({ { 0.22, 0.50 }, { 0.28, 0.44 }, { 0.56, 0.72 }, { 0.50, 0.78 } }))
            .united(polygon({ { 0.36, 0.60 }, { 0.40, 0.64 }, { 0.20, 0.84 }, { 0.16, 0.80 } }))
            .united(ellipse(0.40, 0.40, 0.20, 0.20));
    case EShape::Axe:
        return polygon({ { 0.12, 0.84 }, { 0.20, 0.92 }, { 0.70, 0.40 }, { 0.62, 0.32 } })
            .united(polygon({ { 0.48, 0.20 }, { 0.66, 0.06 }, { 0.94, 0.34 }, { 0.80, 0.52 }, { 0.62, 0.40 } }));
    case EShape::Striker: {
        // The curved steel, open at the top, and the flint stone standing in its opening.
        const QPainterPath steel = ellipse(0.12, 0.42, 0.76, 0.40)
                                       .subtracted(ellipse(0.24, 0.52, 0.52, 0.20))
                                       .subtracted(rectangle(0.42, 0.40, 0.16, 0.14));
        return steel.united(polygon({ { 0.36, 0.16 }, { 0.58, 0.08 }, { 0.64, 0.60 }, { 0.38, 0.64 } }));
    }
    case EShape::Letter:
        return rectangle(0.14, 0.28, 0.72, 0.46, 0.03);
    case EShape::Book:
        return rectangle(0.20, 0.16, 0.60, 0.70, 0.04);
    case EShape::Chest:
        return rectangle(0.10, 0.40, 0.80, 0.48, 0.04).united(
            rectangle(0.10, 0.20, 0.80, 0.26, 0.12));
    case EShape::Shard:
        return polygon({ { 0.50, 0.06 }, { 0.66, 0.40 }, { 0.58, 0.92 }, { 0.42, 0.92 }, { 0.34, 0.40 } });
    case EShape::Spark:
        return polygon({ { 0.50, 0.04 }, { 0.60, 0.40 }, { 0.96, 0.50 }, { 0.60, 0.60 }, { 0.50, 0.96 },
            { 0.40, 0.60 }, { 0.04, 0.50 }, { 0.40, 0.40 } });
    case EShape::Arrow:
        return polygon({ { 0.10, 0.46 }, { 0.70, 0.46 }, { 0.70, 0.36 }, { 0.92, 0.50 }, { 0.70, 0.64 }, { 0.70, 0.54 },
            { 0.10, 0.54 } });
    case EShape::Orb:
        return ellipse(0.26, 0.26, 0.48, 0.48);
    case EShape::Idol:
        // A squat figure with a skull for a head on a square base.
        return rectangle(0.24, 0.78, 0.52, 0.14, 0.02)
            .united(polygon({ { 0.36, 0.40 }, { 0.64, 0.40 }, { 0.70, 0.80 }, { 0.30, 0.80 } }))
            .united(ellipse(0.34, 0.10, 0.32, 0.34));
    case EShape::Flask:
        // A round belly, its neck and the stopper.
        return ellipse(0.24, 0.40, 0.52, 0.48)
            .united(rectangle(0.42, 0.22, 0.16, 0.22))
            .united(rectangle(0.38, 0.14, 0.24, 0.09, 0.02));
    case EShape::Item:
    case EShape::Ground:
    case EShape::Wall:
    case EShape::Creature:
    case EShape::Coin:
        break;
    }
    return rectangle(0.30, 0.34, 0.40, 0.40, 0.08);
}

// Inner lines that say what the picture is: the book's spine, the chest's lock.
QPainterPath details(EShape shape)
{
    switch (shape) {
    case EShape::Book:
        return rectangle(0.26, 0.16, 0.03, 0.70).united(rectangle(0.38, 0.30, 0.32, 0.03));
    case EShape::Chest:
        return rectangle(0.10, 0.44, 0.80, 0.03).united(rectangle(0.46, 0.42, 0.08, 0.06));
    case EShape::Letter:
        return polygon({ { 0.14, 0.28 }, { 0.50, 0.42 }, { 0.86, 0.28 }, { 0.86, 0.31 }, { 0.50, 0.45 }, { 0.14, 0.31 } });
    case EShape::Board:
        return rectangle(0.10, 0.18, 0.80, 0.56).subtracted(rectangle(0.16, 0.24, 0.68, 0.44));
    case EShape::Idol:
        // The skull's eye holes and teeth, the base's edge.
        return ellipse(0.40, 0.22, 0.08, 0.09)
            .united(ellipse(0.52, 0.22, 0.08, 0.09))
            .united(rectangle(0.44, 0.36, 0.12, 0.03))
            .united(rectangle(0.24, 0.78, 0.52, 0.03));
    default:
        return {};
    }
}

// The parts of a creature. The first four take the outfit's head, torso, legs and detail colours where the outfit is
// colourable; the others keep their own colours.
enum class ERegion { Head, Torso, Legs, Detail, Skin, Eyes, Horn };
constexpr int RegionCount = 7;

struct TPart {
    ERegion region;
    QPainterPath shape;
};

// The mask colours of the four colourable parts, as the client reads a colour layer.
constexpr QRgb maskColours[] = { 0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff };

// Outfits are 64-pixel cells drawn up and left of their field: every figure stands in the lower right, around the
// vertical line at this x, and faces east as drawn; west mirrors it at that line.
constexpr qreal figureMiddle = 0.61;

QPainterPath mirrored(const QPainterPath& unit)
{
    return QTransform(-1, 0, 0, 1, 2 * figureMiddle, 0).map(unit);
}

QPainterPath moved(const QPainterPath& unit, qreal dx, qreal dy)
{
    return QTransform::fromTranslate(dx, dy).map(unit);
}

// How far a walking step moves the front and the back limbs: standing still, then one and the other foot forward.
qreal stride(uint32_t step)
{
    return step == 0 ? 0.0 : (step == 1 ? 0.04 : -0.04);
}

enum ECreatureDirection : uint32_t { North = 0, East = 1, South = 2, West = 3 };

// A person: hair, a tunic with sleeves, trousers, boots and a belt; the face and hands bare. The first add-on is a
// hat with a feather, the second a staff with a stone.
std::vector<TPart> personParts(uint32_t direction, uint32_t addOn, uint32_t step)
{
    const qreal swing = stride(step);
    const bool side = direction == East || direction == West;
    std::vector<TPart> parts;
    if (addOn == 1) {
        parts.push_back(
            { ERegion::Detail, rectangle(0.46, 0.10, 0.30, 0.04).united(rectangle(0.52, 0.02, 0.18, 0.09)) });
        parts.push_back({ ERegion::Skin, polygon({ { 0.70, 0.04 }, { 0.80, 0.00 }, { 0.74, 0.09 } }) });
        return parts;
    }
    if (addOn == 2) {
        parts.push_back({ ERegion::Horn, rectangle(0.88, 0.22, 0.04, 0.74) });
        parts.push_back({ ERegion::Detail, ellipse(0.86, 0.14, 0.08, 0.09) });
        return parts;
    }
    if (side) {
        // One leg before the other, one arm swinging over the tunic.
        parts.push_back({ ERegion::Legs, rectangle(0.52 - swing, 0.70, 0.10, 0.22) });
        parts.push_back({ ERegion::Detail, rectangle(0.51 - swing, 0.90, 0.14, 0.06) });
        parts.push_back({ ERegion::Legs, rectangle(0.60 + swing, 0.70, 0.10, 0.22) });
        parts.push_back({ ERegion::Detail, rectangle(0.59 + swing, 0.90, 0.14, 0.06) });
        parts.push_back({ ERegion::Torso, rectangle(0.48, 0.40, 0.26, 0.32, 0.04) });
        parts.push_back({ ERegion::Detail, rectangle(0.48, 0.62, 0.26, 0.04) });
        parts.push_back({ ERegion::Torso, rectangle(0.57 + swing, 0.42, 0.08, 0.22, 0.03) });
        parts.push_back({ ERegion::Skin, ellipse(0.57 + swing, 0.62, 0.08, 0.06) });
        parts.push_back({ ERegion::Skin, ellipse(0.50, 0.14, 0.22, 0.24).united(ellipse(0.70, 0.24, 0.05, 0.05)) });
        parts.push_back(
            { ERegion::Head, ellipse(0.49, 0.11, 0.24, 0.12).united(rectangle(0.49, 0.16, 0.10, 0.16, 0.03)) });
        parts.push_back({ ERegion::Eyes, rectangle(0.65, 0.23, 0.03, 0.04) });
        return parts;
    }
    parts.push_back({ ERegion::Legs, rectangle(0.49, 0.70 - swing, 0.10, 0.22) });
    parts.push_back({ ERegion::Detail, rectangle(0.48, 0.90 - swing, 0.12, 0.06) });
    parts.push_back({ ERegion::Legs, rectangle(0.63, 0.70 + swing, 0.10, 0.22) });
    parts.push_back({ ERegion::Detail, rectangle(0.62, 0.90 + swing, 0.12, 0.06) });
    parts.push_back({ ERegion::Torso, rectangle(0.37, 0.42 + swing, 0.08, 0.22, 0.03) });
    parts.push_back({ ERegion::Torso, rectangle(0.77, 0.42 - swing, 0.08, 0.22, 0.03) });
    parts.push_back({ ERegion::Skin, ellipse(0.37, 0.62 + swing, 0.08, 0.06) });
    parts.push_back({ ERegion::Skin, ellipse(0.77, 0.62 - swing, 0.08, 0.06) });
    parts.push_back({ ERegion::Torso, rectangle(0.44, 0.40, 0.34, 0.32, 0.05) });
    parts.push_back({ ERegion::Detail, rectangle(0.44, 0.62, 0.34, 0.04) });
    parts.push_back({ ERegion::Skin, ellipse(0.50, 0.14, 0.22, 0.24) });
    if (direction == North) {
        parts.push_back({ ERegion::Head, ellipse(0.49, 0.11, 0.24, 0.26) });
        return parts;
    }
    parts.push_back({ ERegion::Head, ellipse(0.49, 0.11, 0.24, 0.10) });
    parts.push_back({ ERegion::Eyes, rectangle(0.55, 0.24, 0.03, 0.04).united(rectangle(0.64, 0.24, 0.03, 0.04)) });
    return parts;
}

// A winged, horned brute: wings behind it, a broad body on heavy legs, glowing eyes.
std::vector<TPart> bruteParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal swing = stride(step);
    // The wings beat with the steps.
    const qreal beat = step == 0 ? 0.0 : (step == 1 ? -0.05 : 0.03);
    std::vector<TPart> parts;
    const QPainterPath wing = polygon({ { 0.50, 0.44 }, { 0.30, 0.14 + beat }, { 0.22, 0.30 + beat }, { 0.28, 0.62 } });
    const QPainterPath horn = polygon({ { 0.53, 0.20 }, { 0.46, 0.02 }, { 0.58, 0.16 } });
    if (direction == East || direction == West) {
        parts.push_back({ ERegion::Detail, moved(wing, 0.04, 0) });
        parts.push_back({ ERegion::Legs, rectangle(0.50 - swing, 0.68, 0.12, 0.24, 0.03) });
        parts.push_back({ ERegion::Legs, rectangle(0.60 + swing, 0.68, 0.12, 0.24, 0.03) });
        parts.push_back({ ERegion::Horn,
            rectangle(0.58 + swing, 0.92, 0.16, 0.04).united(rectangle(0.48 - swing, 0.92, 0.16, 0.04)) });
        parts.push_back({ ERegion::Torso, ellipse(0.44, 0.36, 0.34, 0.38) });
        parts.push_back(
            { ERegion::Head, ellipse(0.54, 0.14, 0.24, 0.24).united(rectangle(0.70, 0.26, 0.10, 0.08, 0.03)) });
        parts.push_back({ ERegion::Horn, moved(horn, 0.06, 0) });
        parts.push_back({ ERegion::Eyes, rectangle(0.70, 0.21, 0.05, 0.03) });
        return parts;
    }
    parts.push_back({ ERegion::Detail, wing.united(mirrored(wing)) });
    parts.push_back({ ERegion::Legs, rectangle(0.47, 0.68 - swing, 0.12, 0.24, 0.03) });
    parts.push_back({ ERegion::Legs, rectangle(0.63, 0.68 + swing, 0.12, 0.24, 0.03) });
    parts.push_back(
        { ERegion::Horn, rectangle(0.46, 0.92 - swing, 0.14, 0.04).united(rectangle(0.62, 0.92 + swing, 0.14, 0.04)) });
    parts.push_back({ ERegion::Torso, ellipse(0.42, 0.36, 0.38, 0.38) });
    parts.push_back({ ERegion::Head, ellipse(0.49, 0.14, 0.24, 0.24) });
    parts.push_back({ ERegion::Horn, horn.united(mirrored(horn)) });
    if (direction == South)
        parts.push_back({ ERegion::Eyes, rectangle(0.54, 0.23, 0.05, 0.03).united(rectangle(0.63, 0.23, 0.05, 0.03)) });
    return parts;
}

// A rat: a low furry body on four short legs, ears, a pointed snout and a long bare tail.
std::vector<TPart> ratParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal swing = stride(step) / 2;
    std::vector<TPart> parts;
    if (direction == East || direction == West) {
        parts.push_back({ ERegion::Detail,
            polygon(
                { { 0.40, 0.76 }, { 0.30, 0.74 }, { 0.24, 0.62 }, { 0.26, 0.60 }, { 0.32, 0.70 }, { 0.40, 0.72 } }) });
        for (const qreal x : { 0.44, 0.54, 0.66, 0.76 }) {
            const qreal offset = (x == 0.44 || x == 0.66) ? swing : -swing;
            parts.push_back({ ERegion::Legs, rectangle(x + offset, 0.82, 0.06, 0.12, 0.02) });
        }
        parts.push_back({ ERegion::Torso, ellipse(0.38, 0.60, 0.46, 0.26) });
        parts.push_back({ ERegion::Head,
            ellipse(0.72, 0.58, 0.18, 0.18).united(polygon({ { 0.86, 0.62 }, { 0.98, 0.72 }, { 0.86, 0.76 } })) });
        parts.push_back({ ERegion::Detail, ellipse(0.74, 0.51, 0.08, 0.10).united(ellipse(0.95, 0.70, 0.03, 0.03)) });
        parts.push_back({ ERegion::Eyes, rectangle(0.83, 0.63, 0.03, 0.03) });
        return parts;
    }
    parts.push_back({ ERegion::Detail,
        direction == North ? rectangle(0.60, 0.84, 0.03, 0.14)
                           : polygon({ { 0.76, 0.82 }, { 0.90, 0.78 }, { 0.94, 0.66 }, { 0.96, 0.67 }, { 0.92, 0.81 },
                               { 0.76, 0.85 } }) });
    parts.push_back({ ERegion::Legs, rectangle(0.49, 0.82 + swing, 0.07, 0.12, 0.02) });
    parts.push_back({ ERegion::Legs, rectangle(0.66, 0.82 - swing, 0.07, 0.12, 0.02) });
    parts.push_back({ ERegion::Torso, ellipse(0.44, 0.58, 0.34, 0.30) });
    parts.push_back({ ERegion::Detail, ellipse(0.47, 0.45, 0.09, 0.10).united(ellipse(0.67, 0.45, 0.09, 0.10)) });
    parts.push_back({ ERegion::Head, ellipse(0.50, 0.50, 0.22, 0.20) });
    if (direction == South) {
        parts.push_back({ ERegion::Eyes, rectangle(0.55, 0.57, 0.03, 0.03).united(rectangle(0.64, 0.57, 0.03, 0.03)) });
        parts.push_back({ ERegion::Detail, ellipse(0.595, 0.64, 0.03, 0.03) });
    }
    return parts;
}

// A hound: a lean body on four long legs, its head raised with pricked ears and a long muzzle, the tail held up.
std::vector<TPart> houndParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal swing = stride(step);
    std::vector<TPart> parts;
    if (direction == East || direction == West) {
        parts.push_back(
            { ERegion::Detail, polygon({ { 0.36, 0.50 }, { 0.22, 0.32 }, { 0.26, 0.30 }, { 0.40, 0.46 } }) });
        for (const qreal x : { 0.38, 0.46, 0.66, 0.74 }) {
            const qreal offset = (x == 0.38 || x == 0.66) ? swing : -swing;
            parts.push_back({ ERegion::Legs, rectangle(x + offset, 0.62, 0.06, 0.30, 0.02) });
        }
        parts.push_back({ ERegion::Torso, ellipse(0.32, 0.44, 0.50, 0.24) });
        parts.push_back(
            { ERegion::Head, ellipse(0.66, 0.26, 0.20, 0.18).united(rectangle(0.80, 0.31, 0.16, 0.09, 0.03)) });
        parts.push_back({ ERegion::Skin, rectangle(0.80, 0.37, 0.14, 0.04, 0.02) });
        parts.push_back({ ERegion::Detail,
            polygon({ { 0.68, 0.30 }, { 0.70, 0.14 }, { 0.78, 0.28 } }).united(ellipse(0.93, 0.30, 0.04, 0.04)) });
        parts.push_back({ ERegion::Eyes, rectangle(0.78, 0.29, 0.04, 0.04) });
        return parts;
    }
    const QPainterPath ear = polygon({ { 0.51, 0.28 }, { 0.49, 0.10 }, { 0.58, 0.24 } });
    parts.push_back({ ERegion::Legs,
        rectangle(0.45, 0.66 - swing, 0.06, 0.26, 0.02).united(rectangle(0.71, 0.66 + swing, 0.06, 0.26, 0.02)) });
    parts.push_back({ ERegion::Torso, ellipse(0.44, 0.42, 0.34, 0.32) });
    parts.push_back({ ERegion::Legs,
        rectangle(0.52, 0.62 + swing, 0.07, 0.30, 0.02).united(rectangle(0.63, 0.62 - swing, 0.07, 0.30, 0.02)) });
    parts.push_back({ ERegion::Head, ellipse(0.50, 0.20, 0.22, 0.22) });
    parts.push_back({ ERegion::Detail, ear.united(mirrored(ear)) });
    if (direction == North) {
        // Seen from behind: the raised tail over the back.
        parts.push_back(
            { ERegion::Detail, polygon({ { 0.59, 0.62 }, { 0.57, 0.36 }, { 0.62, 0.34 }, { 0.64, 0.62 } }) });
        return parts;
    }
    parts.push_back({ ERegion::Skin, ellipse(0.55, 0.31, 0.12, 0.11) });
    parts.push_back({ ERegion::Detail, ellipse(0.59, 0.31, 0.04, 0.04) });
    parts.push_back({ ERegion::Eyes, rectangle(0.53, 0.26, 0.04, 0.04).united(rectangle(0.65, 0.26, 0.04, 0.04)) });
    return parts;
}

// A crawler: a low body of three segments with spines on its back, on eight thin legs, feelers and mandibles before
// its head.
std::vector<TPart> crawlerParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal swing = stride(step) / 2;
    std::vector<TPart> parts;
    if (direction == East || direction == West) {
        QPainterPath farLegs;
        QPainterPath nearLegs;
        for (int i = 0; i < 4; ++i) {
            const qreal x = 0.36 + 0.12 * i;
            const qreal offset = i % 2 ? swing : -swing;
            farLegs = farLegs.united(polygon(
                { { x + 0.04, 0.62 }, { x + 0.07, 0.62 }, { x + 0.02 - offset, 0.90 }, { x - 0.01 - offset, 0.90 } }));
            nearLegs = nearLegs.united(
                polygon({ { x, 0.66 }, { x + 0.03, 0.66 }, { x + 0.07 + offset, 0.94 }, { x + 0.03 + offset, 0.94 } }));
        }
        parts.push_back({ ERegion::Legs, farLegs });
        parts.push_back({ ERegion::Torso,
            ellipse(0.28, 0.56, 0.22, 0.18)
                .united(ellipse(0.44, 0.53, 0.22, 0.21))
                .united(ellipse(0.60, 0.55, 0.18, 0.18)) });
        parts.push_back({ ERegion::Legs, nearLegs });
        QPainterPath spines;
        for (const qreal x : { 0.34, 0.48, 0.62 })
            spines = spines.united(polygon({ { x, 0.58 }, { x + 0.04, 0.47 }, { x + 0.08, 0.57 } }));
        parts.push_back({ ERegion::Detail, spines });
        parts.push_back({ ERegion::Head, ellipse(0.74, 0.55, 0.16, 0.16) });
        parts.push_back({ ERegion::Horn,
            polygon({ { 0.86, 0.64 }, { 0.97, 0.67 }, { 0.87, 0.71 } })
                .united(polygon({ { 0.82, 0.57 }, { 0.93, 0.42 }, { 0.95, 0.44 }, { 0.85, 0.58 } })) });
        parts.push_back({ ERegion::Eyes, rectangle(0.82, 0.58, 0.04, 0.04) });
        return parts;
    }
    // From the front or behind its legs reach out to both sides.
    QPainterPath legs;
    for (int i = 0; i < 4; ++i) {
        const qreal y = 0.60 + 0.05 * i;
        const qreal offset = i % 2 ? swing : -swing;
        const auto leg = [y](qreal reach) {
            return polygon({ { 0.54, y }, { 0.54, y + 0.03 }, { 0.38, y + 0.18 + reach }, { 0.36, y + 0.16 + reach } });
        };
        // The legs of the two sides step in turn.
        legs = legs.united(leg(offset)).united(mirrored(leg(-offset)));
    }
    parts.push_back({ ERegion::Legs, legs });
    QPainterPath spines;
    for (const qreal x : { 0.53, 0.61, 0.69 })
        spines = spines.united(polygon({ { x - 0.03, 0.54 }, { x, 0.42 }, { x + 0.03, 0.54 } }));
    const QPainterPath feeler = polygon({ { 0.56, 0.62 }, { 0.46, 0.44 }, { 0.48, 0.43 }, { 0.58, 0.61 } });
    if (direction == North) {
        parts.push_back({ ERegion::Horn, feeler.united(mirrored(feeler)) });
        parts.push_back({ ERegion::Head, ellipse(0.53, 0.46, 0.16, 0.14) });
        parts.push_back({ ERegion::Detail, moved(spines, 0, 0.06) });
        parts.push_back({ ERegion::Torso, ellipse(0.46, 0.54, 0.30, 0.32) });
        return parts;
    }
    parts.push_back({ ERegion::Torso, ellipse(0.47, 0.48, 0.28, 0.26) });
    parts.push_back({ ERegion::Detail, spines });
    parts.push_back({ ERegion::Head, ellipse(0.51, 0.60, 0.20, 0.18) });
    const QPainterPath mandible = polygon({ { 0.56, 0.74 }, { 0.58, 0.86 }, { 0.61, 0.76 } });
    parts.push_back({ ERegion::Horn, feeler.united(mirrored(feeler)).united(mandible).united(mirrored(mandible)) });
    parts.push_back({ ERegion::Eyes, rectangle(0.54, 0.65, 0.04, 0.04).united(rectangle(0.64, 0.65, 0.04, 0.04)) });
    return parts;
}

// A long creature lying low, an eel or a newt: its body winds in segments with a crest along the back and a pale
// belly. The add-on is the newt's four short legs.
std::vector<TPart> eelParts(uint32_t direction, uint32_t addOn, uint32_t step)
{
    // The body winds one way and the other while it moves.
    const qreal wave = step == 0 ? 0.0 : (step == 1 ? 0.025 : -0.025);
    const qreal swing = stride(step) / 2;
    std::vector<TPart> parts;
    if (direction == East || direction == West) {
        if (addOn == 1) {
            QPainterPath legs;
            for (const qreal x : { 0.42, 0.50, 0.66, 0.74 }) {
                const qreal offset = (x == 0.42 || x == 0.66) ? swing : -swing;
                legs = legs.united(polygon(
                    { { x, 0.80 }, { x + 0.05, 0.80 }, { x + 0.06 + offset, 0.94 }, { x + 0.01 + offset, 0.94 } }));
            }
            parts.push_back({ ERegion::Torso, legs });
            return parts;
        }
        struct TSegment {
            qreal x;
            qreal size;
        };
        const TSegment segments[] = { { 0.22, 0.10 }, { 0.29, 0.13 }, { 0.38, 0.15 }, { 0.48, 0.16 }, { 0.58, 0.16 } };
        QPainterPath body;
        QPainterPath crest;
        for (size_t i = 0; i < std::size(segments); ++i) {
            const TSegment& segment = segments[i];
            const qreal y = 0.86 - segment.size + (i % 2 ? wave : -wave);
            body = body.united(ellipse(segment.x, y, segment.size + 0.04, segment.size));
            crest = crest.united(polygon({ { segment.x + 0.02, y + 0.03 }, { segment.x + 0.06, y - 0.04 },
                { segment.x + segment.size, y + 0.02 } }));
        }
        parts.push_back({ ERegion::Detail, crest });
        parts.push_back({ ERegion::Torso, body });
        parts.push_back({ ERegion::Legs, rectangle(0.30, 0.79, 0.40, 0.05, 0.02) });
        parts.push_back({ ERegion::Head,
            ellipse(0.70, 0.66, 0.18, 0.16).united(polygon({ { 0.84, 0.69 }, { 0.97, 0.75 }, { 0.84, 0.80 } })) });
        parts.push_back({ ERegion::Eyes, rectangle(0.80, 0.69, 0.04, 0.04) });
        return parts;
    }
    if (addOn == 1) {
        parts.push_back({ ERegion::Torso,
            rectangle(0.46 - swing, 0.84, 0.06, 0.10, 0.02)
                .united(rectangle(0.70 + swing, 0.84, 0.06, 0.10, 0.02))
                .united(rectangle(0.36 + swing, 0.82, 0.06, 0.10, 0.02))
                .united(rectangle(0.80 - swing, 0.82, 0.06, 0.10, 0.02)) });
        return parts;
    }
    // From the front or behind: the body coiled behind the raised head, the tail end off to one side.
    QPainterPath crest;
    for (const qreal x : { 0.38, 0.46, 0.74, 0.82 })
        crest = crest.united(polygon({ { x - 0.03, 0.72 + wave }, { x, 0.64 + wave }, { x + 0.03, 0.72 + wave } }));
    parts.push_back({ ERegion::Detail, crest });
    parts.push_back({ ERegion::Torso,
        ellipse(0.32, 0.70 + wave, 0.58, 0.20)
            .united(polygon({ { 0.84, 0.80 + wave }, { 0.97, 0.70 }, { 0.98, 0.74 }, { 0.86, 0.86 + wave } })) });
    parts.push_back({ ERegion::Legs, rectangle(0.38, 0.84 + wave, 0.46, 0.04, 0.02) });
    parts.push_back({ ERegion::Head, ellipse(0.51, 0.54, 0.20, 0.22) });
    if (direction == North) {
        parts.push_back({ ERegion::Detail, polygon({ { 0.58, 0.58 }, { 0.61, 0.48 }, { 0.64, 0.58 } }) });
        return parts;
    }
    parts.push_back({ ERegion::Legs, ellipse(0.55, 0.66, 0.12, 0.08) });
    parts.push_back({ ERegion::Eyes, rectangle(0.54, 0.60, 0.04, 0.04).united(rectangle(0.64, 0.60, 0.04, 0.04)) });
    return parts;
}

// A shambler: a heap of moss on two stumps, weeds hanging from it, mushrooms and a root on top and glowing eyes.
std::vector<TPart> shamblerParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal swing = stride(step);
    std::vector<TPart> parts;
    QPainterPath weeds;
    if (direction == East || direction == West) {
        parts.push_back({ ERegion::Legs,
            rectangle(0.46 - swing, 0.80, 0.10, 0.14, 0.03).united(rectangle(0.62 + swing, 0.80, 0.10, 0.14, 0.03)) });
        parts.push_back({ ERegion::Torso, ellipse(0.34, 0.38, 0.48, 0.48).united(ellipse(0.32, 0.52, 0.54, 0.34)) });
        parts.push_back({ ERegion::Head, ellipse(0.52, 0.24, 0.32, 0.26) });
        for (const qreal x : { 0.40, 0.50, 0.62 })
            weeds = weeds.united(rectangle(x, 0.62, 0.03, 0.18));
        weeds = weeds.united(ellipse(0.66 + swing, 0.46, 0.14, 0.32));
        parts.push_back({ ERegion::Detail, weeds });
        parts.push_back({ ERegion::Skin, ellipse(0.56, 0.20, 0.10, 0.06).united(ellipse(0.40, 0.36, 0.08, 0.05)) });
        parts.push_back({ ERegion::Horn, polygon({ { 0.70, 0.28 }, { 0.78, 0.08 }, { 0.81, 0.10 }, { 0.75, 0.30 } }) });
        parts.push_back({ ERegion::Eyes, rectangle(0.76, 0.34, 0.05, 0.04) });
        return parts;
    }
    parts.push_back({ ERegion::Legs,
        rectangle(0.48, 0.80 - swing, 0.10, 0.14, 0.03).united(rectangle(0.64, 0.80 + swing, 0.10, 0.14, 0.03)) });
    parts.push_back(
        { ERegion::Detail, ellipse(0.28, 0.46 + swing, 0.14, 0.32).united(ellipse(0.80, 0.46 - swing, 0.14, 0.32)) });
    parts.push_back({ ERegion::Torso, ellipse(0.38, 0.38, 0.46, 0.48).united(ellipse(0.34, 0.52, 0.54, 0.34)) });
    parts.push_back({ ERegion::Head, ellipse(0.46, 0.24, 0.30, 0.26) });
    for (const qreal x : { 0.42, 0.52, 0.66, 0.76 })
        weeds = weeds.united(rectangle(x, 0.62, 0.03, 0.18));
    parts.push_back({ ERegion::Detail, weeds });
    parts.push_back({ ERegion::Skin, ellipse(0.48, 0.22, 0.10, 0.06).united(ellipse(0.66, 0.26, 0.08, 0.05)) });
    parts.push_back({ ERegion::Horn, polygon({ { 0.70, 0.30 }, { 0.78, 0.10 }, { 0.81, 0.12 }, { 0.74, 0.32 } }) });
    if (direction == South)
        parts.push_back({ ERegion::Eyes, rectangle(0.52, 0.38, 0.05, 0.04).united(rectangle(0.65, 0.38, 0.05, 0.04)) });
    return parts;
}

// A toad: a squat warty body on folded hind legs, a broad head with bulging eyes on top and a wide mouth. It moves by
// hops: the body rises and the hind legs stretch.
std::vector<TPart> toadParts(uint32_t direction, uint32_t, uint32_t step)
{
    const qreal lift = step == 1 ? -0.05 : 0.0;
    const qreal stretch = step == 2 ? 0.05 : 0.0;
    std::vector<TPart> parts;
    QPainterPath warts;
    if (direction == East || direction == West) {
        parts.push_back({ ERegion::Legs,
            ellipse(0.30 - stretch, 0.70 + lift, 0.22, 0.20)
                .united(rectangle(0.26 - 2 * stretch, 0.88, 0.22, 0.06, 0.02)) });
        parts.push_back({ ERegion::Torso, ellipse(0.34, 0.58 + lift, 0.42, 0.30) });
        parts.push_back({ ERegion::Skin, ellipse(0.44, 0.78 + lift, 0.30, 0.10) });
        parts.push_back({ ERegion::Legs, rectangle(0.70, 0.76 + lift, 0.07, 0.18 - lift, 0.02) });
        parts.push_back({ ERegion::Head, ellipse(0.62, 0.54 + lift, 0.30, 0.24) });
        parts.push_back({ ERegion::Detail, rectangle(0.74, 0.70 + lift, 0.18, 0.02) });
        for (const QPointF wart : { QPointF(0.42, 0.62), QPointF(0.52, 0.60), QPointF(0.48, 0.68) })
            warts = warts.united(ellipse(wart.x(), wart.y() + lift, 0.04, 0.04));
        parts.push_back({ ERegion::Detail, warts });
        parts.push_back({ ERegion::Skin, ellipse(0.70, 0.46 + lift, 0.13, 0.13) });
        parts.push_back({ ERegion::Eyes, rectangle(0.76, 0.50 + lift, 0.04, 0.04) });
        return parts;
    }
    // From the front or behind: the hind legs splayed to both sides, the front legs between them.
    const QPainterPath hindLeg = ellipse(0.30 - stretch, 0.72 + lift, 0.18, 0.18);
    parts.push_back({ ERegion::Legs, hindLeg.united(mirrored(hindLeg)) });
    parts.push_back({ ERegion::Torso, ellipse(0.36, 0.56 + lift, 0.50, 0.34) });
    const QPainterPath frontLeg = rectangle(0.46, 0.80 + lift, 0.07, 0.14 - lift, 0.02);
    parts.push_back({ ERegion::Legs, frontLeg.united(mirrored(frontLeg)) });
    parts.push_back({ ERegion::Head, ellipse(0.40, 0.48 + lift, 0.42, 0.24) });
    const QPainterPath eye = ellipse(0.42, 0.42 + lift, 0.14, 0.13);
    parts.push_back({ ERegion::Skin, eye.united(mirrored(eye)) });
    for (const QPointF wart : { QPointF(0.42, 0.76), QPointF(0.74, 0.74), QPointF(0.58, 0.82) })
        warts = warts.united(ellipse(wart.x(), wart.y() + lift, 0.04, 0.04));
    if (direction == North) {
        parts.push_back({ ERegion::Detail, warts.united(ellipse(0.56, 0.60 + lift, 0.10, 0.08)) });
        return parts;
    }
    parts.push_back({ ERegion::Detail, warts.united(rectangle(0.46, 0.64 + lift, 0.30, 0.02)) });
    parts.push_back(
        { ERegion::Eyes, rectangle(0.47, 0.46 + lift, 0.04, 0.04).united(rectangle(0.71, 0.46 + lift, 0.04, 0.04)) });
    return parts;
}

// Each outfit of the set as a creature of its own: its figure and the colours of its parts. A colourable outfit's
// own colours stand for its four colourable parts only where it is drawn without its colour layer; its picture
// paints them white, which the outfit colours tint.
struct TCreatureLook {
    uint32_t outfitId;
    std::vector<TPart> (*parts)(uint32_t direction, uint32_t addOn, uint32_t step);
    QRgb colours[RegionCount];
};

const TCreatureLook creatureLooks[] = {
    { 21, ratParts, { 0xff8a7560, 0xff7a6450, 0xff5a4838, 0xffd89a9a, 0xffd89a9a, 0xff101010, 0xffd89a9a } },
    { 35, bruteParts, { 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffb04030, 0xffffd040, 0xffe8dcc0 } },
    { 128, personParts, { 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffe0b088, 0xff202020, 0xff8a5a2a } },
    { 48, houndParts, { 0xff4c5570, 0xff3f465c, 0xff30354a, 0xff1e2028, 0xff8d93a8, 0xffffb030, 0xff1e2028 } },
    { 52, crawlerParts, { 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xff3a3028, 0xffd02020, 0xff3a3028 } },
    { 56, eelParts, { 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffe0d8b0, 0xfff0e060, 0xffe0d8b0 } },
    { 62, shamblerParts, { 0xff6f8f3a, 0xff4f6e2c, 0xff5a4028, 0xff2f4420, 0xffd8c890, 0xffe8f070, 0xff5a4028 } },
    { 44, toadParts, { 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffe8d8a0, 0xff201810, 0xffe8d8a0 } },
};

const TCreatureLook* creatureLook(uint32_t outfitId)
{
    for (const TCreatureLook& look : creatureLooks)
        if (look.outfitId == outfitId)
            return &look;
    return nullptr;
}

void paintGround(QPainter& painter, const QRect& cell, const QColor& sprite)
{
    // Ground is dark and muted whatever the sprite's colour, so that the bright texts over the map (a green look, a
    // yellow speech, the names) read on it.
    const QColor colour = QColor::fromHsv(
        sprite.hsvHue(), std::min(sprite.hsvSaturation(), 140), std::min(sprite.value(), 84), sprite.alpha());
    painter.fillRect(cell, colour);
    // Tufts of a darker shade, away from the cell's middle and corners.
    painter.setPen(QPen(colour.darker(135), 1));
    const qreal w = cell.width();
    for (const QPointF tuft : { QPointF(0.20, 0.25), QPointF(0.70, 0.18), QPointF(0.25, 0.72), QPointF(0.78, 0.70) }) {
        const QPointF base = cell.topLeft() + QPointF(tuft.x() * w, tuft.y() * w);
        painter.drawLine(base, base + QPointF(-2, -3));
        painter.drawLine(base, base + QPointF(0, -4));
        painter.drawLine(base, base + QPointF(2, -3));
    }
}

void paintWall(QPainter& painter, const QRect& cell, const QColor& colour)
{
    painter.fillRect(cell, colour);
    // Mortar between three rows of bricks; the joints of alternate rows are staggered. The cell's middle and its
    // corners stay the brick's colour.
    painter.setPen(QPen(colour.darker(170), 1));
    const int w = cell.width();
    const int rows[] = { 0, w * 10 / 32, w * 21 / 32, w };
    for (int row = 1; row < 3; ++row)
        painter.drawLine(cell.left() + 1, cell.top() + rows[row], cell.right() - 1, cell.top() + rows[row]);
    for (int row = 0; row < 3; ++row) {
        const int first = row % 2 ? w / 4 : w / 2 + w / 8;
        for (int x = first; x < w - 1; x += w / 2)
            painter.drawLine(cell.left() + x, cell.top() + rows[row] + 1, cell.left() + x, cell.top() + rows[row + 1] - 1);
    }
}

// Coins for a stack's count pattern `index` (0 for one coin, up to 7), lying flat: one coin, two side by side, then
// columns of coins that grow with the count, up to thirteen coins for the largest stacks. Each coin shows its face
// and, below it, its edge.
void paintCoins(QPainter& painter, uint32_t index, const QRect& cell, const QColor& colour)
{
    // The coins of each column, from the left.
    static const std::vector<std::vector<int>> columnsByIndex { { 1 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 3, 2 },
        { 3, 3, 2 }, { 4, 3, 3 }, { 5, 4, 4 } };
    const std::vector<int>& columns = columnsByIndex[std::min<size_t>(index, columnsByIndex.size() - 1)];
    constexpr qreal width = 0.36;
    constexpr qreal face = 0.18;
    constexpr qreal edge = 0.05;
    constexpr qreal rise = 0.08;
    constexpr qreal step = 0.30;
    const int tallest = *std::max_element(columns.begin(), columns.end());
    // The pile stands in the cell's middle, which its colour covers.
    const qreal lowestTop = 0.5 + (rise * (tallest - 1) - face - edge) / 2;
    const qreal left = 0.5 - (step * static_cast<qreal>(columns.size() - 1) + width) / 2;
    for (size_t column = 0; column < columns.size(); ++column)
        for (int coin = 0; coin < columns[column]; ++coin) {
            const qreal x = left + step * static_cast<qreal>(column);
            const qreal top = lowestTop - rise * coin;
            painter.setPen(QPen(colour.darker(260), 1));
            painter.setBrush(colour.darker(170));
            painter.drawPath(inCell(cell, ellipse(x, top + edge, width, face)));
            painter.setBrush(colour);
            painter.drawPath(inCell(cell, ellipse(x, top, width, face)));
        }
}

// The colour a coin is struck in; a coin of no known metal keeps its sprite's colour.
QColor coinMetal(uint32_t objectId, const QColor& spriteColour)
{
    switch (objectId) {
    case TSyntheticAssetSet::GoldCoinId:
        return QColor(0xe0, 0xb0, 0x30);
    case TSyntheticAssetSet::PlatinumCoinId:
        return QColor(0xd0, 0xd4, 0xdc);
    case TSyntheticAssetSet::CrystalCoinId:
        return QColor(0x50, 0xc8, 0xe8);
    default:
        return spriteColour;
    }
}

} // namespace

TSyntheticSpritePainter::TSyntheticSpritePainter()
{
    const auto set = TSyntheticAssetSet::appearances();
    learn(m_shapes, set.object(), objectShape);
    // A stack of coins has one picture per count pattern, from one coin up.
    for (const auto& object : set.object()) {
        const auto& sprites = object.frame_group(0).sprite_info().sprite_id();
        if (objectShape(object.id()) != EShape::Coin || sprites.size() < 2)
            continue;
        for (int index = 0; index < sprites.size(); ++index)
            m_piles[sprites[index]] = { object.id(), sprites[0], static_cast<uint32_t>(index) };
    }
    learn(m_shapes, set.outfit(), [](uint32_t) { return EShape::Creature; });
    // A sprite's place in its frame group: layer, then pattern x, y and z, then phase.
    for (const auto& outfit : set.outfit())
        for (const auto& group : outfit.frame_group()) {
            const auto& info = group.sprite_info();
            const uint32_t layers = std::max(1u, info.layers());
            const uint32_t width = std::max(1u, info.pattern_width());
            const uint32_t height = std::max(1u, info.pattern_height());
            const uint32_t depth = std::max(1u, info.pattern_depth());
            const bool moving = group.fixed_frame_group() == protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING;
            for (int index = 0; index < info.sprite_id_size(); ++index) {
                const auto i = static_cast<uint32_t>(index);
                TCreaturePose pose;
                pose.outfitId = outfit.id();
                pose.colourable = layers > 1;
                pose.mask = i % layers == 1;
                pose.direction = (i / layers) % width;
                pose.addOn = (i / layers / width) % height;
                pose.step = moving ? 1 + i / (layers * width * height * depth) % 2 : 0;
                m_poses[info.sprite_id(index)] = pose;
            }
        }
    learn(m_shapes, set.effect(), [](uint32_t) { return EShape::Spark; });
    learn(m_shapes, set.missile(), [](uint32_t id) { return id == arrowMissileId ? EShape::Arrow : EShape::Orb; });
}

TSyntheticSpritePainter::EShape TSyntheticSpritePainter::shapeOf(uint32_t spriteId) const
{
    const auto shape = m_shapes.find(spriteId);
    return shape == m_shapes.end() ? EShape::Item : shape->second;
}

uint32_t TSyntheticSpritePainter::colourSpriteOf(uint32_t spriteId) const
{
    const auto pile = m_piles.find(spriteId);
    return pile == m_piles.end() ? spriteId : pile->second.firstSpriteId;
}

void TSyntheticSpritePainter::paint(QPainter& painter, uint32_t spriteId, const QRect& cell, QRgb colour) const
{
    const QColor body = QColor::fromRgb(colour);
    const EShape shape = shapeOf(spriteId);
    if (shape == EShape::Ground) {
        paintGround(painter, cell, body);
        return;
    }
    if (shape == EShape::Wall) {
        paintWall(painter, cell, body);
        return;
    }
    const auto pose = m_poses.find(spriteId);
    if (pose != m_poses.end()) {
        paintCreature(painter, pose->second, cell);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(body.darker(260), 1));
    painter.setBrush(body);
    if (shape == EShape::Coin) {
        const auto pile = m_piles.find(spriteId);
        paintCoins(painter, pile == m_piles.end() ? 0 : pile->second.index, cell,
            coinMetal(pile == m_piles.end() ? 0 : pile->second.objectId, body));
        painter.restore();
        return;
    }
    painter.drawPath(inCell(cell, silhouette(shape)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body.darker(170));
    painter.drawPath(inCell(cell, details(shape)));
    painter.restore();
}

QRect TSyntheticSpritePainter::figureBounds(uint32_t outfitId, uint32_t direction)
{
    const TCreatureLook* look = creatureLook(outfitId);
    if (!look)
        return {};
    const QRect cell(0, 0, 64, 64);
    const uint32_t drawn = direction == West ? East : direction;
    QRectF covered;
    for (uint32_t addOn = 0; addOn < 3; ++addOn)
        for (uint32_t step = 0; step < 3; ++step)
            for (const TPart& part : look->parts(drawn, addOn, step))
                covered |= inCell(cell, direction == West ? mirrored(part.shape) : part.shape).boundingRect();
    // The outline's pixel around each part, and no further than the cell.
    return covered.toAlignedRect().adjusted(-1, -1, 1, 1) & cell;
}

void TSyntheticSpritePainter::paintCreature(QPainter& painter, const TCreaturePose& pose, const QRect& cell) const
{
    const TCreatureLook* look = creatureLook(pose.outfitId);
    if (!look)
        return;
    const uint32_t drawn = pose.direction == West ? East : pose.direction;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(cell);
    for (const TPart& part : look->parts(drawn, pose.addOn, pose.step)) {
        const QPainterPath shape = inCell(cell, pose.direction == West ? mirrored(part.shape) : part.shape);
        const auto region = static_cast<size_t>(part.region);
        if (pose.mask) {
            // The colour layer: the part's mask colour, or white where a part keeps its own colour. It covers the
            // part's outline too, so that the outline darkens with the outfit colour wherever the part is drawn.
            const QColor mark = QColor::fromRgba(region < std::size(maskColours) ? maskColours[region] : 0xffffffff);
            painter.setPen(QPen(mark, 1));
            painter.setBrush(mark);
        } else {
            const QColor colour = QColor::fromRgba(look->colours[region]);
            painter.setPen(
                QPen(pose.colourable && region < std::size(maskColours) ? QColor(72, 64, 56) : colour.darker(220), 1));
            painter.setBrush(colour);
        }
        painter.drawPath(shape);
    }
    painter.restore();
}

} // namespace quarn::syntheticassets
