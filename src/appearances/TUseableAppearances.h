#pragma once
// The object types that are used with something (the multi-use flag): using one asks
// for a target first. Shared by pointer; every load of the appearances asset refills it.

#include <cstdint>
#include <unordered_set>

namespace quarn::appearances {

class TUseableAppearances {
public:
    bool isUseable(uint16_t objectTypeId) const { return m_objectTypeIds.count(objectTypeId) != 0; }
    void assign(std::unordered_set<uint16_t> objectTypeIds) { m_objectTypeIds = std::move(objectTypeIds); }
    size_t size() const { return m_objectTypeIds.size(); }

private:
    std::unordered_set<uint16_t> m_objectTypeIds;
};

} // namespace quarn::appearances
