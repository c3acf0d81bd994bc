#pragma once
// What the blessings dialog shows: the blessings with charges and the history as QML objects,
// and the texts on promotion and death penalties, which follow the account's premium status.

#include "game/TBlessingDialogData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quarn::game {

class TQmlBlessingDialogData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> blessingsWithCharges READ getBlessingsWithCharges CONSTANT)
    Q_PROPERTY(QList<QObject*> blessingHistory READ getBlessingHistory CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QString promotionLossReductionText READ getPromotionLossReductionText NOTIFY premiumStatusChanged)
    Q_PROPERTY(QStringList deathPenaltyText READ getDeathPenaltyText CONSTANT)

public:
    // The entry objects are children of this object: QML never owns them.
    TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium, QObject* parent = nullptr);
    ~TQmlBlessingDialogData() override;

    QList<QObject*> getBlessingsWithCharges() const { return m_blessingsWithCharges; }
    QList<QObject*> getBlessingHistory() const { return m_blessingHistory; }
    bool isPremium() const { return m_isPremium; }
    // Announces only a change.
    void setPremium(bool isPremium);
    QString getPromotionLossReductionText() const;
    QStringList getDeathPenaltyText() const;

signals:
    void premiumStatusChanged();

private:
    TBlessingDialogData m_data;
    QList<QObject*> m_blessingsWithCharges;
    QList<QObject*> m_blessingHistory;
    bool m_isPremium;
};

} // namespace quarn::game
