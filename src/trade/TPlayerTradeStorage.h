#pragma once
// Both sides of a trade between two players, for one game session: the player's own offer and the partner's
// counter offer, each with the name the server sent and the offered objects in the server's order.

#include "appearances/TAppearanceInstance.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace quarn::trade {

using TPlayerTradeObjects = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;

class TPlayerTradeStorage : public QObject {
    Q_OBJECT

public:
    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    // Forgets both sides without announcing it.
    virtual void clearTrade();
    virtual QString getOwnName() const;
    virtual TPlayerTradeObjects getOwnOffer() const;
    // A new own offer starts a new trade: the counter offer is empty again, and both sides are announced.
    virtual void setOwnOffer(const QString& name, TPlayerTradeObjects objects);
    virtual QString getTradePartnerName() const;
    virtual TPlayerTradeObjects getCounterOffer() const;
    virtual void setCounterOffer(const QString& name, TPlayerTradeObjects objects);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_ownName;
    QString m_tradePartnerName;
    TPlayerTradeObjects m_ownOffer;
    TPlayerTradeObjects m_counterOffer;
};

} // namespace quarn::trade
