/*
 * Sorts the owned list model through a proxy. The whole order lies in lessThan, which compares the
 * raw amounts and identifiers of two source rows.
 */
#include "gamewindow/analysers/TSortedDamageSourceModel.h"

namespace quarn::gamewindow {

TSortedDamageSourceModel::TSortedDamageSourceModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_model);
    // Ascending on purpose: lessThan already puts the larger amount first, and a descending sort
    // would turn both the amounts and the names round.
    sort(0, Qt::AscendingOrder);
}

TSortedDamageSourceModel::~TSortedDamageSourceModel()
{
    setSourceModel(nullptr);
}

bool TSortedDamageSourceModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const uint leftAmount = left.data(TDamageSourceModel::DamageValueRole).toUInt();
    const uint rightAmount = right.data(TDamageSourceModel::DamageValueRole).toUInt();
    if (leftAmount != rightAmount)
        return leftAmount > rightAmount;
    return left.data(TDamageSourceModel::TypeIdentifierRole).toString()
        < right.data(TDamageSourceModel::TypeIdentifierRole).toString();
}

} // namespace quarn::gamewindow
