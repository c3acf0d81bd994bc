/*
 * Carries outfit, mount and summon skin together as one fixed snapshot under code 103. No argument
 * has a default, so the creator must supply each part, even those the player left alone.
 */
#pragma once
// Sets the own outfit and mount; add-ons: 0 none, 1 first only, 2 second only, 3 both.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionSetPlayerOutfit : public IGameAction {
public:
    // Outfit and mount each take an id followed by head, torso, legs and detail bytes, but addOns
    // sits between the outfit's detail and the mount id. Integer types convert into each other
    // implicitly, so the compiler does not catch a shifted argument.
    TGameActionSetPlayerOutfit(uint16_t outfitId, uint8_t head, uint8_t torso, uint8_t legs, uint8_t detail,
        uint8_t addOns, uint16_t mountId, uint8_t mountHead, uint8_t mountTorso, uint8_t mountLegs, uint8_t mountDetail,
        uint16_t summonSkinId, bool randomMount)
        : m_outfitId(outfitId)
        , m_head(head)
        , m_torso(torso)
        , m_legs(legs)
        , m_detail(detail)
        , m_addOns(addOns)
        , m_mountId(mountId)
        , m_mountHead(mountHead)
        , m_mountTorso(mountTorso)
        , m_mountLegs(mountLegs)
        , m_mountDetail(mountDetail)
        , m_summonSkinId(summonSkinId)
        , m_randomMount(randomMount)
    {
    }
    int32_t getType() const override { return 103; }
    uint16_t getOutfitId() const { return m_outfitId; }
    uint8_t getHead() const { return m_head; }
    uint8_t getTorso() const { return m_torso; }
    uint8_t getLegs() const { return m_legs; }
    uint8_t getDetail() const { return m_detail; }
    uint8_t getAddOns() const { return m_addOns; }
    uint16_t getMountId() const { return m_mountId; }
    uint8_t getMountHead() const { return m_mountHead; }
    uint8_t getMountTorso() const { return m_mountTorso; }
    uint8_t getMountLegs() const { return m_mountLegs; }
    uint8_t getMountDetail() const { return m_mountDetail; }
    uint16_t getSummonSkinId() const { return m_summonSkinId; }
    bool getRandomMount() const { return m_randomMount; }

private:
    uint16_t m_outfitId;
    uint8_t m_head;
    uint8_t m_torso;
    uint8_t m_legs;
    uint8_t m_detail;
    // The values combine like bits: first is 1, second is 2, and both give 1 + 2 = 3. Nothing here
    // rejects larger numbers.
    uint8_t m_addOns;
    uint16_t m_mountId;
    uint8_t m_mountHead;
    uint8_t m_mountTorso;
    uint8_t m_mountLegs;
    uint8_t m_mountDetail;
    uint16_t m_summonSkinId;
    bool m_randomMount;
};

} // namespace quarn::input
