#pragma once
// The object an action acts on, as an object type; the liquid and upgradeable variants
// add the liquid or the upgrade tier of the object.

#include "input/IGameActionContext.h"

namespace quarn::input {

enum EObjectApperanceTypeContextVariant : int32_t {
    OBJECT_APPEARANCE_TYPE_CONTEXT_PLAIN = 0,
    OBJECT_APPEARANCE_TYPE_CONTEXT_LIQUID = 1,
    OBJECT_APPEARANCE_TYPE_CONTEXT_UPGRADEABLE = 2,
};

class TObjectApperanceTypeGameActionContext : public IGameActionContext {
public:
    explicit TObjectApperanceTypeGameActionContext(uint16_t typeId)
        : m_typeId(typeId)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE; }
    virtual uint16_t getTypeId() const { return m_typeId; }
    virtual int32_t getVariant() const { return OBJECT_APPEARANCE_TYPE_CONTEXT_PLAIN; }

private:
    uint16_t m_typeId;
};

} // namespace quarn::input
