/*
 * Picks one outfit value of a character list entry by field number: 0 gives the outfit, 1 to 4 the
 * head, torso, legs and detail colours after a table lookup, 5 and 6 the addons.
 */
#include "gamewindow/social/AccountCharacterOutfitData.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

QVariant accountCharacterOutfitData(const friends::TAccountCharacterListEntry& entry, int field)
{
    switch (field) {
    case 0:
        return entry.outfitID;
    case 1:
        return appearances::getOutfitColor(entry.headColor);
    case 2:
        return appearances::getOutfitColor(entry.torsoColor);
    case 3:
        return appearances::getOutfitColor(entry.legsColor);
    case 4:
        return appearances::getOutfitColor(entry.detailColor);
    case 5:
        return entry.addon1;
    case 6:
        return entry.addon2;
    default:
        // Other numbers, negative ones included, give an invalid QVariant.
        return {};
    }
}

} // namespace quarn::gamewindow
