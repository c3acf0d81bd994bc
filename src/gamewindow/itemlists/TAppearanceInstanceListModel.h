#pragma once
// The objects of a grid of slots (a container window, the depot search, the forge), one row per object and
// empty rows up to the number of slots the grid shows.

#include "shared/TQtConnectionManager.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TObjectAppearanceInstance;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TObjectCountStorage;
}
namespace quarn::cyclopedia {
class TItemPriceStorage;
}

namespace quarn::gamewindow {

class TAppearanceInstanceListModel
    : public ::shared::TSimpleVectorAbstractListModel<std::shared_ptr<appearances::TObjectAppearanceInstance>> {
    Q_OBJECT

public:
    using TInstance = std::shared_ptr<appearances::TObjectAppearanceInstance>;

    TAppearanceInstanceListModel(
        std::shared_ptr<config::TClientOptions> options, int minimumRowCount, bool compactCounts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setElements(std::vector<TInstance> elements) override;

    void setDataSources(std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
        std::shared_ptr<container::TObjectCountStorage> counts);
    void releaseDataSources();
    void setMinimumRowCount(int count);
    // Advances every object to `now`; the rows whose time left changed are announced, when containers show it.
    void updateExpiryTexts(int64_t now);

public slots:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

protected:
    QVariant dataForElement(const TInstance& element, int role) const override;
    QVariant dataForEmptyRow(int role) const override;

private:
    void announceRoles(const QVector<int>& roles);

    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_sourceConnections;
    std::shared_ptr<config::TClientOptions> m_options;
    int m_minimumRowCount = 0;
    bool m_compactCounts = false;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_prices;
    std::shared_ptr<container::TObjectCountStorage> m_counts;
};

} // namespace quarn::gamewindow
