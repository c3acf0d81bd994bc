#pragma once
// One store category for QML with its pictures and its subcategories (owned). Two categories are equal when their
// names, pictures and subcategory trees are, so the dialog keeps an unchanged list and QML its selection.

#include <QObject>
#include <QStringList>

namespace quarn::store {

class TQmlStoreCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ imageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject*> subcategoryList READ subcategoryList CONSTANT)

public:
    // Takes the subcategories over.
    TQmlStoreCategory(const QString& name, const QStringList& imageIdentifiers, QList<QObject*> subcategories);
    ~TQmlStoreCategory() override;

    QString name() const { return m_name; }
    QStringList imageIdentifiers() const { return m_imageIdentifiers; }
    QList<QObject*> subcategoryList() const { return m_subcategories; }

    bool operator==(const TQmlStoreCategory& other) const;
    bool operator!=(const TQmlStoreCategory& other) const { return !(*this == other); }

private:
    const QString m_name;
    const QStringList m_imageIdentifiers;
    const QList<QObject*> m_subcategories;
};

} // namespace quarn::store
