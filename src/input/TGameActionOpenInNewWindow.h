#pragma once
// Opens a container in a new window.

#include "input/TGameActionOpen.h"

namespace quarn::input {

class TGameActionOpenInNewWindow : public TGameActionOpen {
public:
    TGameActionOpenInNewWindow(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionOpen(locationContext, objectContext)
    {
    }
    int32_t getType() const override { return 27; }
};

} // namespace quarn::input
