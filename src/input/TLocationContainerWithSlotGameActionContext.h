#pragma once
// An object in a slot of an open container; slot 254 names the container's parent. The two
// flag bytes are set by the container panel and tell the object provider about quick loot.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationContainerWithSlotGameActionContext : public IGameActionContext {
public:
    // The slot number that names the parent container (used by "move up").
    static constexpr int32_t parentContainerSlot = 254;

    TLocationContainerWithSlotGameActionContext(
        uint8_t containerId, int32_t slot, uint8_t firstFlag, uint8_t secondFlag)
        : m_containerId(containerId)
        , m_slot(slot)
        , m_firstFlag(firstFlag)
        , m_secondFlag(secondFlag)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT; }
    uint8_t getContainerId() const { return m_containerId; }
    int32_t getSlot() const { return m_slot; }
    // Set when the container is a loot container the options may accept.
    uint8_t getFirstFlag() const { return m_firstFlag; }
    // Set when corpses in this container may be quick-looted.
    uint8_t getSecondFlag() const { return m_secondFlag; }

private:
    uint8_t m_containerId;
    int32_t m_slot;
    uint8_t m_firstFlag;
    uint8_t m_secondFlag;
};

} // namespace quarn::input
