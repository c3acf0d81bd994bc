/*
 * Carries a socket's place and its complete display settings as one fixed request under code 106.
 * Coordinate, stack position and type id tell which object is meant; the remaining values describe
 * what it shows. The colour words pass through whole, so packing and unpacking them is up to the
 * creator and the reader.
 */
#pragma once
// Stores what a show-off socket shows: the socket object on its field and the outfit and
// mount with their colour words (bytes head, torso, legs, detail) and add-ons.

#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TGameActionSetShowOffSocketConfiguration : public IGameAction {
public:
    // typeId belongs to the socket object and outfitId to what it shows; both are uint16_t and
    // adjacent, so their order matters.
    TGameActionSetShowOffSocketConfiguration(const worldmap::TWorldMapCoordinate& coordinate, uint8_t stackPosition,
        uint16_t typeId, uint16_t outfitId, uint32_t outfitColours, uint8_t addOns, uint16_t mountId,
        uint32_t mountColours, uint8_t lookDirection, bool showSocket)
        : m_coordinate(coordinate)
        , m_stackPosition(stackPosition)
        , m_typeId(typeId)
        , m_outfitId(outfitId)
        , m_outfitColours(outfitColours)
        , m_addOns(addOns)
        , m_mountId(mountId)
        , m_mountColours(mountColours)
        , m_lookDirection(lookDirection)
        , m_showSocket(showSocket)
    {
    }
    int32_t getType() const override { return 106; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    uint8_t getStackPosition() const { return m_stackPosition; }
    uint16_t getTypeId() const { return m_typeId; }
    uint16_t getOutfitId() const { return m_outfitId; }
    uint32_t getOutfitColours() const { return m_outfitColours; }
    uint8_t getAddOns() const { return m_addOns; }
    uint16_t getMountId() const { return m_mountId; }
    uint32_t getMountColours() const { return m_mountColours; }
    uint8_t getLookDirection() const { return m_lookDirection; }
    bool getShowSocket() const { return m_showSocket; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
    uint8_t m_stackPosition;
    uint16_t m_typeId;
    uint16_t m_outfitId;
    // Four colour bytes in one word, where TGameActionSetPlayerOutfit keeps four separate fields;
    // the creator and the reader must agree on the byte order.
    uint32_t m_outfitColours;
    uint8_t m_addOns;
    uint16_t m_mountId;
    uint32_t m_mountColours;
    uint8_t m_lookDirection;
    bool m_showSocket;
};

} // namespace quarn::input
