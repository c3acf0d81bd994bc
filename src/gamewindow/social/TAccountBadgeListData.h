#pragma once
// One account search result's public badges for QML; a new result brings a new object.

#include "friends/TAccountBadge.h"

#include <QObject>

#include <vector>

namespace quarn::gamewindow {

class TAccountBadgesModel;

class TAccountBadgeListData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* accountBadgesModel READ accountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(std::vector<friends::TAccountBadge> badges, QObject* parent = nullptr);

    QObject* accountBadgesModel() const;
    TAccountBadgesModel* model() const { return m_model; }

private:
    TAccountBadgesModel* m_model;
};

} // namespace quarn::gamewindow
