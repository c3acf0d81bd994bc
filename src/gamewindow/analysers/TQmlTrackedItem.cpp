/*
 * Holds the changing state of one tracked item and announces a value or count only when it really
 * differs. The texts for value and count are formatted on each read, so they share the signal of
 * the number behind them. The drops are not compared but rebuilt as a whole on each call.
 */
#include "gamewindow/analysers/TQmlTrackedItem.h"

#include "cyclopedia/TItemTrackingStorage.h"
#include "gamewindow/analysers/TQmlDroppedLoot.h"
#include "shared/TextFormatters.h"

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

TQmlTrackedItem::TQmlTrackedItem(uint16_t typeId, QString itemName, int dropCount, int trackingStartSeconds)
    : m_typeId(typeId)
    , m_itemName(std::move(itemName))
    , m_dropCount(dropCount)
    , m_trackingStartTime(::shared::formatDateTime(static_cast<uint>(trackingStartSeconds), true))
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    // The drops are created without a parent, so nothing else would delete them.
    qDeleteAll(m_lootDrops);
}

QString TQmlTrackedItem::itemValueString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_itemValue);
}

QString TQmlTrackedItem::dropCountString() const
{
    // A negative count is shown as 0; cast directly, -1 would become 4294967295.
    return ::shared::getAbbreviatedUIntStrings(static_cast<uint32_t>(std::max(m_dropCount, 0)));
}

void TQmlTrackedItem::setItemValue(int64_t value)
{
    if (value == m_itemValue)
        return;
    m_itemValue = value;
    emit itemValueChanged();
}

void TQmlTrackedItem::setDropCount(int count)
{
    if (count == m_dropCount)
        return;
    m_dropCount = count;
    emit dropCountChanged();
}

void TQmlTrackedItem::setLootDrops(const std::vector<cyclopedia::TDroppedLoot>& drops)
{
    // Emptied before the new drops are added, so the getter returns only new objects once the
    // signal is emitted.
    const QList<QObject*> old = std::exchange(m_lootDrops, {});
    for (const cyclopedia::TDroppedLoot& drop : drops)
        m_lootDrops << new TQmlDroppedLoot(drop);
    emit lootDropsChanged();
    qDeleteAll(old);
}

} // namespace quarn::gamewindow
