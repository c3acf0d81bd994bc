/*
 * Serves title rows by role; all values are stored fields except whether a title can be chosen,
 * which is derived from two of them.
 */
#include "gamewindow/charinfo/TTitlesModel.h"

namespace quarn::gamewindow {

TTitlesModel::TTitlesModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return { { TitleIdRole, "titleId" }, { NameRole, "name" }, { DescriptionRole, "description" },
        { IsPermanentRole, "isPermanent" }, { IsUnlockedRole, "isUnlocked" }, { CanBeChosenRole, "canBeChosen" } };
}

QVariant TTitlesModel::dataForElement(const cyclopedia::TCharacterTitle& element, int role) const
{
    switch (role) {
    case TitleIdRole:
        return element.id;
    case NameRole:
        return element.name;
    case DescriptionRole:
        return element.description;
    case IsPermanentRole:
        return element.permanent;
    case IsUnlockedRole:
        return element.unlocked;
    case CanBeChosenRole:
        // A temporary title passes even when it isn't unlocked; a permanent one passes only once
        // it is.
        return !element.permanent || element.unlocked;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
