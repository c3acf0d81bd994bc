#pragma once
// Sets what happens to the slot's prey when its time runs out.

#include "prey/TGameActionPreySystem.h"

namespace quarn::input {

class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem {
public:
    TGameActionChangeAutoPreyExtendType(prey::TPreyId preyId, prey::EPreyAutomaticExtendType extendType)
        : TGameActionPreySystem(207, preyId)
        , m_extendType(extendType)
    {
    }
    prey::EPreyAutomaticExtendType getExtendType() const { return m_extendType; }

private:
    prey::EPreyAutomaticExtendType m_extendType;
};

} // namespace quarn::input
