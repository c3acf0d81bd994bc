#pragma once
// Draws the sprites of the synthetic set as simple pictures of what they are, so a screenshot of the test world can
// be read: ground, a brick wall, a coin and piles of coins for a stack, a bag, a spark for an effect, and
// each outfit as a creature of its own kind. An object's, effect's or missile's picture is drawn in its sprite's own
// colour, which covers the middle of its cell, so the sprite id can still be read from the colour as on the flat
// sheets; a stack's piles take the colour of its single object's sprite (`colourSpriteOf`). Coins are the exception:
// they show their metal, so that gold reads as gold in a bag as on the ground. A creature keeps its
// outfit's colours in every direction and animation phase, so the player can tell creatures apart and follow one while
// it walks; a colourable outfit's second layer is the mask that says which part takes which of the four outfit colours.

#include <QRect>
#include <QRgb>

#include <cstdint>
#include <map>

class QPainter;

namespace quarn::syntheticassets {

class TSyntheticSpritePainter {
public:
    enum class EShape { Ground, Wall, Hook, Board, Pool, Pedestal, Bag, Torch, Coin, Ring, Sword, Axe, Striker, Letter,
        Book, Chest, Shard, Item, Creature, Spark, Arrow, Orb, Idol, Flask };

    // Learns the shape of every sprite of the synthetic appearances.
    TSyntheticSpritePainter();

    EShape shapeOf(uint32_t spriteId) const;
    // The sprite whose colour the picture is drawn in: a stack's pictures for more objects are piles of the one
    // object in its colour, so that a pile reads as more of the same coin; any other sprite is drawn in its own.
    uint32_t colourSpriteOf(uint32_t spriteId) const;
    // Draws the sprite's picture into its cell (transparent around the picture) in the opaque `colour`.
    void paint(QPainter& painter, uint32_t spriteId, const QRect& cell, QRgb colour) const;
    // The pixels of a 64-pixel outfit cell that the outfit's figure covers facing `direction` (0 north to 3 west), with
    // every add-on and walking step: the bounding box its appearance declares. Empty for an outfit without a figure.
    static QRect figureBounds(uint32_t outfitId, uint32_t direction);

private:
    // Where a creature's sprite stands in its outfit: its outfit, pattern cell, layer and walking step (0 standing,
    // then 1 and 2).
    struct TCreaturePose {
        uint32_t outfitId = 0;
        uint32_t direction = 0;
        uint32_t addOn = 0;
        bool colourable = false;
        bool mask = false;
        uint32_t step = 0;
    };

    // A sprite of a stack's count patterns: the stack's object, its first sprite (one object) and the pattern's
    // place, 0 for one.
    struct TPile {
        uint32_t objectId = 0;
        uint32_t firstSpriteId = 0;
        uint32_t index = 0;
    };

    void paintCreature(QPainter& painter, const TCreaturePose& pose, const QRect& cell) const;

    std::map<uint32_t, EShape> m_shapes;
    std::map<uint32_t, TCreaturePose> m_poses;
    std::map<uint32_t, TPile> m_piles;
};

} // namespace quarn::syntheticassets
