/*
 * Adds a tier to the plain object type context and reports the upgradeable variant, by which a
 * reader holding the base type can tell that a tier is there. The type id itself stays in the base
 * class.
 */
#pragma once
// An upgradeable object type, with the object's upgrade tier.

#include "input/TObjectApperanceTypeGameActionContext.h"

namespace quarn::input {

class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext {
public:
    TUpgradeableObjectApperanceTypeGameActionContext(uint16_t typeId, uint8_t tier)
        : TObjectApperanceTypeGameActionContext(typeId)
        , m_tier(tier)
    {
    }
    int32_t getVariant() const override { return OBJECT_APPEARANCE_TYPE_CONTEXT_UPGRADEABLE; }
    virtual uint8_t getTier() const { return m_tier; }

private:
    uint8_t m_tier;
};

} // namespace quarn::input
