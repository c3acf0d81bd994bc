/*
 * Pairs a sidebar id with a container id under type 73, both fixed at construction.
 */
#pragma once
// Opens a container window in a given sidebar.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenContainerInSpecificSidebar : public TGameActionSimple {
public:
    // Both ids are uint8_t, so the compiler accepts them swapped: the sidebar comes first, the
    // container second.
    TGameActionOpenContainerInSpecificSidebar(uint8_t targetSidebarId, uint8_t containerId)
        : TGameActionSimple(73)
        , m_targetSidebarId(targetSidebarId)
        , m_containerId(containerId)
    {
    }
    uint8_t getTargetSidebarId() const { return m_targetSidebarId; }
    uint8_t getContainerId() const { return m_containerId; }

private:
    uint8_t m_targetSidebarId;
    uint8_t m_containerId;
};

} // namespace quarn::input
