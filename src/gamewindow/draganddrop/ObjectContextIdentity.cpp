/*
 * Translates an object context from a game action into the identity an appearance instance is made
 * from. The context's variant decides first, and the stackable flag counts only for a context that
 * is neither liquid nor upgradeable.
 */
#include "gamewindow/draganddrop/ObjectContextIdentity.h"

#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"

namespace quarn::gamewindow {

appearances::TObjectAppearanceInstanceTypeID objectIdentityOfContext(
    const input::TObjectApperanceTypeGameActionContext& context, bool cumulativeType)
{
    appearances::TObjectAppearanceInstanceTypeID identity;
    identity.typeId = context.getTypeId();
    if (context.getVariant() == input::OBJECT_APPEARANCE_TYPE_CONTEXT_LIQUID) {
        identity.kind = appearances::TObjectInstanceDescription::KindLiquid;
        // The static_cast is unchecked: it relies on the variant naming the context's real class.
        identity.liquid = static_cast<const input::TLiquidObjectApperanceTypeGameActionContext&>(context).getLiquidType();
    } else if (context.getVariant() == input::OBJECT_APPEARANCE_TYPE_CONTEXT_UPGRADEABLE) {
        identity.kind = appearances::TObjectInstanceDescription::KindUpgradeable;
        identity.tier = static_cast<const input::TUpgradeableObjectApperanceTypeGameActionContext&>(context).getTier();
    } else if (cumulativeType) {
        identity.kind = appearances::TObjectInstanceDescription::KindCumulative;
        // The piece count is fixed at 1, not taken from the context, so a dragged pile of 50 is
        // pictured as a single piece.
        identity.count = 1;
    }
    return identity;
}

} // namespace quarn::gamewindow
