#pragma once
// Damage by type, largest amount first and equal amounts by damage type, over the list model it owns.

#include "gamewindow/analysers/TTypedDamageModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::gamewindow {

class TSortedTypedDamageModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TSortedTypedDamageModel(QObject* parent = nullptr);
    // Lets go of the list model before it is destroyed.
    ~TSortedTypedDamageModel() override;

    TTypedDamageModel& typedDamageModel() { return *m_model; }

protected:
    // For the lists whose roles carry other names.
    TSortedTypedDamageModel(std::unique_ptr<TTypedDamageModel> model, QObject* parent);

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<TTypedDamageModel> m_model;
};

} // namespace quarn::gamewindow
