#pragma once
// The object an object-type context stands for, as the factory makes it back: its liquid, its tier
// or, for a stackable type, a single piece.

#include "appearances/TObjectAppearanceInstanceTypeID.h"

namespace quarn::input {
class TObjectApperanceTypeGameActionContext;
}

namespace quarn::gamewindow {

appearances::TObjectAppearanceInstanceTypeID objectIdentityOfContext(
    const input::TObjectApperanceTypeGameActionContext& context, bool cumulativeType);

} // namespace quarn::gamewindow
