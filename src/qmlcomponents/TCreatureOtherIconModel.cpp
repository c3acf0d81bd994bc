/*
 * Gives QML one field of an icon entry per role, under the names that delegates bind to.
 */
#include "qmlcomponents/TCreatureOtherIconModel.h"

namespace quarn::worldmap {

QVariant TCreatureOtherIconModel::dataForElement(const TQmlCreatureOtherIconEntry& entry, int role) const
{
    switch (role) {
    case ImageRole:
        return entry.image;
    case ValueRole:
        return entry.value;
    case ShowValueRole:
        return entry.showValue;
    default:
        // Roles outside these three, such as Qt::DisplayRole, yield an invalid QVariant.
        return {};
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return { { ImageRole, "image" }, { ValueRole, "value" }, { ShowValueRole, "showValue" } };
}

} // namespace quarn::worldmap
