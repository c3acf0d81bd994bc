#pragma once
// An object type that holds a liquid, with the liquid it holds.

#include "input/TObjectApperanceTypeGameActionContext.h"

namespace quarn::input {

class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext {
public:
    TLiquidObjectApperanceTypeGameActionContext(uint16_t typeId, uint8_t liquidType)
        : TObjectApperanceTypeGameActionContext(typeId)
        , m_liquidType(liquidType)
    {
    }
    int32_t getVariant() const override { return OBJECT_APPEARANCE_TYPE_CONTEXT_LIQUID; }
    virtual uint8_t getLiquidType() const { return m_liquidType; }

private:
    uint8_t m_liquidType;
};

} // namespace quarn::input
