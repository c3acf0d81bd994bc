/*
 * Lists preset objects for QML, handing out each whole object together with a flag read from
 * inside it.
 */
#include "gamewindow/outfits/TOutfitPresetsModel.h"

namespace quarn::gamewindow {

TOutfitPresetsModel::TOutfitPresetsModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TOutfitPresetsModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TOutfitPresetsModel::rowCountChanged);
}

QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return { { JsonDataRole, "jsondata" }, { EverythingOwnedRole, "everythingowned" } };
}

QVariant TOutfitPresetsModel::dataForElement(const QJsonObject& element, int role) const
{
    switch (role) {
    case JsonDataRole:
        return element;
    case EverythingOwnedRole:
        // A missing key or a value that is not a boolean reads as false, so a preset without the
        // flag counts as not fully owned.
        return element.value(QStringLiteral("everythingOwned")).toBool();
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
