#pragma once
// The house items bought in the store, one row per object type with its count.

#include "cyclopedia/TStorePurchasesStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class THouseItemModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::THouseItem> {
    Q_OBJECT
public:
    enum ERole {
        AppearanceTypeIDRole = Qt::UserRole + 1,
        NameRole,
        CountRole,
    };

    explicit THouseItemModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const cyclopedia::THouseItem& element, int role) const override;
};

} // namespace quarn::gamewindow
