#pragma once
// The trade with the NPC the player talks to, for one game session: the NPC's name and offers, the
// direction the widget shows (buy or sell), the goods the player owns as the server counts them, the
// free capacity, the currency the NPC trades in and the player's balance of a quest-flag currency.

#include "appearances/TNPCTradeCurrency.h"
#include "trade/TNPCTradeOffer.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::config {
class TSidebarOptions;
}
namespace quarn::container {
class TInventoryContainer;
}
namespace quarn::game {
class TPlayerData;
}

namespace quarn::trade {

// Object type id to the count the player owns.
using TNPCTradePlayerGoods = std::map<uint16_t, uint16_t>;

class TNPCTradeStorage : public QObject {
    Q_OBJECT

public:
    static constexpr int32_t directionBuy = 0;
    static constexpr int32_t directionSell = 1;

    // Each of the three may be empty; what exists is followed through its change signal.
    TNPCTradeStorage(std::shared_ptr<game::TPlayerData> playerData,
        std::shared_ptr<container::TInventoryContainer> inventory, std::shared_ptr<config::TSidebarOptions> options);
    ~TNPCTradeStorage() override;

    // A new offer list always opens in buy mode.
    virtual void setTraderInventory(TNPCTraderInventory inventory);
    const TNPCTraderInventory& getTraderInventory() const { return m_traderInventory; }
    // The offers of the current direction, in the trader's order.
    virtual std::vector<TNPCTradeOffer> getTradableOffers() const;
    virtual uint32_t getFreeCapacity() const;
    // Announces only a change, but stores the map in any case.
    virtual void setPlayerGoods(TNPCTradePlayerGoods goods);
    // What of a type may be sold: the owned count, less the equipped pieces unless equipped objects
    // may be sold; never below 0.
    virtual uint16_t getSellableAmount(uint16_t typeId) const;
    virtual int32_t getTradeDirection() const;
    virtual void setTradeDirection(int32_t direction);
    virtual void setTradeCurrency(std::optional<TNPCTradeCurrency> currency);
    virtual std::optional<TNPCTradeCurrency> getTradeCurrency() const;
    virtual bool hasTradeCurrency() const;
    virtual bool hasObjectTypeCurrency() const;
    virtual bool hasQuestFlagCurrency() const;
    virtual void setQuestFlagCurrencyBalance(int32_t balance);
    virtual int32_t getQuestFlagCurrencyBalance() const;

signals:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

public slots:
    virtual void onPlayerDataChanged();

private:
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<container::TInventoryContainer> m_inventory;
    std::shared_ptr<config::TSidebarOptions> m_options;
    int32_t m_tradeDirection = directionBuy;
    TNPCTraderInventory m_traderInventory;
    TNPCTradePlayerGoods m_playerGoods;
    uint32_t m_freeCapacity = 0;
    std::optional<TNPCTradeCurrency> m_tradeCurrency;
    int32_t m_questFlagCurrencyBalance = 0;
};

// The trader inventory of no NPC: the unknown name and no offers.
TNPCTraderInventory emptyTraderInventory();

} // namespace quarn::trade
