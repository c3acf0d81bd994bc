/*
 * Presents a snapshot of an account to QML. Nothing changes after construction, which is why the
 * properties are CONSTANT and a newer state needs a new object.
 */
#pragma once
// The account of the character shown, beside its general statistics: online and premium state, loyalty title
// and badges.

#include "cyclopedia/TAccountInfosStorage.h"
#include "gamewindow/records/TAccountBadgesModel.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TAccountInfoQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos READ canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle CONSTANT)
    Q_PROPERTY(QObject* accountBadges READ accountBadges CONSTANT)

public:
    explicit TAccountInfoQmlData(cyclopedia::TAccountInfosStorage info, QObject* parent = nullptr);

    // Only passed on: the other getters return their values whatever it says, so the user of this
    // object has to check it.
    bool canShowAccountInfos() const { return m_info.canShowAccountInfos; }
    bool isOnline() const { return m_info.online; }
    bool isPremium() const { return m_info.premium; }
    QString loyaltyTitle() const { return m_info.loyaltyTitle; }
    // Points at a member, so it is valid only as long as this object and must not be deleted by
    // the receiver.
    QObject* accountBadges() { return &m_badges; }

private:
    const cyclopedia::TAccountInfosStorage m_info;
    TAccountBadgesModel m_badges;
};

} // namespace quarn::gamewindow
