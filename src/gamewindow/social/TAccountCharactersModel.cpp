#include "gamewindow/social/TAccountCharactersModel.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

TAccountCharactersModel::TAccountCharactersModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    return { { CharacterIDRole, "characterID" }, { CharacterNameRole, "characterName" },
        { IsTournamentWinnerRole, "isTournamentWinner" }, { IsMainCharacterRole, "isMainCharacter" },
        { CharacterTitleRole, "characterTitle" }, { WorldRole, "world" }, { VocationRole, "vocation" },
        { LevelRole, "level" }, { OutfitIDRole, "outfitID" }, { HeadColorRole, "headColor" },
        { TorsoColorRole, "torsoColor" }, { LegsColorRole, "legsColor" }, { DetailColorRole, "detailColor" },
        { Addon1Role, "addon1" }, { Addon2Role, "addon2" }, { IsOnlineRole, "isOnline" } };
}

QVariant TAccountCharactersModel::dataForElement(const friends::TAccountCharacterListEntry& element, int role) const
{
    switch (role) {
    case CharacterIDRole:
        return element.characterID;
    case CharacterNameRole:
        return element.characterName;
    case IsTournamentWinnerRole:
        return element.isTournamentWinner;
    case IsMainCharacterRole:
        return element.isMainCharacter;
    case CharacterTitleRole:
        return element.characterTitle;
    case WorldRole:
        return element.world;
    case VocationRole:
        return element.vocation;
    case LevelRole:
        return element.level;
    case OutfitIDRole:
        return element.outfitID;
    case HeadColorRole:
        return appearances::getOutfitColor(element.headColor);
    case TorsoColorRole:
        return appearances::getOutfitColor(element.torsoColor);
    case LegsColorRole:
        return appearances::getOutfitColor(element.legsColor);
    case DetailColorRole:
        return appearances::getOutfitColor(element.detailColor);
    case Addon1Role:
        return element.addon1;
    case Addon2Role:
        return element.addon2;
    case IsOnlineRole:
        return element.isOnline;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
