#pragma once
// Damage taken by source, largest amount first and equal amounts by name, over the list model it owns.

#include "gamewindow/analysers/TDamageSourceModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TSortedDamageSourceModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TSortedDamageSourceModel(QObject* parent = nullptr);
    // Lets go of the list model before it is destroyed.
    ~TSortedDamageSourceModel() override;

    TDamageSourceModel& damageSourceModel() { return m_model; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TDamageSourceModel m_model;
};

} // namespace quarn::gamewindow
