/*
 * Collects a source row into a QVariantMap in sourceItemData, which the lookups by role name and
 * by row number both go through.
 */
#include "qmlcomponents/THelperProxyModel.h"

namespace quarn::qmlcomponents {

THelperProxyModel::THelperProxyModel(QObject* parent)
    : QIdentityProxyModel(parent)
{
}

QVariant THelperProxyModel::sourceItemData(const QModelIndex& pSourceModelIndex) const
{
    // The identity mapping would pass an index of another model through as if it were ours.
    if (pSourceModelIndex.model() != sourceModel())
        return {};
    const QModelIndex proxyIndex = mapFromSource(pSourceModelIndex);
    // Without a source model an invalid index passes the test above, both sides being null, and
    // has to stop here before sourceModel() is dereferenced.
    if (!proxyIndex.isValid())
        return {};
    QVariantMap row;
    const auto roles = sourceModel()->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        const QString name = QString::fromUtf8(it.value());
        if (!name.isEmpty())
            row.insert(name, data(proxyIndex, it.key()));
    }
    return row;
}

QVariant THelperProxyModel::sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const
{
    // An invalid row turns into an empty map, whose value() is an invalid QVariant.
    return sourceItemData(pSourceModelIndex).toMap().value(RoleName);
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    if (!sourceModel())
        return {};
    return sourceItemData(sourceModel()->index(RowIndex, 0));
}

} // namespace quarn::qmlcomponents
