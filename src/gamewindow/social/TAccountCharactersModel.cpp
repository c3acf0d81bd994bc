#include "gamewindow/social/TAccountCharactersModel.h"

#include "gamewindow/social/AccountCharacterOutfitData.h"

namespace quarn::gamewindow {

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
    static_assert(Addon2Role - OutfitIDRole + 1 == accountCharacterOutfitFieldCount);
    if (role >= OutfitIDRole && role <= Addon2Role)
        return accountCharacterOutfitData(element, role - OutfitIDRole);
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
    case IsOnlineRole:
        return element.isOnline;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
