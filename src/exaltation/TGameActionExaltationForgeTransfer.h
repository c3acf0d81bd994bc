#pragma once
// The player's transfer of one object's tier onto another object at the forge.

#include "input/TGameActionSimple.h"

#include <cstdint>

namespace quarn::input {

class TGameActionExaltationForgeTransfer : public TGameActionSimple {
public:
    TGameActionExaltationForgeTransfer(uint16_t sourceTypeId, uint8_t sourceTier, uint16_t targetTypeId)
        : TGameActionSimple(294)
        , m_sourceTypeId(sourceTypeId)
        , m_sourceTier(sourceTier)
        , m_targetTypeId(targetTypeId)
    {
    }
    uint16_t getSourceTypeId() const { return m_sourceTypeId; }
    uint8_t getSourceTier() const { return m_sourceTier; }
    uint16_t getTargetTypeId() const { return m_targetTypeId; }

private:
    uint16_t m_sourceTypeId;
    uint8_t m_sourceTier;
    uint16_t m_targetTypeId;
};

} // namespace quarn::input
