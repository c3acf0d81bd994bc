#pragma once
// Retrieves objects of a type from the supply stash, as the stash (source 0) or the depot
// search (source 1) offered them.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashRetrieve : public TGameActionSimple {
public:
    TGameActionStashRetrieve(uint16_t objectTypeId, uint32_t count, int32_t source = 0)
        : TGameActionSimple(272)
        , m_objectTypeId(objectTypeId)
        , m_count(count)
        , m_source(source)
    {
    }
    uint16_t getObjectTypeId() const { return m_objectTypeId; }
    uint32_t getCount() const { return m_count; }
    void setCount(uint32_t count) { m_count = count; }
    int32_t getSource() const { return m_source; }

private:
    uint16_t m_objectTypeId;
    uint32_t m_count;
    int32_t m_source;
};

} // namespace quarn::input
