#pragma once
// What the NPC trade widget lists of the trader's goods: filtered by a name text and sorted by the field the
// player chose for the current direction, then by name and type id.

#include "gamewindow/trade/TTraderInventoryModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::config {
class TSidebarOptions;
}
namespace quarn::trade {
class TNPCTradeStorage;
}

namespace quarn::gamewindow {

class TTraderInventorySortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int appearanceIDEnumValue READ appearanceIDEnumValue CONSTANT)
    Q_PROPERTY(int liquidTypeEnumValue READ liquidTypeEnumValue CONSTANT)

public:
    explicit TTraderInventorySortFilterProxyModel(QObject* parent = nullptr);

    TTraderInventoryModel& traderInventoryModel() { return m_model; }
    void setOptions(std::shared_ptr<config::TSidebarOptions> options);
    void setStorage(std::shared_ptr<trade::TNPCTradeStorage> storage);
    // Stored as given; blanks around it are ignored when filtering.
    void setNameFilter(const QString& nameFilter);
    int32_t tradeDirection() const { return m_tradeDirection; }
    void setTradeDirection(int32_t direction);

    int appearanceIDEnumValue() const { return TTraderInventoryModel::AppearanceIdRole; }
    int liquidTypeEnumValue() const { return TTraderInventoryModel::LiquidTypeRole; }

signals:
    void filterOrSortingChanged();

public slots:
    void onNPCTradeOptionsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void refilter();

    TTraderInventoryModel m_model;
    std::shared_ptr<config::TSidebarOptions> m_options;
    std::shared_ptr<trade::TNPCTradeStorage> m_storage;
    int32_t m_tradeDirection = 0;
    QString m_nameFilter;
};

} // namespace quarn::gamewindow
