/*
 * Serves a slot grid to Qt views as rows that hold an object or stand for an empty slot.
 * setElements() and setMinimumRowCount() change the rows and tell the views, while signals from
 * the options, prices and counts only announce the roles that depend on them. Views then read
 * again through data(), and dataForElement() computes the value from the storages held at that
 * moment. The storages can be swapped or released at run time, so their connections are kept apart
 * from the one to the options.
 */
#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"

#include "appearances/TExpireObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

namespace quarn::gamewindow {

namespace {

using InstanceRole = EAppearanceInstanceRole;
// Role ids run on from here in enum order: the enumerator with value 3 has role firstRole + 3, and
// roleNames() takes its name from index 3 of the table. Enum and table must therefore keep the
// same order.
constexpr int firstRole = Qt::UserRole + 1;
constexpr int roleCount = static_cast<int>(appearanceInstanceRoleNames.size());

constexpr int roleOf(InstanceRole which)
{
    return firstRole + static_cast<int>(which);
}

bool isInstanceRole(int role)
{
    return role >= firstRole && role < firstRole + roleCount;
}

} // namespace

TAppearanceInstanceListModel::TAppearanceInstanceListModel(
    std::shared_ptr<config::TClientOptions> options, int minimumRowCount, bool compactCounts, QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
    , m_options(std::move(options))
    , m_minimumRowCount(minimumRowCount)
    , m_compactCounts(compactCounts)
{
    if (m_options)
        m_optionsConnections.addConnection(connect(m_options.get(), &config::TClientOptions::appearanceTypeListModelOptionsChanged,
            this, &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
}

int TAppearanceInstanceListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row has no rows below it. With 5 objects and a minimum of 20 there
    // are 20 rows, the last 15 of them empty.
    return parent.isValid() ? 0 : std::max(static_cast<int>(m_elements.size()), m_minimumRowCount);
}

QVariant TAppearanceInstanceListModel::data(const QModelIndex& index, int role) const
{
    // The limit is rowCount() and not the number of objects, so that empty rows still get an
    // answer.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    return TSimpleVectorAbstractListModel::data(index, role);
}

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleCount; ++i)
        names.insert(firstRole + i, appearanceInstanceRoleNames[static_cast<size_t>(i)]);
    return names;
}

void TAppearanceInstanceListModel::setElements(std::vector<TInstance> elements)
{
    // Compares the pointers, so an object changed in place does not make a new list.
    if (elements == m_elements)
        return;
    const int oldRows = rowCount();
    const int newRows = std::max(static_cast<int>(elements.size()), m_minimumRowCount);
    // Rows that exist before and after may hold other objects and are announced as changed. With a
    // minimum of 20, going from 25 objects to 10 removes rows 20 to 24 and announces 0 to 19;
    // going from 5 to 8 only announces 0 to 19.
    int changed = oldRows;
    if (newRows < oldRows) {
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
        // The swap has to lie between begin and end, because Qt expects the old row count before
        // and the new one after.
        m_elements = std::move(elements);
        endRemoveRows();
        changed = newRows;
    } else if (newRows > oldRows) {
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
        m_elements = std::move(elements);
        endInsertRows();
    } else {
        m_elements = std::move(elements);
    }
    if (changed > 0)
        emit dataChanged(index(0), index(changed - 1), {});
}

void TAppearanceInstanceListModel::setDataSources(
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices, std::shared_ptr<container::TObjectCountStorage> counts)
{
    // Otherwise a replaced storage would go on signalling, and setting the same one twice would
    // connect it twice.
    m_sourceConnections.disconnectAll();
    m_prices = std::move(prices);
    m_counts = std::move(counts);
    if (m_prices) {
        m_sourceConnections.addConnection(connect(m_prices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput,
            this, &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_sourceConnections.addConnection(connect(m_prices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
            this, &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_counts)
        m_sourceConnections.addConnection(connect(m_counts.get(), &container::TObjectCountStorage::objectCountsChanged,
            this, &TAppearanceInstanceListModel::onObjectCountsChanged));
    // Other storages can mean other values at once, without a signal from them.
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

void TAppearanceInstanceListModel::releaseDataSources()
{
    m_sourceConnections.disconnectAll();
    m_prices.reset();
    m_counts.reset();
}

void TAppearanceInstanceListModel::setMinimumRowCount(int count)
{
    if (count == m_minimumRowCount)
        return;
    // All rows go in one block and come back in one block, with the elements they show.
    std::vector<TInstance> elements;
    if (const int rows = rowCount(); rows > 0) {
        beginRemoveRows(QModelIndex(), 0, rows - 1);
        elements = std::exchange(m_elements, {});
        // rowCount() has to be 0 when the removal ends, which a minimum left in place would
        // prevent.
        m_minimumRowCount = 0;
        endRemoveRows();
    } else {
        elements = std::exchange(m_elements, {});
    }
    // Objects are not cut off: 12 of them with a count of 8 still give 12 rows.
    const int rows = std::max(static_cast<int>(elements.size()), count);
    if (rows > 0)
        beginInsertRows(QModelIndex(), 0, rows - 1);
    m_elements = std::move(elements);
    m_minimumRowCount = count;
    if (rows > 0)
        endInsertRows();
}

void TAppearanceInstanceListModel::updateExpiryTexts(int64_t now)
{
    const bool shown = m_options && m_options->getBoolOption(config::EClientOption::ShowExpireInContainers);
    static const QVector<int> roles { roleOf(InstanceRole::AlternativeSlotString) };
    for (size_t row = 0; row < m_elements.size(); ++row) {
        const TInstance& instance = m_elements[row];
        // advance() stands before the test of the option, so that the objects' time moves on even
        // while it is not shown.
        if (!instance || !instance->advance(now) || !shown)
            continue;
        const auto& object = *instance; // typeid of the object, not of a call that yields it
        if (typeid(object) != typeid(appearances::TExpireObjectAppearanceInstance))
            continue;
        const QModelIndex at = index(static_cast<int>(row));
        emit dataChanged(at, at, roles);
    }
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    announceRoles({ roleOf(InstanceRole::LootvalueImageSourceUnderItem), roleOf(InstanceRole::LootvalueImageSourceOverItem),
        roleOf(InstanceRole::AlternativeSlotString) });
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    announceRoles({ roleOf(InstanceRole::TypeCount), roleOf(InstanceRole::CountString) });
}

void TAppearanceInstanceListModel::announceRoles(const QVector<int>& roles)
{
    // Without rows there is no first and last index to announce.
    if (const int rows = rowCount(); rows > 0)
        emit dataChanged(index(0), index(rows - 1), roles);
}

QVariant TAppearanceInstanceListModel::dataForElement(const TInstance& element, int role) const
{
    // Views also ask for Qt's own roles, which would give an index outside the role table.
    if (!isInstanceRole(role))
        return {};
    return appearanceInstanceRoleData(element, role - firstRole, m_options, m_compactCounts, m_counts, m_prices);
}

QVariant TAppearanceInstanceListModel::dataForEmptyRow(int role) const
{
    using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    if (!isInstanceRole(role))
        return {};
    // Empty slots answer with neutral values of a fixed type, so that a delegate gets a number or
    // text; a role not listed gives an invalid QVariant.
    switch (static_cast<InstanceRole>(role - firstRole)) {
    case InstanceRole::TypeID:
    case InstanceRole::UpgradeTier:
        return 0;
    case InstanceRole::CumulativeCount:
        return 1;
    case InstanceRole::TypeCount:
        return 0u;
    case InstanceRole::LiquideType:
        return QVariant::fromValue(static_cast<TInfo::ELiquidType>(0));
    case InstanceRole::HookDirection:
        return QVariant::fromValue(static_cast<TInfo::EHookDirection>(0));
    case InstanceRole::CountString:
    case InstanceRole::AlternativeSlotString:
    case InstanceRole::LootvalueImageSourceUnderItem:
    case InstanceRole::LootvalueImageSourceOverItem:
    case InstanceRole::LootContainerTooltip:
        return QString();
    }
    return {};
}

} // namespace quarn::gamewindow
