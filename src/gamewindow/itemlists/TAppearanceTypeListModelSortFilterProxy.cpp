/*
 * Owns the type model and shows its rows filtered and sorted by name. The setters store a part of
 * the filter and call invalidate(), after which Qt asks filterAcceptsRow() about the source rows
 * and lessThan() about their order. A new name or filter given to setFilter() drops the category
 * and the display type id, so these have to be set after it. Until a player is set no row passes.
 */
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"

#include "game/TPlayerData.h"
#include "shared/CollationLocale.h"

namespace quarn::gamewindow {

namespace {

constexpr int noCategory = -1;
constexpr int allCategories = 255;
constexpr int allWeapons = 29;

// One of the single weapon categories, not the combined one.
bool isSingleWeaponCategory(int category)
{
    return category >= 16 && category <= 21;
}

// A row of the combined weapons category shows under each weapon category, and every weapon row under it.
bool filterMatches(int filter, int category)
{
    // Filter 18 takes rows of 18 and 29; filter 29 takes rows of 29 and of 16 to 21.
    return filter == category || (category == allWeapons && isSingleWeaponCategory(filter))
        || (filter == allWeapons && isSingleWeaponCategory(category));
}

} // namespace

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(bool compactCounts,
    bool itemTrackingEnabled, bool countByTypeId, std::shared_ptr<config::TClientOptions> options, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(compactCounts, itemTrackingEnabled, countByTypeId, std::move(options))
    , m_collator(::shared::collationLocale())
{
    // Numeric mode puts a name ending in 2 before the same name ending in 10.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Lets the proxy test rows again when the model announces changed data, such as new counts
    // while m_showLockerOnly is set.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_model);
    resetFilter();
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    // m_model is a member and is destroyed before the QSortFilterProxyModel base, which must not
    // stay attached to it.
    setSourceModel(nullptr);
}

void TAppearanceTypeListModelSortFilterProxy::setDataSources(std::shared_ptr<game::TPlayerData> player,
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices, std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking,
    std::shared_ptr<container::TObjectCountStorage> counts)
{
    m_player = std::move(player);
    m_model.setDataSources(std::move(prices), std::move(tracking), std::move(counts));
}

void TAppearanceTypeListModelSortFilterProxy::releaseDataSources()
{
    m_player.reset();
    m_model.releaseDataSources();
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types)
{
    std::vector<appearances::TUpgradeableAppearanceType> rows;
    rows.reserve(types.size());
    // These rows carry no tier, so a tier criterion above 0 rejects them all.
    for (const appearances::TAppearanceType& type : types)
        rows.push_back({ type, std::nullopt });
    m_model.setElements(std::move(rows));
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setFilter(
    const QString& name, const TAppearanceTypeListFilter& filter, bool showLockerOnly)
{
    if (name != m_nameFilter || filter != m_filter) {
        // Has to come before the assignments, because it also empties m_filter and m_nameFilter.
        resetFilter();
        m_filter = filter;
        m_nameFilter = name;
        m_showLockerOnly = showLockerOnly;
        invalidate();
    } else if (showLockerOnly != m_showLockerOnly) {
        m_showLockerOnly = showLockerOnly;
        emit showLockerOnlyChanged();
        invalidate();
    }
}

void TAppearanceTypeListModelSortFilterProxy::resetFilter()
{
    // m_showLockerOnly and m_acceptsAllWithoutFilter are not part of the reset and keep their
    // values.
    m_categoryFilter = noCategory;
    m_nameFilter.clear();
    m_filter = {};
    m_displayTypeIdFilter = 0;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setCategoryFilter(int category)
{
    m_categoryFilter = category;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setDisplayTypeIdFilter(uint16_t displayTypeId)
{
    m_displayTypeIdFilter = displayTypeId;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setAcceptsAllWithoutFilter(bool accepts)
{
    m_acceptsAllWithoutFilter = accepts;
    invalidate();
}

bool TAppearanceTypeListModelSortFilterProxy::hasAvailableEntryInCategory(int category) const
{
    // Walks the source model, so the current filter has no influence; rows without a
    // classification do not count.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QModelIndex at = m_model.index(row);
        const int rowCategory = at.data(TAppearanceTypeListModel::MarketcategoryRole).toInt();
        const bool matches = category == allCategories || category == rowCategory
            || (category == allWeapons && isSingleWeaponCategory(rowCategory));
        if (matches && at.data(TAppearanceTypeListModel::ClassificationRole).toInt() != 0)
            return true;
    }
    return false;
}

uint16_t TAppearanceTypeListModelSortFilterProxy::displayTypeIdAt(int row) const
{
    // A row outside the shown ones gives an invalid index, whose data converts to 0.
    return static_cast<uint16_t>(index(row, 0).data(TAppearanceTypeListModel::DisplayTypeIDRole).toInt());
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel() || !m_player)
        return false;
    const QModelIndex at = m_model.index(sourceRow, 0, sourceParent);
    if (!at.isValid())
        return false;
    // Only a name, a category or a display type id counts as a filter here; m_filter and
    // m_showLockerOnly alone leave the list empty. Category 255 does count, and since it skips the
    // category test below, it lets types of every category through.
    if (!m_acceptsAllWithoutFilter && m_nameFilter.isEmpty() && m_categoryFilter == noCategory
        && m_displayTypeIdFilter == 0)
        return false;
    // Stands in when the model has no element at this row, so that the reference below stays
    // valid.
    static const appearances::TUpgradeableAppearanceType emptyRow;
    const auto& elements = m_model.getElements();
    const auto& element
        = static_cast<size_t>(sourceRow) < elements.size() ? elements[static_cast<size_t>(sourceRow)] : emptyRow;
    const appearances::TAppearanceType& type = element.appearanceType;
    if (!m_nameFilter.isEmpty() && !type.name.contains(m_nameFilter, Qt::CaseInsensitive))
        return false;
    if (m_categoryFilter != noCategory && m_categoryFilter != allCategories
        && !filterMatches(m_categoryFilter, static_cast<int>(type.marketCategory)))
        return false;
    if (m_displayTypeIdFilter != 0
        && at.data(TAppearanceTypeListModel::DisplayTypeIDRole).toUInt() != m_displayTypeIdFilter)
        return false;
    if (!m_filter.accepts(type, element.tier, *m_player))
        return false;
    // Without a count storage the count is 0, so nothing passes while m_showLockerOnly is set.
    return !m_showLockerOnly || at.data(TAppearanceTypeListModel::TypeCountRole).toInt() >= 1;
}

bool TAppearanceTypeListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Unnamed types sort by the placeholder text that TypeNameRole gives them, not as an empty
    // name.
    return m_collator.compare(left.data(TAppearanceTypeListModel::TypeNameRole).toString(),
               right.data(TAppearanceTypeListModel::TypeNameRole).toString())
        < 0;
}

} // namespace quarn::gamewindow
