#pragma once
// A thing picked on the cyclopedia map (a passage, a house marker or a sub-area): the map tab offers it
// among a click's candidates and selects it when the action comes back through the router.

#include "cyclopedia/TGenericWorldMapAreaData.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionCyclopediaMapSelectionItem : public TGameActionSimple {
public:
    static constexpr int32_t actionType = 279;

    explicit TGameActionCyclopediaMapSelectionItem(worldmap::TGenericWorldMapAreaData areaData);
    const worldmap::TGenericWorldMapAreaData& getAreaData() const { return m_areaData; }

private:
    worldmap::TGenericWorldMapAreaData m_areaData;
};

} // namespace quarn::input
