#pragma once
// The player's blacklist for the invites page, one row per account in the order the server sent them.

#include "friends/TBlacklist.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TBlacklistModel : public ::shared::TSimpleVectorAbstractListModel<friends::TBlacklist::TBlacklistEntry> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        BlacklistDateRole,
    };

    explicit TBlacklistModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant dataForElement(const friends::TBlacklist::TBlacklistEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
