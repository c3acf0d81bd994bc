#pragma once
// Clears the loot container of a category.

#include "input/TGameActionLootContainer.h"

namespace quarn::input {

class TGameActionClearLootContainer : public TGameActionLootContainer {
public:
    explicit TGameActionClearLootContainer(int32_t category)
        : TGameActionLootContainer(256, category)
    {
    }
};

} // namespace quarn::input
