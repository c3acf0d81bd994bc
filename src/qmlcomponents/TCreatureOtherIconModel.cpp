#include "qmlcomponents/TCreatureOtherIconModel.h"

namespace quarn::worldmap {

QVariant TCreatureOtherIconModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& entry = rows()[static_cast<size_t>(index.row())];
    switch (role) {
    case ImageRole:
        return entry.image;
    case ValueRole:
        return entry.value;
    case ShowValueRole:
        return entry.showValue;
    default:
        return {};
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return { { ImageRole, "image" }, { ValueRole, "value" }, { ShowValueRole, "showValue" } };
}

} // namespace quarn::worldmap
