#pragma once
// One offer row of the market dialog (an item's offers, the history or the player's own offers), with its texts
// ready for QML. The market controller makes them and deletes them when their list is rebuilt.

#include "market/MarketRecords.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::market {

class TDisplayMarketOffer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ terminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ terminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ bidder CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ itemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ totalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ piecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ endsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ auctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ maximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    // `itemName` is the object type's name; `maximumAcceptAmount` and `dubious` as the controller works them out.
    TDisplayMarketOffer(
        const TMarketOffer& offer, const QString& itemName, int32_t maximumAcceptAmount, bool dubious);

    int terminationTimestamp() const { return m_offerTimestamp; }
    int terminationTimestampUniqueIdentifier() const { return m_offerCounter; }
    QString bidder() const { return m_bidder; }
    QString itemName() const { return m_itemName; }
    QString itemNameWithTier() const;
    QString amountText() const;
    QString totalPriceText() const;
    QString piecePriceText() const;
    QString endsAtTime() const { return m_endsAtTime; }
    QString auctionStatus() const { return m_statusText; }
    int maximumAcceptAmount() const { return m_maximumAcceptAmount; }
    bool isDubious() const { return m_dubious; }
    int tier() const { return m_tier; }
    uint64_t piecePrice() const { return m_piecePrice; }

    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    int32_t m_offerTimestamp;
    int32_t m_offerCounter;
    QString m_bidder;
    QString m_itemName;
    int32_t m_amount;
    uint64_t m_piecePrice;
    QString m_endsAtTime;
    QString m_statusText;
    int32_t m_maximumAcceptAmount;
    bool m_dubious;
    int32_t m_tier;
};

// Amount times piece price as a signed 64-bit total; a product beyond its range stays at the largest value, so a
// hostile price never shows as a small or negative total.
int64_t saturatedMarketTotal(int64_t amount, uint64_t piecePrice);
// The status text of an offer state of one side.
QString marketOfferStatusText(uint32_t state, EMarketOfferKind kind);

} // namespace quarn::market
