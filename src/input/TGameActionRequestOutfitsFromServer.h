#pragma once
// Asks the server for the outfits to choose from: request kind 0 the player's outfit,
// 1 try on an outfit or mount, 2 a hireling's outfit, 3 try on a hireling outfit.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestOutfitsFromServer : public TGameActionSimple {
public:
    TGameActionRequestOutfitsFromServer(int32_t requestKind, uint16_t lookType, uint32_t hirelingCreatureId)
        : TGameActionSimple(102)
        , m_requestKind(requestKind)
        , m_lookType(lookType)
        , m_hirelingCreatureId(hirelingCreatureId)
    {
    }
    int32_t getRequestKind() const { return m_requestKind; }
    uint16_t getLookType() const { return m_lookType; }
    uint32_t getHirelingCreatureId() const { return m_hirelingCreatureId; }

private:
    int32_t m_requestKind;
    uint16_t m_lookType;
    uint32_t m_hirelingCreatureId;
};

} // namespace quarn::input
