#pragma once
// The player's blacklist for the invites page, one row per account in the order the server sent them.

#include "friends/TBlacklist.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TBlacklistModel : public ::shared::TSimpleVectorAbstractListModel<friends::TBlacklist::TBlacklistEntry> {
    Q_OBJECT

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        BlacklistDateRole,
    };

    // The rows' count and its signal come with the vector model.
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TBlacklist::TBlacklistEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
