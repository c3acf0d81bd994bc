#pragma once
// Opens the loot container of a category.

#include "input/TGameActionLootContainer.h"

namespace quarn::input {

class TGameActionOpenLootContainer : public TGameActionLootContainer {
public:
    explicit TGameActionOpenLootContainer(int32_t category)
        : TGameActionLootContainer(257, category)
    {
    }
};

} // namespace quarn::input
