/*
 * Carries the inputs of one fusion, fixed at construction, under the action type 293 that is
 * handed to the base class.
 */
#pragma once
// The player's fusion of two objects of one fusion group at the forge.

#include "input/TGameActionSimple.h"

#include <cstdint>

namespace quarn::input {

class TGameActionExaltationForgeFusion : public TGameActionSimple {
public:
    // Both type ids are 16-bit numbers and both options are bools, so swapped arguments compile
    // without an error; keep to this order.
    TGameActionExaltationForgeFusion(uint16_t objectTypeId, uint8_t upgradeTier, uint16_t resourceTypeId,
        bool successChanceIncreased, bool tierLossImproved)
        : TGameActionSimple(293)
        , m_objectTypeId(objectTypeId)
        , m_upgradeTier(upgradeTier)
        , m_resourceTypeId(resourceTypeId)
        , m_successChanceIncreased(successChanceIncreased)
        , m_tierLossImproved(tierLossImproved)
    {
    }
    uint16_t getObjectTypeId() const { return m_objectTypeId; }
    uint8_t getUpgradeTier() const { return m_upgradeTier; }
    uint16_t getResourceTypeId() const { return m_resourceTypeId; }
    bool isSuccessChanceIncreased() const { return m_successChanceIncreased; }
    bool isTierLossImproved() const { return m_tierLossImproved; }

private:
    uint16_t m_objectTypeId;
    uint8_t m_upgradeTier;
    uint16_t m_resourceTypeId;
    // The two options are independent of each other: neither, one or both may be set.
    bool m_successChanceIncreased;
    bool m_tierLossImproved;
};

} // namespace quarn::input
