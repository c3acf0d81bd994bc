#pragma once
// Friend invites for the invites page, one row each in the order the server sent them.

#include "friends/TInviteList.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TInviteListModel : public ::shared::TSimpleVectorAbstractListModel<friends::TInviteList::TInviteListEntry> {
    Q_OBJECT

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        TitleRole,
        InviterNameRole,
        InviteDateRole,
        IsTournamentWinnerRole,
    };

    // The rows' count and its signal come with the vector model.
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TInviteList::TInviteListEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
