#pragma once
// Opens the cyclopedia on a tab: 0 item information (on an object type), 1 bestiary,
// 2 character information, 3 charms, 4 map (optionally on a coordinate).

#include "input/TGameActionSimple.h"
#include "shared/TWorldMapCoordinate.h"

#include <optional>

namespace quarn::input {

class TGameActionOpenCyclopedia : public TGameActionSimple {
public:
    explicit TGameActionOpenCyclopedia(int32_t tab, uint16_t objectTypeId = 0,
        const std::optional<worldmap::TWorldMapCoordinate>& coordinate = std::nullopt)
        : TGameActionSimple(246)
        , m_tab(tab)
        , m_objectTypeId(objectTypeId)
        , m_coordinate(coordinate)
    {
    }
    int32_t getTab() const { return m_tab; }
    uint16_t getObjectTypeId() const { return m_objectTypeId; }
    const std::optional<worldmap::TWorldMapCoordinate>& getCoordinate() const { return m_coordinate; }

private:
    int32_t m_tab;
    uint16_t m_objectTypeId;
    std::optional<worldmap::TWorldMapCoordinate> m_coordinate;
};

} // namespace quarn::input
