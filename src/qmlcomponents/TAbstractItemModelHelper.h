#pragma once
// The QML singleton "AbstractItemModelHelper": wraps any item model into a THelperProxyModel,
// through which QML reads whole rows by role name.

#include <QAbstractItemModel>
#include <QObject>

namespace quarn::qmlcomponents {

class TAbstractItemModelHelper : public QObject {
    Q_OBJECT
public:
    explicit TAbstractItemModelHelper(QObject* parent = nullptr);

    // A new proxy that dies with the model and that the QML garbage collector may delete earlier.
    Q_INVOKABLE QObject* wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel);
};

} // namespace quarn::qmlcomponents
