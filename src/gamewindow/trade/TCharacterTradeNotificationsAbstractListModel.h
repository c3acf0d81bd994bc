#pragma once
// The character auction's conditions or confirmations: one text per row with whether it is met, failed or a
// warning. Texts are rich text; what comes from the server is escaped.

#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

namespace quarn::gamewindow {

struct TCharacterTradeNotification {
    QString text;
    qmlcomponents::TQuarnEnumsQmlType::EYesNoWarning status = qmlcomponents::TQuarnEnumsQmlType::EYesNoWarning::Yes;
};

class TCharacterTradeNotificationsAbstractListModel
    : public ::shared::TSimpleVectorAbstractListModel<TCharacterTradeNotification> {
    Q_OBJECT

public:
    enum ERole { NotificationRole = Qt::UserRole + 1, StatusRole };

    explicit TCharacterTradeNotificationsAbstractListModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TCharacterTradeNotification& element, int role) const override;
};

} // namespace quarn::gamewindow
