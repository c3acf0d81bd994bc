/*
 * Inherits both contexts and their getters from TGameActionUse and replaces just the code, 20
 * where the base returns 3.
 */
#pragma once
// Wraps an object.

#include "input/TGameActionUse.h"

namespace quarn::input {

class TGameActionWrap : public TGameActionUse {
public:
    TGameActionWrap(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionUse(locationContext, objectContext)
    {
    }
    int32_t getType() const override { return 20; }
};

} // namespace quarn::input
