/*
 * Flattens an appearance into a plain value record, so that callers can read its id, colours and
 * add-ons without knowing the appearance classes.
 */
#include "gamewindow/prey/PreyMonsterOutfit.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"

namespace quarn::gamewindow {

TPreyMonsterOutfit preyMonsterOutfitOf(const appearances::TAppearanceInstance* appearance)
{
    TPreyMonsterOutfit outfit;
    // The early return keeps the id at 0, so callers may pass the pointer of a monster without an
    // appearance.
    if (!appearance)
        return outfit;
    outfit.outfitId = appearance->getAppearanceType().id;
    if (const auto* tinted = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(appearance)) {
        // The configuration's colour values are turned into displayable colours by getOutfitColor
        // one by one; the add-on flags are taken as they are.
        const appearances::TOutfitConfiguration configuration = tinted->getOutfitConfiguration();
        outfit.headColor = appearances::getOutfitColor(configuration.headColor);
        outfit.torsoColor = appearances::getOutfitColor(configuration.torsoColor);
        outfit.legsColor = appearances::getOutfitColor(configuration.legsColor);
        outfit.detailColor = appearances::getOutfitColor(configuration.detailColor);
        outfit.firstAddOn = configuration.firstAddOn;
        outfit.secondAddOn = configuration.secondAddOn;
    }
    return outfit;
}

} // namespace quarn::gamewindow
