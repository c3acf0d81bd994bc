/*
 * Offers each house item to QML under three named roles. A new role needs both a name in roleNames
 * and a case in dataForElement.
 */
#include "gamewindow/charinfo/THouseItemModel.h"

namespace quarn::gamewindow {

THouseItemModel::THouseItemModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    return { { AppearanceTypeIDRole, "appearanceTypeID" }, { NameRole, "name" }, { CountRole, "count" } };
}

QVariant THouseItemModel::dataForElement(const cyclopedia::THouseItem& element, int role) const
{
    switch (role) {
    case AppearanceTypeIDRole:
        return element.id;
    case NameRole:
        return element.name;
    case CountRole:
        return element.count;
    default:
        // An unhandled role yields an invalid QVariant, which QML sees as undefined.
        return {};
    }
}

} // namespace quarn::gamewindow
