#pragma once
// Retrieves objects of a type from the supply stash.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashRetrieve : public TGameActionSimple {
public:
    TGameActionStashRetrieve(uint16_t objectTypeId, uint32_t count)
        : TGameActionSimple(272)
        , m_objectTypeId(objectTypeId)
        , m_count(count)
    {
    }
    uint16_t getObjectTypeId() const { return m_objectTypeId; }
    uint32_t getCount() const { return m_count; }

private:
    uint16_t m_objectTypeId;
    uint32_t m_count;
};

} // namespace quarn::input
