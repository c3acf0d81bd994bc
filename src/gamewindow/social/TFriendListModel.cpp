#include "gamewindow/social/TFriendListModel.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

TFriendListModel::TFriendListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TFriendListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TFriendListModel::rowCountChanged);
}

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
    case OutfitIDRole:
        return element.outfitID;
    case OutfitHeadColorRole:
        return appearances::getOutfitColor(element.headColor);
    case OutfitTorsoColorRole:
        return appearances::getOutfitColor(element.torsoColor);
    case OutfitLegsColorRole:
        return appearances::getOutfitColor(element.legsColor);
    case OutfitDetailColorRole:
        return appearances::getOutfitColor(element.detailColor);
    case OutfitFirstAddOnRole:
        return element.addon1;
    case OutfitSecondAddOnRole:
        return element.addon2;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
