#pragma once
// Object types with their counts, one row per type and tier, for the lists that show what the player owns or
// can trade (market, depot search, loot lists, item information). Used through its sorting, filtering proxy.

#include "appearances/TUpgradeableAppearanceType.h"
#include "shared/TPartialUpdateVectorAbstractListModel.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TObjectCountStorage;
}
namespace quarn::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
} // namespace quarn::cyclopedia

namespace quarn::gamewindow {

// Rows are matched by appearance kind, then tier (no tier as 0); within that, by position.
struct TAppearanceTypeListModelIdentifierLess {
    bool operator()(const appearances::TUpgradeableAppearanceType& left,
        const appearances::TUpgradeableAppearanceType& right) const;
};

// A row keeps its record when type id, kind and tier (or its absence) stay, whatever else the record says.
struct TAppearanceTypeListModelIdentifierEqual {
    bool operator()(
        const appearances::TUpgradeableAppearanceType& left, const appearances::TUpgradeableAppearanceType& right) const
    {
        return left == right;
    }
};

class TAppearanceTypeListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<appearances::TUpgradeableAppearanceType,
          TAppearanceTypeListModelIdentifierLess, TAppearanceTypeListModelIdentifierEqual> {
    Q_OBJECT

public:
    enum ERole {
        TypeIDRole = Qt::UserRole + 1,
        DisplayTypeIDRole,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        CountAndNameTooltipRole,
        TypeNameRole,
        LootvalueImageSourceUnderItemRole,
        LootvalueImageSourceOverItemRole,
        HighlightTextRole,
        ClassificationRole,
        UpgradeTierRole,
        MarketcategoryRole,
    };

    // Counting by type id reads counts and the shown picture by the object's own id and its market data;
    // otherwise by its cyclopedia id.
    TAppearanceTypeListModel(bool compactCounts, bool itemTrackingEnabled, bool countByTypeId,
        std::shared_ptr<config::TClientOptions> options, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The rows are kept in identifier order (tiers in turn, the given order within one tier), the order the merge
    // walks: a list whose tiers alternate, as tiered object lists do, then changes row by row instead of being
    // moved about whole. The views sort the rows themselves.
    void setElements(std::vector<appearances::TUpgradeableAppearanceType> elements) override;
    bool isDifferentFrom(const std::vector<appearances::TUpgradeableAppearanceType>& elements) const override;

    void setDataSources(std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
        std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking,
        std::shared_ptr<container::TObjectCountStorage> counts);
    void releaseDataSources();

public slots:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();
    void onItemTrackingChanged();

protected:
    QVariant dataForElement(const appearances::TUpgradeableAppearanceType& element, int role) const override;

private:
    uint32_t countOf(const appearances::TUpgradeableAppearanceType& element) const;
    void announceRoles(const QVector<int>& roles);

    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_sourceConnections;
    bool m_compactCounts = false;
    bool m_itemTrackingEnabled = false;
    bool m_countByTypeId = false;
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_prices;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_tracking;
    std::shared_ptr<container::TObjectCountStorage> m_counts;
};

} // namespace quarn::gamewindow
