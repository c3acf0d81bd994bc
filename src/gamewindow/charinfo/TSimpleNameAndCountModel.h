#pragma once
// Names with a count, one row each: the store blessings and the hirelings' outfits of the store purchases.

#include "cyclopedia/TStorePurchasesStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TSimpleNameAndCountModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TNameAndCount> {
    Q_OBJECT
public:
    enum ERole {
        NameRole = Qt::UserRole + 1,
        CountRole,
    };

    explicit TSimpleNameAndCountModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const cyclopedia::TNameAndCount& element, int role) const override;
};

} // namespace quarn::gamewindow
