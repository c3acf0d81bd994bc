/*
 * Presents account badges to QML: roleNames sets the names by which a delegate reads a badge, and
 * dataForElement gives the value of one badge for the role asked.
 */
#include "gamewindow/records/TAccountBadgesModel.h"

#include "shared/ImageProviders.h"

namespace quarn::gamewindow {

TAccountBadgesModel::TAccountBadgesModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    // A new role needs an entry here as well as a case in dataForElement; without the entry
    // delegates cannot name it.
    return { { BadgeIDRole, "badgeID" }, { BadgeNameRole, "badgeName" }, { BadgeDescriptionRole, "badgeDescription" },
        { BadgeIconRole, "badgeIcon" }, { IsBadgeVisibleRole, "isBadgeVisible" },
        { IsBadgeUnlockedRole, "isBadgeUnlocked" } };
}

QVariant TAccountBadgesModel::dataForElement(const friends::TAccountBadge& element, int role) const
{
    switch (role) {
    case BadgeIDRole:
        return element.badgeID;
    case BadgeNameRole:
        return element.name;
    case BadgeDescriptionRole:
        return element.description;
    case BadgeIconRole:
        return shared::getFriendBadgeIconUrl(static_cast<int>(element.badgeID));
    case IsBadgeVisibleRole:
        return element.isVisible;
    case IsBadgeUnlockedRole:
        return element.isUnlocked;
    default:
        // Roles outside the enumeration, such as Qt::DisplayRole, get an invalid variant, which Qt
        // takes as no data.
        return {};
    }
}

} // namespace quarn::gamewindow
