/*
 * Decides which imbued objects are visible by testing the remaining time of each shown slot
 * against the player's chosen groups. It owns its source model and reads the times through that
 * model's roles, so it judges the same values QML displays. Row changes are filtered again
 * dynamically, while a change of the options needs a call to `onOptionsChanged`.
 */
#include "gamewindow/analysers/TImbuedObjectsSortFilterProxyModel.h"

#include "config/TSidebarOptions.h"

#include <algorithm>

namespace quarn::gamewindow {

TImbuedObjectsSortFilterProxyModel::TImbuedObjectsSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // The source model gives no value for the display role, which Qt sorts by unless told
    // otherwise, so the rows compare equal and the stable sort keeps their source order.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_model);
}

TImbuedObjectsSortFilterProxyModel::~TImbuedObjectsSortFilterProxyModel()
{
    m_model.setElements({});
    // `m_model` is a member and dies before the `QSortFilterProxyModel` base, which must not still
    // be attached to it then.
    setSourceModel(nullptr);
}

void TImbuedObjectsSortFilterProxyModel::setSidebarOptions(std::shared_ptr<config::TSidebarOptions> sidebarOptions)
{
    // Does not filter again by itself; the caller follows up with `onOptionsChanged`.
    m_sidebarOptions = std::move(sidebarOptions);
}

void TImbuedObjectsSortFilterProxyModel::onOptionsChanged()
{
    invalidate();
}

bool TImbuedObjectsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model.index(sourceRow, 0, sourceParent);
    // Rows left from an ended session have no options to filter by: none is shown.
    if (!row.isValid() || !m_sidebarOptions)
        return false;
    // Slots past the third are not shown and so cannot make a row visible; an object without slots
    // never passes.
    const int slotCount
        = std::min(row.data(TImbuedObjectsModel::slotCountRole).toInt(), TImbuedObjectsModel::shownSlots);
    constexpr auto hourMs = static_cast<qulonglong>(TImbuedObjectsModel::hourMs);
    const config::TImbuementTrackerSettings& filter = m_sidebarOptions->imbuementTrackerWidgetOptions();
    for (int slot = 0; slot < slotCount; ++slot) {
        const qulonglong remainingMs
            = row.data(TImbuedObjectsModel::slotRole(slot, TImbuedObjectsModel::SlotRemainingTimeMs)).toULongLong();
        // One matching slot is enough: with only `showUsed` set, slots of 30 minutes and 2 hours
        // let the row through by the second. The bounds are those of `imbuementVisualization`,
        // except that exactly zero counts as empty here and not as almost gone.
        if ((filter.showAlmostGone && remainingMs > 0 && remainingMs < hourMs)
            || (filter.showUsed && remainingMs >= hourMs && remainingMs < 3 * hourMs)
            || (filter.showAlmostNew && remainingMs >= 3 * hourMs) || (filter.showEmptySlots && remainingMs == 0))
            return true;
    }
    return false;
}

} // namespace quarn::gamewindow
