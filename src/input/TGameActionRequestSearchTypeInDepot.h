/*
 * Holds an object type id and an optional tier under type 32.
 */
#pragma once
// Searches an object type in the depot.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestSearchTypeInDepot : public TGameActionSimple {
public:
    // The flag keeps tier 0 apart from no tier: true with 0 against false with 0. The tier is
    // stored either way, so check getHasTier first.
    TGameActionRequestSearchTypeInDepot(uint16_t typeId, bool hasTier, uint8_t tier)
        : TGameActionSimple(32)
        , m_typeId(typeId)
        , m_hasTier(hasTier)
        , m_tier(tier)
    {
    }
    uint16_t getTypeId() const { return m_typeId; }
    bool getHasTier() const { return m_hasTier; }
    uint8_t getTier() const { return m_tier; }

private:
    uint16_t m_typeId;
    bool m_hasTier;
    uint8_t m_tier;
};

} // namespace quarn::input
