/*
 * Keeps the rows of a QML list in step with a sorted list of items. The merge walks both lists
 * side by side and reports each difference as a narrow insert, removal or data change, so a view
 * keeps its other delegates. Rows hold raw numbers, and the texts are formatted only when a view
 * asks for a role. Both lists must run in strictly ascending type id; the merge leaves the rows in
 * that order, which the next merge relies on.
 */
#include "gamewindow/analysers/TQmlGainWasteModel.h"

#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TextFormatters.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Limits only the numeric ItemCountRole; the count and value texts work from the full count.
constexpr int largestShownCount = 255;

// Raises a negative amount to 0 before the cast, because -1 would otherwise become 4294967295. The
// liquid type and hook direction are worked out here, so data only has to read them.
TQmlGainWasteModel::TRow makeRow(const cyclopedia::TGainWasteItem& item)
{
    using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    return { item.typeId, item.name, static_cast<uint32_t>(std::max(item.amount, 0)), item.valuePerObject,
        static_cast<uint8_t>(TInfo::getQmlLiquidType(item.instance)),
        static_cast<uint32_t>(TInfo::getQmlHookDirection(item.instance)) };
}

} // namespace

int TQmlGainWasteModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent must report 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex& index, int role) const
{
    // Turns away an invalid index, one of another model, one out of range and one with a parent,
    // since m_rows is indexed below without a check of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const TRow& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case ItemNameRole:
        return row.name;
    case ItemValueStringRole:
        return ::shared::formatUInt64WithEnglishLocale(row.value);
    case ItemValueForCountStringRole:
        // The value is 64 bits wide, so the product is too: 3 pieces at 2,000,000,000 give
        // 6,000,000,000, which 32 bits could not hold.
        return ::shared::formatUInt64WithEnglishLocale(row.value * row.count);
    case ItemCountStringRole:
        return ::shared::getAmountTextWithLengthVariants(row.count);
    case AppearanceIdRole:
        return static_cast<int>(row.typeId);
    case ItemCountRole:
        // A count of 1000 is given as 255 here, while ItemCountStringRole still formats 1000.
        return static_cast<int>(std::min<uint32_t>(row.count, largestShownCount));
    case ItemLiquidTypeRole:
        return static_cast<int>(row.liquidType);
    case ItemHookDirectionRole:
        return static_cast<int>(row.hookDirection);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    return { { ItemNameRole, "itemName" }, { ItemValueStringRole, "itemValueString" },
        { ItemValueForCountStringRole, "itemValueForCountString" }, { ItemCountStringRole, "itemCountString" },
        { AppearanceIdRole, "appearanceId" }, { ItemCountRole, "itemCount" }, { ItemLiquidTypeRole, "itemLiquidType" },
        { ItemHookDirectionRole, "itemHookDirection" } };
}

void TQmlGainWasteModel::mergeItems(const std::vector<cyclopedia::TGainWasteItem>& items)
{
    static const QVector<int> amountRoles { ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole,
        ItemCountRole, ItemLiquidTypeRole, ItemHookDirectionRole };
    static const QVector<int> nameRoles { ItemNameRole };
    size_t row = 0;
    auto item = items.begin();
    // With rows 3, 5, 9 and items 3, 7, 9: 3 matches, 5 is removed because the items have moved
    // past it, 7 is inserted before 9, and 9 matches.
    while (row < m_rows.size() && item != items.end()) {
        // Valid only until m_rows is changed; the insert and erase branches must not use it after
        // that.
        TRow& current = m_rows[row];
        const int r = static_cast<int>(row);
        if (item->typeId == current.typeId) {
            // The same clamp as in makeRow, so that the stored and the new count compare alike.
            const auto count = static_cast<uint32_t>(std::max(item->amount, 0));
            if (count != current.count || item->valuePerObject != current.value) {
                current.count = count;
                current.value = item->valuePerObject;
                emit dataChanged(index(r), index(r), amountRoles);
            }
            // Announced apart from the amounts, so a new count does not make views read the name
            // again.
            if (item->name != current.name) {
                current.name = item->name;
                emit dataChanged(index(r), index(r), nameRoles);
            }
            ++row;
            ++item;
        } else if (item->typeId < current.typeId) {
            beginInsertRows(QModelIndex(), r, r);
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(row), makeRow(*item));
            endInsertRows();
            ++row;
            ++item;
        } else {
            // The position does not advance: the next row slides into it and is compared with the
            // same item.
            beginRemoveRows(QModelIndex(), r, r);
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
            endRemoveRows();
        }
    }
    // The items ran out first, so the rows left over have no counterpart and go in one block. An
    // empty list of items clears the model here. The last row passed to beginRemoveRows is
    // inclusive, hence the -1.
    if (row < m_rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(m_rows.size()) - 1);
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row), m_rows.end());
        endRemoveRows();
    }
    // The rows ran out first, so the remaining items all belong at the end. Filling an empty model
    // with 3 items announces rows 0 to 2 in a single insert.
    if (item != items.end()) {
        const int first = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(items.end() - item) - 1);
        for (; item != items.end(); ++item)
            m_rows.push_back(makeRow(*item));
        endInsertRows();
    }
}

} // namespace quarn::gamewindow
