#pragma once
// Everything the player market shows for one game session: the depot counts the market may offer from (the
// inherited counts), the transferable coins, the number of active offers, the details and offers of the item last
// browsed, the offer history and the player's own offers; and how large an offer the player may create.

#include "container/TObjectCountStorage.h"
#include "market/MarketRecords.h"

#include <memory>

namespace quarn::appearances {
class TAppearancesManager;
}

namespace quarn::game {
class TPlayerData;
}

namespace quarn::market {

class TMarketStorage : public container::TObjectCountStorage {
    Q_OBJECT

public:
    TMarketStorage(
        std::shared_ptr<appearances::TAppearancesManager> appearances, std::shared_ptr<game::TPlayerData> playerData);
    ~TMarketStorage() override;

    // The store-coin object counts the transferable coins, whatever the tier.
    uint32_t getObjectCount(uint16_t typeId, uint8_t tier) const override;
    uint32_t getObjectCount(uint16_t typeId) const override;
    // Forgets the offers, details and active offer count of a visit, so that the next one starts afresh; the depot
    // counts and the coins stay. Announces nothing.
    virtual void resetMarketData();
    virtual void setTransferableCoinBalance(int64_t balance);
    virtual uint32_t getMaximumOfferCreationAmount(
        const TMarketItemKey& key, EMarketOfferKind kind, uint64_t piecePrice) const;
    virtual TActiveOfferCount getActiveOfferCount() const;
    virtual void setActiveOfferCount(TActiveOfferCount count);
    virtual const TMarketItemDetails& getMarketItemDetails() const;
    virtual void setMarketItemDetails(const TMarketItemDetails& details);
    virtual const TMarketOfferList& getMarketOffers() const;
    // Each list replaces the stored one whole; offers of amount 0 are left out.
    virtual void setMarketOffers(const TMarketOfferList& offers);
    virtual const TMarketOfferList& getMarketHistory() const;
    virtual void setMarketHistory(const TMarketOfferList& offers);
    virtual const TMarketOfferList& getMarketOwnOffers() const;
    virtual void setMarketOwnOffers(const TMarketOfferList& offers);
    // The most pieces one offer may hold: 0 for no type, 64,000 of a stackable type, else 2,000.
    virtual uint32_t getMaximumOfferAmount(uint16_t typeId) const;

signals:
    void activeOfferCountChanged(quarn::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(quarn::market::TMarketItemDetails NewItemDetails);
    void marketOffersChanged(quarn::market::TMarketOfferList NewMarketOffers);
    void marketHistoryChanged(quarn::market::TMarketOfferList NewHistoryOffers);
    void marketOwnOffersChanged(quarn::market::TMarketOfferList NewHistoryOffers);

private:
    std::shared_ptr<appearances::TAppearancesManager> m_appearances;
    std::shared_ptr<game::TPlayerData> m_playerData;
    int64_t m_transferableCoinBalance = 0;
    TActiveOfferCount m_activeOfferCount = 0;
    TMarketItemDetails m_itemDetails;
    TMarketOfferList m_offers;
    TMarketOfferList m_ownOffers;
    TMarketOfferList m_history;
};

// Best price first on both sides (highest buy, lowest sell), then the offer that ends first.
bool compareMarketOffers(const TMarketOffer& left, const TMarketOffer& right);

} // namespace quarn::market
