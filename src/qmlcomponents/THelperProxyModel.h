#pragma once
// A pass-through view of any item model that lets QML read a whole row as a map from role
// names to values, which QML cannot do with the model itself.

#include <QIdentityProxyModel>

namespace quarn::qmlcomponents {

class THelperProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit THelperProxyModel(QObject* parent = nullptr);

    // The row of the source index as role name -> value; invalid when the index is not in this proxy.
    Q_INVOKABLE QVariant sourceItemData(const QModelIndex& pSourceModelIndex) const;
    // Invalid when the row or the role name does not exist.
    Q_INVOKABLE QVariant sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const;
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

} // namespace quarn::qmlcomponents
