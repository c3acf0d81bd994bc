/*
 * Maps a field number to one value of a character entry, so that list models whose roles run in
 * this same order can share one switch by subtracting their first role.
 */
#include "gamewindow/social/AccountCharacterRoleData.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

QVariant accountCharacterRoleData(const friends::TAccountCharacterListEntry& entry, int field)
{
    switch (field) {
    case 0:
        return entry.world;
    case 1:
        return entry.vocation;
    case 2:
        return entry.level;
    case 3:
        return entry.outfitID;
    case 4:
        // The four colours pass through getOutfitColor, so a caller receives its result and not
        // the value stored in the entry.
        return appearances::getOutfitColor(entry.headColor);
    case 5:
        return appearances::getOutfitColor(entry.torsoColor);
    case 6:
        return appearances::getOutfitColor(entry.legsColor);
    case 7:
        return appearances::getOutfitColor(entry.detailColor);
    case 8:
        return entry.addon1;
    case 9:
        return entry.addon2;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
