#pragma once
// Puts an object type on the quick-loot list (259) or takes it off (260).

#include "input/TGameActionSimple.h"

#include <memory>

namespace quarn::input {

class TGameActionToggleBlackWhitelistStatus : public TGameActionSimple {
public:
    TGameActionToggleBlackWhitelistStatus(int32_t type, uint16_t typeId)
        : TGameActionSimple(type)
        , m_typeId(typeId)
    {
    }
    uint16_t getTypeId() const { return m_typeId; }

private:
    uint16_t m_typeId;
};

inline std::shared_ptr<TGameActionToggleBlackWhitelistStatus> makeToggleBlackWhitelistStatusGameAction(
    int32_t type, uint16_t typeId)
{
    return std::make_shared<TGameActionToggleBlackWhitelistStatus>(type, typeId);
}

} // namespace quarn::input
