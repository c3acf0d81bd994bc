#pragma once
// The houses tab's list: the houses model filtered by town (or the character's own houses), house type and state,
// sorted by name, size, rent, bid or auction end. Names compare numerically and case-insensitively.

#include "gamewindow/cyclopedia/THousesModel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class THousesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ houseIdEnumValue CONSTANT)
public:
    explicit THousesSortProxyModel(QObject* parent = nullptr);

    THousesModel& housesModel() { return m_houses; }
    int houseIdEnumValue() const { return THousesModel::HouseIdRole; }

    const QString& townFilter() const { return m_townFilter; }
    int stateFilter() const { return m_stateFilter; }
    int houseTypeFilter() const { return m_houseTypeFilter; }
    int sortOrder() const { return m_sortOrder; }
    // Each re-filters and re-sorts and emits its signal when the value changes.
    void setTownFilter(const QString& town);
    void setStateFilter(int state);
    void setHouseTypeFilter(int houseType);
    void setSortOrder(int sortOrder);

signals:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // A total order: states outside the auction orders' groups come after every group.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    template <typename T> void changeValue(T& stored, const T& value, void (THousesSortProxyModel::*notify)());

    THousesModel m_houses;
    QCollator m_collator;
    QString m_townFilter;
    int m_stateFilter = static_cast<int>(qmlcomponents::TQuarnEnumsQmlType::EHouseState::HouseStateAllStates);
    int m_houseTypeFilter = 0;
    int m_sortOrder = 0;
};

} // namespace quarn::gamewindow
