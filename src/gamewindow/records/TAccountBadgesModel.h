#pragma once
// The badges of an account, one row each, in the order they were given.

#include "friends/TAccountBadge.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<friends::TAccountBadge> {
    Q_OBJECT
public:
    enum ERole {
        BadgeIDRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeDescriptionRole,
        BadgeIconRole,
        IsBadgeVisibleRole,
        IsBadgeUnlockedRole,
    };

    explicit TAccountBadgesModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TAccountBadge& element, int role) const override;
};

} // namespace quarn::gamewindow
