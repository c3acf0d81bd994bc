/*
 * Gives QML the rows of a notification list under two role names, one for the text and one for its
 * status, while the rows themselves are kept by the base class.
 */
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"

namespace quarn::gamewindow {

TCharacterTradeNotificationsAbstractListModel::TCharacterTradeNotificationsAbstractListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    return { { NotificationRole, "notification" }, { StatusRole, "status" } };
}

QVariant TCharacterTradeNotificationsAbstractListModel::dataForElement(
    const TCharacterTradeNotification& element, int role) const
{
    switch (role) {
    case NotificationRole:
        return element.text;
    case StatusRole:
        // An enum has no QVariant constructor of its own, hence fromValue.
        return QVariant::fromValue(element.status);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
