#pragma once
// A prey request for one slot: 204 list reroll, 206 bonus reroll, 208 open the bestiary selection; the
// subclasses carry what the other requests choose.

#include "input/TGameActionSimple.h"
#include "prey/PreyRecords.h"

namespace quarn::input {

class TGameActionPreySystem : public TGameActionSimple {
public:
    TGameActionPreySystem(int32_t type, prey::TPreyId preyId)
        : TGameActionSimple(type)
        , m_preyId(preyId)
    {
    }
    prey::TPreyId getPreyId() const { return m_preyId; }

private:
    prey::TPreyId m_preyId;
};

} // namespace quarn::input
