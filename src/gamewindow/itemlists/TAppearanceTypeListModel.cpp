/*
 * Keeps object types as sorted rows and computes the shown values on demand from the row and the
 * storages for prices, tracking and counts. setElements() sorts before the base class takes the
 * rows, and isDifferentFrom() sorts the same way, so that like is compared with like. When a
 * storage or the options signal a change, the rows stay and only the affected roles are announced,
 * upon which views ask dataForElement() again. Missing counts read as 0, and missing tracking as
 * not tracked.
 */
#include "gamewindow/itemlists/TAppearanceTypeListModel.h"

#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "shared/TextFormatters.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using appearances::TUpgradeableAppearanceType;

// Counts above this read "65k+" in the compact form.
constexpr uint32_t largestCompactCount = 65'000;
// A slot's own count shows at most a full stack.
constexpr uint32_t largestStackCount = 255;

// An absent tier and tier 0 get the same key, so neither sorts before the other.
int tierKey(const TUpgradeableAppearanceType& element)
{
    return element.tier.value_or(0);
}

// The result 0 means that the type has no cyclopedia id.
uint16_t cyclopediaTypeIdOf(const appearances::TAppearanceType& type)
{
    return type.cyclopediaTypeId.value_or(0);
}

} // namespace

bool TAppearanceTypeListModelIdentifierLess::operator()(
    const TUpgradeableAppearanceType& left, const TUpgradeableAppearanceType& right) const
{
    // Kind outweighs tier: kind 1 with tier 3 comes before kind 2 with tier 0. The type id takes
    // no part, so different types of one kind and tier are equivalent here.
    const int leftKind = static_cast<int>(left.appearanceType.kind);
    const int rightKind = static_cast<int>(right.appearanceType.kind);
    if (leftKind != rightKind)
        return leftKind < rightKind;
    return tierKey(left) < tierKey(right);
}

TAppearanceTypeListModel::TAppearanceTypeListModel(bool compactCounts, bool itemTrackingEnabled, bool countByTypeId,
    std::shared_ptr<config::TClientOptions> options, QObject* parent)
    : TPartialUpdateVectorAbstractListModel(parent)
    , m_compactCounts(compactCounts)
    , m_itemTrackingEnabled(itemTrackingEnabled)
    , m_countByTypeId(countByTypeId)
    , m_options(std::move(options))
{
    if (m_options)
        m_optionsConnections.addConnection(
            connect(m_options.get(), &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
}

void TAppearanceTypeListModel::setElements(std::vector<TUpgradeableAppearanceType> elements)
{
    // The sort is stable because types of equal kind and tier are equivalent to the comparison and
    // have to keep the order they were given in.
    std::stable_sort(elements.begin(), elements.end(), TAppearanceTypeListModelIdentifierLess {});
    TPartialUpdateVectorAbstractListModel::setElements(std::move(elements));
}

bool TAppearanceTypeListModel::isDifferentFrom(const std::vector<TUpgradeableAppearanceType>& elements) const
{
    // The rows held are sorted, so an unsorted argument could differ by its order alone. Sorting a
    // copy leaves the caller's list as it is.
    std::vector<TUpgradeableAppearanceType> ordered = elements;
    std::stable_sort(ordered.begin(), ordered.end(), TAppearanceTypeListModelIdentifierLess {});
    return TPartialUpdateVectorAbstractListModel::isDifferentFrom(ordered);
}

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    return { { TypeIDRole, "typeID" }, { DisplayTypeIDRole, "displayTypeID" },
        { CumulativeCountRole, "cumulativeCount" }, { TypeCountRole, "typeCount" }, { CountStringRole, "countString" },
        { CountAndNameTooltipRole, "countAndNameTooltip" }, { TypeNameRole, "typeName" },
        { LootvalueImageSourceUnderItemRole, "lootvalueImageSourceUnderItem" },
        { LootvalueImageSourceOverItemRole, "lootvalueImageSourceOverItem" }, { HighlightTextRole, "highlightText" },
        { ClassificationRole, "classification" }, { UpgradeTierRole, "upgradeTier" },
        { MarketcategoryRole, "marketcategory" } };
}

void TAppearanceTypeListModel::setDataSources(std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
    std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking, std::shared_ptr<container::TObjectCountStorage> counts)
{
    // The managers must let go of the old storages first, or those still alive elsewhere would
    // keep triggering announcements here.
    m_sourceConnections.disconnectAll();
    m_prices = std::move(prices);
    m_tracking = std::move(tracking);
    m_counts = std::move(counts);
    if (m_tracking) {
        // The player tracks and untracks by hand; a drop of a valuable type can start tracking it automatically.
        m_sourceConnections.addConnection(
            connect(m_tracking.get(), &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput, this,
                &TAppearanceTypeListModel::onItemTrackingChanged));
        m_sourceConnections.addConnection(connect(m_tracking.get(), &cyclopedia::TItemTrackingStorage::itemDropTracked,
            this, &TAppearanceTypeListModel::onItemTrackingChanged));
    }
    if (m_prices)
        m_sourceConnections.addConnection(
            connect(m_prices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    if (m_counts)
        m_sourceConnections.addConnection(connect(m_counts.get(), &container::TObjectCountStorage::objectCountsChanged,
            this, &TAppearanceTypeListModel::onObjectCountsChanged));
}

void TAppearanceTypeListModel::releaseDataSources()
{
    // Dropping the pointers alone would not stop signals from storages that others still hold.
    m_sourceConnections.disconnectAll();
    m_prices.reset();
    m_tracking.reset();
    m_counts.reset();
}

void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    announceRoles({ LootvalueImageSourceUnderItemRole, LootvalueImageSourceOverItemRole });
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    announceRoles({ HighlightTextRole });
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    // All four values come from countOf(); a role left out would go on showing the old number.
    announceRoles({ TypeCountRole, CumulativeCountRole, CountStringRole, CountAndNameTooltipRole });
}

void TAppearanceTypeListModel::announceRoles(const QVector<int>& roles)
{
    // With no rows the last index would be at row -1, which is no valid range.
    if (const int rows = rowCount(); rows > 0)
        emit dataChanged(index(0), index(rows - 1), roles);
}

uint32_t TAppearanceTypeListModel::countOf(const TUpgradeableAppearanceType& element) const
{
    if (!m_counts)
        return 0;
    const appearances::TAppearanceType& type = element.appearanceType;
    // When counting by cyclopedia id, types that share an id share one count, and types without
    // one are looked up under 0.
    const uint16_t key = m_countByTypeId ? type.id : cyclopediaTypeIdOf(type);
    return m_counts->getObjectCount(key, element.tier.value_or(0));
}

QVariant TAppearanceTypeListModel::dataForElement(const TUpgradeableAppearanceType& element, int role) const
{
    const appearances::TAppearanceType& type = element.appearanceType;
    switch (role) {
    case TypeIDRole:
        return static_cast<int>(type.id);
    case DisplayTypeIDRole:
        // The market's id comes first when counting by type id, then the cyclopedia id, then the
        // type's own. Type 500 with cyclopedia id 480 and no market data gives 480 in either mode.
        if (m_countByTypeId && type.marketProperties)
            return static_cast<int>(type.marketProperties->showAsObjectId);
        return static_cast<int>(cyclopediaTypeIdOf(type) != 0 ? cyclopediaTypeIdOf(type) : type.id);
    case CumulativeCountRole:
        // A count of 300 gives 255 here but 300 in TypeCountRole.
        return static_cast<uint>(std::min(countOf(element), largestStackCount));
    case TypeCountRole:
        return static_cast<uint>(countOf(element));
    case CountStringRole:
        return m_compactCounts ? ::shared::formatCompactCount(countOf(element))
                               : ::shared::getAmountTextWithLengthVariants(countOf(element));
    case CountAndNameTooltipRole: {
        // Without a count storage the tooltip is the bare name, not a count of 0.
        if (type.name.isEmpty() || !m_counts)
            return type.name;
        const uint32_t count = countOf(element);
        // In the compact form 65000 is still written out, and 65001 is the first to be shortened.
        const QString amount = m_compactCounts && count > largestCompactCount
            ? QStringLiteral("65k+")
            : ::shared::formatInt64WithEnglishLocale(count);
        // Both texts go in with one call, so that a percent sign and digit inside a name are not
        // taken for a placeholder.
        return QStringLiteral("%1x %2").arg(amount, type.name);
    }
    case TypeNameRole:
        return type.name.isEmpty() ? qtTrId("dummy_unknown") : type.name;
    case LootvalueImageSourceUnderItemRole:
        return lootValueImageSource(cyclopediaTypeIdOf(type), 1, m_options, m_prices);
    case LootvalueImageSourceOverItemRole:
        return lootValueImageSource(cyclopediaTypeIdOf(type), 2, m_options, m_prices);
    case HighlightTextRole:
        // Tracking has to be enabled for this list, and the pointer is tested before
        // isItemTracked() is called on it.
        return m_itemTrackingEnabled && m_tracking && m_tracking->isItemTracked(cyclopediaTypeIdOf(type));
    case ClassificationRole:
        // No classification reads as 0, which the proxy's hasAvailableEntryInCategory() relies on.
        return static_cast<int>(type.upgradeClassification.value_or(0));
    case UpgradeTierRole:
        return static_cast<int>(element.tier.value_or(0));
    case MarketcategoryRole:
        return static_cast<int>(type.marketCategory);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
