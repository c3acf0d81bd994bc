/*
 * Carries a complete outfit choice for a hireling under code 104. Values are stored unchecked and
 * have no setters, so a different choice needs a new action.
 */
#pragma once
// Sets a hireling's outfit.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSetHirelingOutfit : public TGameActionSimple {
public:
    // The four bytes run head, torso, legs, detail, and a mix-up would compile. Add-ons are two
    // separate flags here, unlike the single number in TGameActionSetPlayerOutfit: its value 2
    // corresponds to false, true.
    TGameActionSetHirelingOutfit(uint16_t outfitId, uint8_t head, uint8_t torso, uint8_t legs, uint8_t detail,
        bool firstAddOn, bool secondAddOn, int32_t hirelingValue)
        : TGameActionSimple(104)
        , m_outfitId(outfitId)
        , m_head(head)
        , m_torso(torso)
        , m_legs(legs)
        , m_detail(detail)
        , m_firstAddOn(firstAddOn)
        , m_secondAddOn(secondAddOn)
        , m_hirelingValue(hirelingValue)
    {
    }
    uint16_t getOutfitId() const { return m_outfitId; }
    uint8_t getHead() const { return m_head; }
    uint8_t getTorso() const { return m_torso; }
    uint8_t getLegs() const { return m_legs; }
    uint8_t getDetail() const { return m_detail; }
    bool getFirstAddOn() const { return m_firstAddOn; }
    bool getSecondAddOn() const { return m_secondAddOn; }
    int32_t getHirelingValue() const { return m_hirelingValue; }

private:
    uint16_t m_outfitId;
    uint8_t m_head;
    uint8_t m_torso;
    uint8_t m_legs;
    uint8_t m_detail;
    bool m_firstAddOn;
    bool m_secondAddOn;
    int32_t m_hirelingValue;
};

} // namespace quarn::input
