/*
 * Compares two rows by every field, so that a caller can tell whether a row changed. Floats must
 * match exactly, and a field added to the struct has to be added here too, or rows that differ
 * only in it would count as equal.
 */
#include "worldmap/actions/TBattleListDrawCommand.h"

namespace quarn::creatures {

bool TBattleListDrawCommand::operator==(const TBattleListDrawCommand& other) const
{
    return creatureId == other.creatureId && name == other.name && healthFraction == other.healthFraction
        && healthColour == other.healthColour && manaFraction == other.manaFraction
        && frameColours == other.frameColours && frameColourNames == other.frameColourNames
        && stateFlags == other.stateFlags && stateImages == other.stateImages && outfit == other.outfit
        && extra == other.extra && sequenceNumber == other.sequenceNumber && distance == other.distance
        && isHighlighted == other.isHighlighted && isPartyPlayer == other.isPartyPlayer
        && statusFlag == other.statusFlag && isOnMap == other.isOnMap && vocation == other.vocation
        && isFiendish == other.isFiendish;
}

} // namespace quarn::creatures
