/*
 * Adds no state to the use action it derives from; it only sets the type to 26, which
 * TGameActionOpenInNewWindow overrides again.
 */
#pragma once
// Opens a container.

#include "input/TGameActionUse.h"

namespace quarn::input {

class TGameActionOpen : public TGameActionUse {
public:
    TGameActionOpen(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionUse(locationContext, objectContext)
    {
    }
    int32_t getType() const override { return 26; }
};

} // namespace quarn::input
