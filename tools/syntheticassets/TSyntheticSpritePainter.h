#pragma once
// Draws the sprites of the synthetic set as simple pictures of what they are, so a screenshot of the test world can
// be read: ground, a brick wall, a disc for a coin, a bag, a creature with head and body, a spark for an effect. Each
// picture is drawn in its sprite's own colour, which covers the middle of its cell, so the sprite id can still be read
// from the colour as on the flat sheets.

#include <QRect>
#include <QRgb>

#include <cstdint>
#include <map>

class QPainter;

namespace quarn::syntheticassets {

class TSyntheticSpritePainter {
public:
    enum class EShape { Ground, Wall, Hook, Board, Pool, Pedestal, Bag, Torch, Coin, Ring, Sword, Axe, Striker, Letter,
        Book, Chest, Shard, Item, Creature, Spark, Arrow, Orb };

    // Learns the shape of every sprite of the synthetic appearances.
    TSyntheticSpritePainter();

    EShape shapeOf(uint32_t spriteId) const;
    // Draws the sprite's picture into its cell (transparent around the picture) in the opaque `colour`.
    void paint(QPainter& painter, uint32_t spriteId, const QRect& cell, QRgb colour) const;

private:
    std::map<uint32_t, EShape> m_shapes;
};

} // namespace quarn::syntheticassets
