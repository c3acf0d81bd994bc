/*
 * Answers role requests for a character row in two ways: the block from world to second add-on
 * goes to the shared accountCharacterRoleData, the other roles are handled here.
 */
#include "gamewindow/social/TAccountCharactersModel.h"

#include "gamewindow/social/AccountCharacterRoleData.h"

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
    // Stops the build when the block grows or shrinks without the shared count. It cannot notice
    // two swapped roles, which would show one value under the other's name.
    static_assert(Addon2Role - WorldRole + 1 == accountCharacterRoleCount);
    // Subtracting WorldRole gives the shared field number: LevelRole lies two past WorldRole, so
    // it becomes field 2, the level.
    if (role >= WorldRole && role <= Addon2Role)
        return accountCharacterRoleData(element, role - WorldRole);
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
    case IsOnlineRole:
        return element.isOnline;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
