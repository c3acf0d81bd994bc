/*
 * Supplies blacklist entries by role, passing the account id and name on as stored and the date
 * through formatDateTime; a role it does not know gives an invalid QVariant.
 */
#include "gamewindow/social/TBlacklistModel.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" },
        { BlacklistDateRole, "blacklistDate" } };
}

QVariant TBlacklistModel::dataForElement(const friends::TBlacklist::TBlacklistEntry& element, int role) const
{
    switch (role) {
    case AccountIDRole:
        return element.accountID;
    case MaincharNameRole:
        return element.maincharName;
    case BlacklistDateRole:
        return ::shared::formatDateTime(element.blacklistDate, true);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
