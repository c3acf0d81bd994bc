#pragma once
// Friend invites for the invites page, one row each in the order the server sent them.

#include "friends/TInviteList.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TInviteListModel : public ::shared::TSimpleVectorAbstractListModel<friends::TInviteList::TInviteListEntry> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        TitleRole,
        InviterNameRole,
        InviteDateRole,
        IsTournamentWinnerRole,
    };

    explicit TInviteListModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant dataForElement(const friends::TInviteList::TInviteListEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
