/*
 * Exposes each activity's type number, type text, name and alias as roles, which
 * TActivitiesSortProxyModel reads to filter and sort.
 */
#include "gamewindow/social/TActivitiesModel.h"

namespace quarn::gamewindow {

TActivitiesModel::TActivitiesModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return { { TypeRole, "type" }, { TypeNameRole, "typeName" }, { NameRole, "name" }, { AliasRole, "alias" } };
}

QVariant TActivitiesModel::dataForElement(const TActivity& element, int role) const
{
    switch (role) {
    case TypeRole:
        // The number is the position of the alternative held, so reordering the alternatives would
        // change what the proxy's type switches hide.
        return static_cast<int>(element.activity.index());
    case TypeNameRole:
        return QStringLiteral("%1:").arg(element.typeName);
    case NameRole:
        return element.name;
    case AliasRole:
        return element.alias;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
