#pragma once
// Equips an object of a type from wherever the player has one; smart mode allows the
// object's alternative type as well.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionTryToEquip : public TGameActionSimple {
public:
    TGameActionTryToEquip(
        int32_t type, const appearances::TObjectAppearanceInstanceTypeID& objectTypeId, bool smartMode)
        : TGameActionSimple(type)
        , m_objectTypeId(objectTypeId)
        , m_smartMode(smartMode)
    {
    }
    const appearances::TObjectAppearanceInstanceTypeID& getObjectTypeId() const { return m_objectTypeId; }
    bool getSmartMode() const { return m_smartMode; }

private:
    appearances::TObjectAppearanceInstanceTypeID m_objectTypeId;
    bool m_smartMode;
};

} // namespace quarn::input
