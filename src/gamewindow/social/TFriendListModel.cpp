/*
 * Serves friend entries by role. The block from world to second add-on is shared with the account
 * search's characters through accountCharacterRoleData; account, name, title and group are
 * answered here.
 */
#include "gamewindow/social/TFriendListModel.h"

#include "gamewindow/social/AccountCharacterRoleData.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" },
        { IsTournamentWinnerRole, "isTournamentWinner" }, { TitleRole, "title" }, { FriendGroupRole, "friendGroup" },
        { WorldRole, "world" }, { VocationRole, "vocation" }, { LevelRole, "level" }, { OutfitIDRole, "outfitID" },
        { OutfitHeadColorRole, "outfitHeadColor" }, { OutfitTorsoColorRole, "outfitTorsoColor" },
        { OutfitLegsColorRole, "outfitLegsColor" }, { OutfitDetailColorRole, "outfitDetailColor" },
        { OutfitFirstAddOnRole, "outfitFirstAddOn" }, { OutfitSecondAddOnRole, "outfitSecondAddOn" } };
}

QVariant TFriendListModel::dataForElement(const friends::TFriendList::TFriendEntry& element, int role) const
{
    // The role block and the shared field list must have the same length, or this fails to
    // compile. Their order is not checked, so a role moved within the block needs the same move in
    // accountCharacterRoleData.
    static_assert(OutfitSecondAddOnRole - WorldRole + 1 == accountCharacterRoleCount);
    if (role >= WorldRole && role <= OutfitSecondAddOnRole)
        return accountCharacterRoleData(element, role - WorldRole);
    switch (role) {
    case AccountIDRole:
        return static_cast<int>(element.accountID);
    case MaincharNameRole:
        return element.characterName;
    case IsTournamentWinnerRole:
        return element.isTournamentWinner;
    case TitleRole:
        return element.characterTitle;
    case FriendGroupRole:
        // The group travels as a plain number, which TFriendListSortProxyModel casts back to the
        // enumeration when it filters.
        return static_cast<int>(element.friendGroup);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
