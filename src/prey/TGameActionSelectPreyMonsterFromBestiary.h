#pragma once
// Chooses a race of the slot's bestiary selection.

#include "prey/TGameActionPreySystem.h"

namespace quarn::input {

class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem {
public:
    TGameActionSelectPreyMonsterFromBestiary(prey::TPreyId preyId, int32_t raceId)
        : TGameActionPreySystem(209, preyId)
        , m_raceId(raceId)
    {
    }
    int32_t getRaceId() const { return m_raceId; }

private:
    int32_t m_raceId;
};

} // namespace quarn::input
