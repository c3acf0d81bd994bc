#include "shared/TVectorListModelBase.h"

namespace shared {

TVectorListModelBase::TVectorListModelBase(QObject* parent)
    : QAbstractListModel(parent)
{
    // After the rows are in place, so a binding on `count` reads the new number.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TVectorListModelBase::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TVectorListModelBase::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TVectorListModelBase::rowCountChanged);
}

} // namespace shared
