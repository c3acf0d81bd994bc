/*
 * Copies a monster loot entry into the fixed values of one grid slot and words its drop count; the
 * image sources stay empty until the setters fill them.
 */
#include "gamewindow/cyclopedia/TQmlLoot.h"

#include "cyclopedia/TMonsterRaceStorage.h"

namespace quarn::gamewindow {

TQmlLoot::TQmlLoot(const cyclopedia::TMonsterLootItem& item)
    : m_objectTypeId(item.objectTypeID)
    , m_liquidType(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(item.appearanceInstance))
    , m_hookDirection(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(item.appearanceInstance))
    , m_isEmpty(false)
    , m_isSpecialEventOnly(item.isSpecialEventOnly)
    , m_name(item.name)
    , m_dropCountKind(item.dropCountKind)
{
}

QString TQmlLoot::dropCountString() const
{
    // A filler slot keeps kind 0, so it gets the unknown text.
    if (m_dropCountKind == 1)
        return qtTrId("monsters_dropcount_one");
    if (m_dropCountKind == 2)
        return qtTrId("monsters_dropcount_several");
    return qtTrId("monsters_unknown_data");
}

} // namespace quarn::gamewindow
