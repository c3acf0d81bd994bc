#pragma once
// Shows an object type in the market (the tier of an upgradeable object, else 0).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionMarketBrowse : public TGameActionSimple {
public:
    TGameActionMarketBrowse(uint16_t typeId, uint8_t tier)
        : TGameActionSimple(275)
        , m_typeId(typeId)
        , m_tier(tier)
    {
    }
    uint16_t getTypeId() const { return m_typeId; }
    uint8_t getTier() const { return m_tier; }

private:
    uint16_t m_typeId;
    uint8_t m_tier;
};

} // namespace quarn::input
