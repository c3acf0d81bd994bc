/*
 * Translates the roles QML asks for into the fields of one entry, while the base class supplies
 * the list around them.
 */
#include "gamewindow/prey/TPreyBestiarySelectionModel.h"

namespace quarn::gamewindow {

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { IsHuntingTaskSelectedRole, "isHuntingTaskSelected" } };
}

QVariant TPreyBestiarySelectionModel::dataForElement(const TPreyBestiarySelectionEntry& entry, int role) const
{
    switch (role) {
    case IdRole:
        // The cast makes the variant hold a plain int, whatever integer type the race id has.
        return static_cast<int>(entry.raceId);
    case NameRole:
        return entry.name;
    case IsHuntingTaskSelectedRole:
        return entry.isHuntingTaskSelected;
    default:
        // An unknown role gives an invalid variant, which Qt reads as no data.
        return {};
    }
}

} // namespace quarn::gamewindow
