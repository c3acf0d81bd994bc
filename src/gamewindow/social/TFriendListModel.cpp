#include "gamewindow/social/TFriendListModel.h"

#include "gamewindow/social/AccountCharacterOutfitData.h"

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
    static_assert(OutfitSecondAddOnRole - OutfitIDRole + 1 == accountCharacterOutfitFieldCount);
    if (role >= OutfitIDRole && role <= OutfitSecondAddOnRole)
        return accountCharacterOutfitData(element, role - OutfitIDRole);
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
        return static_cast<int>(element.friendGroup);
    case WorldRole:
        return element.world;
    case VocationRole:
        return element.vocation;
    case LevelRole:
        return element.level;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
