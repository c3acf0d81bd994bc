#include "syntheticassets/TSyntheticSpritePainter.h"

#include "syntheticassets/TSyntheticAssetSet.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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
    case EShape::Coin:
        return ellipse(0.22, 0.22, 0.56, 0.56).united(ellipse(0.40, 0.50, 0.44, 0.36));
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
    case EShape::Creature:
        // Outfits are 64-pixel cells drawn up and left of their field: the figure stands in the lower right.
        return ellipse(0.46, 0.10, 0.30, 0.30)
            .united(rectangle(0.38, 0.36, 0.46, 0.36, 0.10))
            .united(rectangle(0.42, 0.70, 0.14, 0.26, 0.05))
            .united(rectangle(0.66, 0.70, 0.14, 0.26, 0.05))
            .united(rectangle(0.28, 0.40, 0.12, 0.28, 0.05))
            .united(rectangle(0.82, 0.40, 0.12, 0.28, 0.05));
    case EShape::Spark:
        return polygon({ { 0.50, 0.04 }, { 0.60, 0.40 }, { 0.96, 0.50 }, { 0.60, 0.60 }, { 0.50, 0.96 },
            { 0.40, 0.60 }, { 0.04, 0.50 }, { 0.40, 0.40 } });
    case EShape::Arrow:
        return polygon({ { 0.10, 0.46 }, { 0.70, 0.46 }, { 0.70, 0.36 }, { 0.92, 0.50 }, { 0.70, 0.64 }, { 0.70, 0.54 },
            { 0.10, 0.54 } });
    case EShape::Orb:
        return ellipse(0.26, 0.26, 0.48, 0.48);
    case EShape::Item:
    case EShape::Ground:
    case EShape::Wall:
        break;
    }
    return rectangle(0.30, 0.34, 0.40, 0.40, 0.08);
}

// Inner lines that say what the picture is: the creature's eyes, the book's spine, the chest's lock.
QPainterPath details(EShape shape)
{
    switch (shape) {
    case EShape::Creature:
        return ellipse(0.54, 0.20, 0.05, 0.05).united(ellipse(0.64, 0.20, 0.05, 0.05)).united(
            rectangle(0.38, 0.58, 0.46, 0.03));
    case EShape::Book:
        return rectangle(0.26, 0.16, 0.03, 0.70).united(rectangle(0.38, 0.30, 0.32, 0.03));
    case EShape::Chest:
        return rectangle(0.10, 0.44, 0.80, 0.03).united(rectangle(0.46, 0.42, 0.08, 0.06));
    case EShape::Letter:
        return polygon({ { 0.14, 0.28 }, { 0.50, 0.42 }, { 0.86, 0.28 }, { 0.86, 0.31 }, { 0.50, 0.45 }, { 0.14, 0.31 } });
    case EShape::Coin:
        return ellipse(0.30, 0.30, 0.40, 0.40).subtracted(ellipse(0.32, 0.32, 0.36, 0.36));
    case EShape::Board:
        return rectangle(0.10, 0.18, 0.80, 0.56).subtracted(rectangle(0.16, 0.24, 0.68, 0.44));
    default:
        return {};
    }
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

} // namespace

TSyntheticSpritePainter::TSyntheticSpritePainter()
{
    const auto set = TSyntheticAssetSet::appearances();
    learn(m_shapes, set.object(), objectShape);
    learn(m_shapes, set.outfit(), [](uint32_t) { return EShape::Creature; });
    learn(m_shapes, set.effect(), [](uint32_t) { return EShape::Spark; });
    learn(m_shapes, set.missile(), [](uint32_t id) { return id == arrowMissileId ? EShape::Arrow : EShape::Orb; });
}

TSyntheticSpritePainter::EShape TSyntheticSpritePainter::shapeOf(uint32_t spriteId) const
{
    const auto shape = m_shapes.find(spriteId);
    return shape == m_shapes.end() ? EShape::Item : shape->second;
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(body.darker(260), 1));
    painter.setBrush(body);
    painter.drawPath(inCell(cell, silhouette(shape)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body.darker(170));
    painter.drawPath(inCell(cell, details(shape)));
    painter.restore();
}

} // namespace quarn::syntheticassets
