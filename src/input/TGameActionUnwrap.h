/*
 * Reuses the location and object contexts that TGameActionUse holds and differs from a plain use
 * in its code, 21 instead of 3.
 */
#pragma once
// Unwraps an object.

#include "input/TGameActionUse.h"

namespace quarn::input {

class TGameActionUnwrap : public TGameActionUse {
public:
    TGameActionUnwrap(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionUse(locationContext, objectContext)
    {
    }
    int32_t getType() const override { return 21; }
};

} // namespace quarn::input
