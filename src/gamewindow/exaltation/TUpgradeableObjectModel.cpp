/*
 * Feeds the forge grids through a sorting and filtering proxy over a list model it owns. Items
 * enter the inner model, rows of excluded types are dropped, and the rest are ordered by tier,
 * classification and type id. Classifications are looked up in the appearances manager at
 * comparison time, so attach should come before items are set; without a manager they count as 0.
 * The free functions share that lookup, and one of them builds the instances.
 */
#include "gamewindow/exaltation/TUpgradeableObjectModel.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "game/IGameSession.h"
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"

namespace quarn::gamewindow {

namespace {

// Qt::UserRole is 256, so an enumerator of value 0 maps to role 257. The offset has to match the
// one the source model uses, or data() yields invalid variants that read as 0.
constexpr int typeIdRole = Qt::UserRole + 1 + static_cast<int>(EAppearanceInstanceRole::TypeID);
constexpr int upgradeTierRole = Qt::UserRole + 1 + static_cast<int>(EAppearanceInstanceRole::UpgradeTier);

} // namespace

TUpgradeableObjectModel::TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> options, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(std::move(options), 0, true)
{
    setSourceModel(&m_source);
    sort(0, Qt::AscendingOrder);
}

void TUpgradeableObjectModel::attach(std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
    std::shared_ptr<container::TObjectCountStorage> counts, std::shared_ptr<appearances::TAppearancesManager> manager)
{
    // Stored before the sources are set, so a comparison made meanwhile already finds the
    // classifications.
    m_appearances = std::move(manager);
    m_source.setDataSources(std::move(prices), std::move(counts));
}

void TUpgradeableObjectModel::detach()
{
    m_source.releaseDataSources();
    m_appearances.reset();
}

void TUpgradeableObjectModel::setItems(std::vector<TAppearanceInstanceListModel::TInstance> items)
{
    m_source.setElements(std::move(items));
    // New elements can change both order and visibility, so sorting and filtering are both redone;
    // a changed exclusion below needs only the filter.
    invalidate();
}

void TUpgradeableObjectModel::setExcludedTypeIds(std::set<uint16_t> typeIds)
{
    m_excludedTypeIds = std::move(typeIds);
    invalidateFilter();
}

bool TUpgradeableObjectModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_source.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    return m_excludedTypeIds.count(static_cast<uint16_t>(index.data(typeIdRole).toUInt())) == 0;
}

// The proxy sorts ascending, so "less" means "shown earlier" and the first two comparisons are
// inverted. Tier 2 comes before tier 1 whatever the classification; at equal tiers, classification
// 4 comes before 3. Identical keys return false, as a strict ordering requires.
bool TUpgradeableObjectModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftTier = left.data(upgradeTierRole).toInt();
    const int rightTier = right.data(upgradeTierRole).toInt();
    if (leftTier != rightTier)
        return leftTier > rightTier;
    const auto leftType = static_cast<uint16_t>(left.data(typeIdRole).toUInt());
    const auto rightType = static_cast<uint16_t>(right.data(typeIdRole).toUInt());
    const uint8_t leftClassification = upgradeClassificationOf(m_appearances.get(), leftType);
    const uint8_t rightClassification = upgradeClassificationOf(m_appearances.get(), rightType);
    if (leftClassification != rightClassification)
        return leftClassification > rightClassification;
    return leftType < rightType;
}

uint8_t upgradeClassificationOf(const appearances::TAppearancesManager* manager, uint16_t typeId)
{
    if (!manager || !manager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId))
        return 0;
    return manager->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).upgradeClassification.value_or(0);
}

TAppearanceInstanceListModel::TInstance makeForgeObjectInstance(
    const game::IGameSession& session, uint16_t typeId, uint8_t tier)
{
    const auto factory = session.getAppearanceInstanceFactory();
    // Callers must expect null here, also when the session has no factory.
    if (!factory || upgradeClassificationOf(session.getAppearancesManager().get(), typeId) == 0)
        return nullptr;
    return factory->createUpgradeableObjectInstance(typeId, tier, {});
}

} // namespace quarn::gamewindow
