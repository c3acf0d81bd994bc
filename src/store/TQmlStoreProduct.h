#pragma once
// One product of a store offer for QML: its name and picture.

#include "store/StoreRecords.h"

#include <QObject>

#include <memory>

namespace quarn::store {

class TQmlStoreVisualisation;

class TQmlStoreProduct : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject* visualisation READ visualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProduct& product);
    ~TQmlStoreProduct() override;

    QString name() const { return m_name; }
    QObject* visualisation() const;

private:
    const QString m_name;
    const std::unique_ptr<TQmlStoreVisualisation> m_pVisualisation;
};

} // namespace quarn::store
