/*
 * Carries the picked map area through the input router, moved into the action under its own action
 * type.
 */
#include "cyclopedia/TGameActionCyclopediaMapSelectionItem.h"

namespace quarn::input {

TGameActionCyclopediaMapSelectionItem::TGameActionCyclopediaMapSelectionItem(
    worldmap::TGenericWorldMapAreaData areaData)
    : TGameActionSimple(actionType)
    , m_areaData(std::move(areaData))
{
}

} // namespace quarn::input
