#pragma once
// The Qt side of the vector list-model templates: QML reads a model's `count` and is told
// through `rowCountChanged` when rows come or go.

#include <QAbstractListModel>

namespace shared {

class TVectorListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit TVectorListModelBase(QObject* parent = nullptr);

    int count() const { return rowCount(); }

signals:
    void rowCountChanged();
};

} // namespace shared
