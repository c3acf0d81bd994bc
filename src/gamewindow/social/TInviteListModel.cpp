/*
 * Exposes friend invites to QML: roleNames gives the delegate its property names, and
 * dataForElement picks the matching field from one entry for the role asked.
 */
#include "gamewindow/social/TInviteListModel.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" }, { TitleRole, "title" },
        { InviterNameRole, "inviterName" }, { InviteDateRole, "inviteDate" },
        { IsTournamentWinnerRole, "isTournamentWinner" } };
}

QVariant TInviteListModel::dataForElement(const friends::TInviteList::TInviteListEntry& element, int role) const
{
    switch (role) {
    case AccountIDRole:
        return element.accountID;
    case MaincharNameRole:
        return element.maincharName;
    case TitleRole:
        return element.title;
    case InviterNameRole:
        return element.inviterName;
    case InviteDateRole:
        // The view gets the date as finished text, not as a value it could compare.
        return ::shared::formatDateTime(element.inviteDate, true);
    case IsTournamentWinnerRole:
        return element.isTournamentWinner;
    // An unknown role gives an invalid QVariant, which QML reads as undefined.
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
