/*
 * Maps each name and count pair to two roles, which QML delegates reach by the names given in
 * roleNames.
 */
#include "gamewindow/charinfo/TSimpleNameAndCountModel.h"

namespace quarn::gamewindow {

TSimpleNameAndCountModel::TSimpleNameAndCountModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    return { { NameRole, "name" }, { CountRole, "count" } };
}

QVariant TSimpleNameAndCountModel::dataForElement(const cyclopedia::TNameAndCount& element, int role) const
{
    switch (role) {
    case NameRole:
        return element.name;
    case CountRole:
        return element.count;
    default:
        // Other roles, Qt::DisplayRole among them, get an invalid QVariant.
        return {};
    }
}

} // namespace quarn::gamewindow
