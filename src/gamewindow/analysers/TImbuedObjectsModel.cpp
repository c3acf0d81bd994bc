/*
 * Presents rows of worn objects to QML by turning each role number into one value of a row, and
 * ages those rows locally between updates. `setElements` replaces the rows and rearms the
 * countdown, and `advanceRemainingTimes` then edits the stored times in place and announces only
 * the time roles. `dataForElement` computes texts and groups from the stored milliseconds on every
 * read, so nothing derived has to be kept in step. `roleNames` and `dataForElement` must agree on
 * the role layout fixed by the header's constants.
 */
#include "gamewindow/analysers/TImbuedObjectsModel.h"

#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TextFormatters.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using EVisualizationType = qmlcomponents::TQuarnEnumsQmlType::EVisualizationType;

} // namespace

QString formatImbuementRemainingTime(int64_t remainingMs)
{
    // Whole seconds, rounded down: 59999 ms is shown as 59 seconds.
    const int64_t seconds = remainingMs / 1000;
    return ::shared::formatDurationShort(seconds) + ::shared::textVariantSeparator
        + ::shared::formatCompactDuration(seconds);
}

int imbuementVisualization(int64_t remainingMs)
{
    // Whole hours decide the group: 10799999 ms gives 2 and is still used, 10800000 ms gives 3 and
    // is almost new. Zero also lands in almost gone.
    const int64_t hours = remainingMs / TImbuedObjectsModel::hourMs;
    if (hours <= 0)
        return static_cast<int>(EVisualizationType::AlmostGone);
    return static_cast<int>(hours <= 2 ? EVisualizationType::Used : EVisualizationType::AlmostNew);
}

QHash<int, QByteArray> TImbuedObjectsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // Eleven role numbers lie between `firstObjectRole` and `inventoryPositionRole`; a longer name
    // list would run into the roles inserted below.
    for (int i = 0; i < static_cast<int>(appearanceInstanceRoleNames.size()); ++i)
        names.insert(firstObjectRole + i, appearanceInstanceRoleNames[static_cast<size_t>(i)]);
    names.insert(inventoryPositionRole, "inventoryPosition");
    names.insert(slotCountRole, "slotCount");
    for (int slot = 0; slot < shownSlots; ++slot) {
        // QML counts slots from one, the roles from zero: slot 1 with `SlotRemainingTimeMs` is
        // `Qt::UserRole + 22`, named "imbuement2RemainingTimeMs".
        const QByteArray prefix = "imbuement" + QByteArray::number(slot + 1);
        names.insert(slotRole(slot, SlotName), prefix + "Name");
        names.insert(slotRole(slot, SlotIconID), prefix + "IconID");
        names.insert(slotRole(slot, SlotRemainingTimeString), prefix + "RemainingTimeString");
        names.insert(slotRole(slot, SlotRemainingTimeMs), prefix + "RemainingTimeMs");
        names.insert(slotRole(slot, SlotVisualization), prefix + "Visualization");
    }
    return names;
}

void TImbuedObjectsModel::setElements(std::vector<imbuing::TImbuedObjectInformation> elements)
{
    m_countdownStarted = false;
    TSimpleVectorAbstractListModel::setElements(std::move(elements));
}

QVariant TImbuedObjectsModel::dataForElement(const imbuing::TImbuedObjectInformation& element, int role) const
{
    if (role >= firstObjectRole && role < inventoryPositionRole)
        return appearanceInstanceRoleData(element.object, role - firstObjectRole, nullptr, false, nullptr, nullptr);
    if (role == inventoryPositionRole)
        return element.inventoryPosition;
    if (role == slotCountRole)
        return static_cast<uint>(element.imbuementSlots.size());
    // Roles outside the slot block, the standard Qt roles among them, get an invalid value.
    if (role < firstSlotRole || role >= firstSlotRole + shownSlots * rolesPerSlot)
        return {};
    // `Qt::UserRole + 22` is 8 past `firstSlotRole`: 8 / 5 picks slot 1 and 8 % 5 picks
    // `SlotRemainingTimeMs`.
    const size_t slot = static_cast<size_t>((role - firstSlotRole) / rolesPerSlot);
    const bool shown = slot < element.imbuementSlots.size() && element.imbuementSlots[slot].used;
    // Stands in for a slot that is unused or that the object lacks, so QML can read all three
    // slots of any row. It has to outlive the reference bound to it below.
    const imbuing::TImbuementSlotInformation empty;
    const imbuing::TImbuementSlotInformation& information = shown ? element.imbuementSlots[slot] : empty;
    // Clamped before the unsigned cast further down, where a negative time would become a huge
    // one.
    const int64_t remainingMs = std::max<int64_t>(information.remainingTimeMs, 0);
    switch ((role - firstSlotRole) % rolesPerSlot) {
    case SlotName:
        return information.name;
    case SlotIconID:
        return information.iconId;
    case SlotRemainingTimeString:
        return formatImbuementRemainingTime(remainingMs);
    case SlotRemainingTimeMs:
        return static_cast<qulonglong>(remainingMs);
    default:
        return imbuementVisualization(remainingMs);
    }
}

void TImbuedObjectsModel::advanceRemainingTimes(int64_t nowMs)
{
    // The first step after new rows only records its time: the rows are the server's values of now, and a step
    // from an older time would take off time that had already passed before they came.
    if (!m_countdownStarted) {
        m_countdownStarted = true;
        m_lastStepMs = nowMs;
        return;
    }
    const int64_t elapsedMs = nowMs - m_lastStepMs;
    // `m_lastStepMs` stays put here, so short steps add up: calls at 0, 400, 800 and 1200 ms take
    // off 1200 ms at the last one. A clock that runs backwards changes nothing either.
    if (elapsedMs < 1000)
        return;
    m_lastStepMs = nowMs;
    static const QVector<int> timeRoles = [] {
        QVector<int> roles;
        for (int slot = 0; slot < shownSlots; ++slot)
            roles << slotRole(slot, SlotRemainingTimeString) << slotRole(slot, SlotRemainingTimeMs)
                  << slotRole(slot, SlotVisualization);
        return roles;
    }();
    for (size_t row = 0; row < m_elements.size(); ++row) {
        bool changed = false;
        for (imbuing::TImbuementSlotInformation& slot : m_elements[row].imbuementSlots) {
            // Slots without `lastFlag` keep their time, and a slot that has reached zero no longer
            // causes change signals.
            if (!slot.used || !slot.lastFlag || slot.remainingTimeMs <= 0)
                continue;
            slot.remainingTimeMs = std::max<int64_t>(slot.remainingTimeMs - elapsedMs, 0);
            changed = true;
        }
        if (changed) {
            // One signal per row, however many slots moved. The rows are edited directly, so views
            // and the filter proxy learn of it only from here.
            const QModelIndex changedRow = index(static_cast<int>(row));
            emit dataChanged(changedRow, changedRow, timeRoles);
        }
    }
}

} // namespace quarn::gamewindow
