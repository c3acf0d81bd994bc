#pragma once
// An action on the loot container of a loot category.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionLootContainer : public TGameActionSimple {
public:
    TGameActionLootContainer(int32_t type, int32_t category)
        : TGameActionSimple(type)
        , m_category(category)
    {
    }
    virtual int32_t getCategory() const { return m_category; }

private:
    int32_t m_category;
};

} // namespace quarn::input
