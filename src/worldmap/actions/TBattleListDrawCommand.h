#pragma once
// One row of the battle list: what the row shows of a creature (name, bars, frames, state
// images, outfit, distance) and the keys the battle lists filter and sort by.

#include "creatures/TCreatureStateFlags.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TOutfitAppearanceInstance;
}

namespace quarn::creatures {

struct TBattleListDrawCommand {
    uint32_t creatureId = 0;
    QString name;
    float healthFraction = 0.0F;
    QColor healthColour;
    float manaFraction = 0.0F;
    // Shared between copies: the rows of one frame start from those of the frame before.
    QVector<QColor> frameColours;
    QStringList frameColourNames;
    TCreatureStateFlags stateFlags;
    QStringList stateImages;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> outfit;
    // The tutorial's marker on the row, 0 for none.
    int32_t extra = 0;
    uint32_t sequenceNumber = 0;
    // Along the larger axis, floors ignored.
    int32_t distance = 0;
    bool isHighlighted = false;
    bool isPartyPlayer = false;
    bool statusFlag = false;
    bool isOnMap = false;
    uint8_t vocation = 0;
    bool isFiendish = false;

    // Every field equal; outfits are the same when they are the same instance.
    bool operator==(const TBattleListDrawCommand& other) const;
    bool operator!=(const TBattleListDrawCommand& other) const { return !(*this == other); }
};

// One row per creature: list models keep and merge the rows by this.
inline uint32_t rowIdentifier(const TBattleListDrawCommand& row)
{
    return row.creatureId;
}

} // namespace quarn::creatures
