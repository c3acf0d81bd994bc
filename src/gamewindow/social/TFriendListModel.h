#pragma once
// The player's friends for the friend list page: one row per friend account with its main character's look, name,
// level, vocation, world and the friend group.

#include "friends/TFriendList.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TFriendListModel : public ::shared::TSimpleVectorAbstractListModel<friends::TFriendList::TFriendEntry> {
    Q_OBJECT

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        IsTournamentWinnerRole,
        TitleRole,
        FriendGroupRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIDRole,
        OutfitHeadColorRole,
        OutfitTorsoColorRole,
        OutfitLegsColorRole,
        OutfitDetailColorRole,
        OutfitFirstAddOnRole,
        OutfitSecondAddOnRole,
    };

    // The rows' count and its signal come with the vector model.
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TFriendList::TFriendEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
