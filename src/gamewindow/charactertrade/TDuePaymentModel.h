#pragma once
// The character-trade payments still due, one row each, as the due-payment reminder lists them.

#include "authentication/TDuePaymentInformation.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TDuePaymentModel : public ::shared::TSimpleVectorAbstractListModel<trade::TDuePaymentInformation> {
    Q_OBJECT
public:
    enum ERole {
        CharacterNameRole = Qt::UserRole + 1,
        DueAmountStringRole,
        DueDateStringRole,
    };

    explicit TDuePaymentModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const trade::TDuePaymentInformation& element, int role) const override;
};

} // namespace quarn::gamewindow
