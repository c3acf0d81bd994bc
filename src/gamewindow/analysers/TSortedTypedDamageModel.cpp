/*
 * Sorts a list of typed damage through a proxy that owns the list. Both constructors end in the
 * protected one, which attaches and sorts the model. A derived class may supply its own model, but
 * it must answer ValueRole and TypeIdentifierRole, because lessThan reads those.
 */
#include "gamewindow/analysers/TSortedTypedDamageModel.h"

namespace quarn::gamewindow {

TSortedTypedDamageModel::TSortedTypedDamageModel(QObject* parent)
    : TSortedTypedDamageModel(std::make_unique<TTypedDamageModel>(), parent)
{
}

// The model must not be null, since typedDamageModel dereferences it unchecked.
TSortedTypedDamageModel::TSortedTypedDamageModel(std::unique_ptr<TTypedDamageModel> model, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(std::move(model))
{
    setSourceModel(m_model.get());
    sort(0, Qt::AscendingOrder);
}

TSortedTypedDamageModel::~TSortedTypedDamageModel()
{
    // m_model is destroyed before the proxy base class, which would otherwise still point at it.
    setSourceModel(nullptr);
}

bool TSortedTypedDamageModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const uint leftAmount = left.data(TTypedDamageModel::ValueRole).toUInt();
    const uint rightAmount = right.data(TTypedDamageModel::ValueRole).toUInt();
    // Amounts of 300 for type 1 and 120 for types 4 and 2 are listed as 1, 2, 4; the tie-break
    // keeps equal rows from swapping places.
    if (leftAmount != rightAmount)
        return leftAmount > rightAmount;
    return left.data(TTypedDamageModel::TypeIdentifierRole).toInt()
        < right.data(TTypedDamageModel::TypeIdentifierRole).toInt();
}

} // namespace quarn::gamewindow
