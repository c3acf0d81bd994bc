/*
 * Gives QML named access to each row, a world type paired with its check state.
 */
#include "highscores/TWorldTypeModel.h"

namespace quarn::highscores {

QHash<int, QByteArray> TWorldTypeModel::roleNames() const
{
    return { { WorldTypeRole, "worldType" }, { NameRole, "name" }, { CheckedRole, "checked" } };
}

QVariant TWorldTypeModel::dataForElement(const std::pair<TWorldTypeInfo, bool>& element, int role) const
{
    switch (role) {
    case WorldTypeRole:
        return element.first.worldType;
    case NameRole:
        return element.first.name;
    case CheckedRole:
        return element.second;
    default:
        break;
    }
    // An invalid QVariant answers roles not listed above, Qt's own such as Qt::DisplayRole
    // included.
    return {};
}

} // namespace quarn::highscores
