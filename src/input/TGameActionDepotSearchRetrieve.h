#pragma once
// Retrieves an object type found by the depot search from the depot (source 0) or the
// inbox (source 1).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionDepotSearchRetrieve : public TGameActionSimple {
public:
    TGameActionDepotSearchRetrieve(uint16_t typeId, bool hasTier, uint8_t tier, int32_t source)
        : TGameActionSimple(274)
        , m_typeId(typeId)
        , m_hasTier(hasTier)
        , m_tier(tier)
        , m_source(source)
    {
    }
    uint16_t getTypeId() const { return m_typeId; }
    bool getHasTier() const { return m_hasTier; }
    uint8_t getTier() const { return m_tier; }
    int32_t getSource() const { return m_source; }

private:
    uint16_t m_typeId;
    bool m_hasTier;
    uint8_t m_tier;
    int32_t m_source;
};

} // namespace quarn::input
