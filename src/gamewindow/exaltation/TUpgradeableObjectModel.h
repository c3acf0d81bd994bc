#pragma once
// The objects the forge's fusion and transfer pages offer in their grids: the higher tier first, then the higher
// classification, then the lower type id; the chosen source's type can be hidden from the transfer targets.

#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"

#include <QSortFilterProxyModel>

#include <set>

namespace quarn::appearances {
class TAppearancesManager;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TUpgradeableObjectModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> options, QObject* parent = nullptr);

    void attach(std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
        std::shared_ptr<container::TObjectCountStorage> counts,
        std::shared_ptr<appearances::TAppearancesManager> manager);
    void detach();
    void setItems(std::vector<TAppearanceInstanceListModel::TInstance> items);
    void setExcludedTypeIds(std::set<uint16_t> typeIds);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TAppearanceInstanceListModel m_source;
    std::set<uint16_t> m_excludedTypeIds;
    std::shared_ptr<appearances::TAppearancesManager> m_appearances;
};

// The upgrade classification of an object type; 0 for none and for a type the appearances do not know.
uint8_t upgradeClassificationOf(const appearances::TAppearancesManager* manager, uint16_t typeId);
// An object of the type at the tier for the forge's grids; null for a type the appearances do not know or one
// without an upgrade classification, which the grids never show.
TAppearanceInstanceListModel::TInstance makeForgeObjectInstance(
    const game::IGameSession& session, uint16_t typeId, uint8_t tier);

} // namespace quarn::gamewindow
