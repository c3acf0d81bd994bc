/*
 * Keeps the state of one NPC trade in plain members and turns changes to it into signals. Offers
 * are stored whole and filtered by direction each time they are asked for, so switching between
 * buying and selling needs no new data from outside. Free capacity is a cached copy: the
 * constructor reads it once and onPlayerDataChanged refreshes it. The sellable amount is worked
 * out on demand from the stored goods, the equipped pieces and the player's options. New values
 * are stored before their signal goes out, so a listener that reads back sees the new state.
 */
#include "trade/TNPCTradeStorage.h"

#include "config/TSidebarOptions.h"
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"

#include <algorithm>

namespace quarn::trade {

TNPCTraderInventory emptyTraderInventory()
{
    return { qtTrId("dummy_unknown"), {} };
}

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<game::TPlayerData> playerData,
    std::shared_ptr<container::TInventoryContainer> inventory, std::shared_ptr<config::TSidebarOptions> options)
    : m_playerData(std::move(playerData))
    , m_inventory(std::move(inventory))
    , m_options(std::move(options))
    , m_traderInventory(emptyTraderInventory())
{
    // Equipping or removing an object alters what getSellableAmount subtracts, so an inventory
    // change is passed on as a change of the player's goods.
    if (m_inventory)
        connect(m_inventory.get(), &container::TInventoryContainer::inventoryChanged, this,
            &TNPCTradeStorage::playerInventoryChanged);
    if (m_playerData) {
        connect(
            m_playerData.get(), &game::TPlayerData::playerDataChanged, this, &TNPCTradeStorage::onPlayerDataChanged);
        // Reading the capacity here gives the later comparison in onPlayerDataChanged a real
        // starting value instead of 0.
        m_freeCapacity = m_playerData->getFreeCapacity();
    }
    // An option such as selling equipped objects changes what may be traded.
    if (m_options)
        connect(m_options.get(), &config::TSidebarOptions::npcTradeOptionsChanged, this,
            &TNPCTradeStorage::traderInventoryChanged);
    emit traderInventoryChanged();
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTraderInventory(TNPCTraderInventory inventory)
{
    m_traderInventory = std::move(inventory);
    // The direction is set directly rather than through setTradeDirection, so listeners get one
    // signal for the new offers and the reset direction together.
    m_tradeDirection = directionBuy;
    emit traderInventoryChanged();
}

std::vector<TNPCTradeOffer> TNPCTradeStorage::getTradableOffers() const
{
    std::vector<TNPCTradeOffer> offers;
    for (const TNPCTradeOffer& offer : m_traderInventory.offers) {
        // A price of 0 means the offer does not exist in that direction: with a buy price of 50
        // and a sell price of 0 it is listed when buying and left out when selling. Any direction
        // other than directionSell filters by the buy price.
        if ((m_tradeDirection == directionSell ? offer.sellPrice : offer.buyPrice) != 0)
            offers.push_back(offer);
    }
    return offers;
}

uint32_t TNPCTradeStorage::getFreeCapacity() const
{
    return m_freeCapacity;
}

void TNPCTradeStorage::setPlayerGoods(TNPCTradePlayerGoods goods)
{
    // The comparison has to come before the move, which leaves the parameter without a dependable
    // value.
    const bool changed = goods != m_playerGoods;
    m_playerGoods = std::move(goods);
    if (changed)
        emit playerInventoryChanged();
}

uint16_t TNPCTradeStorage::getSellableAmount(uint16_t typeId) const
{
    const auto owned = m_playerGoods.find(typeId);
    // Without options nothing counts as sellable, even if the type is owned.
    if (owned == m_playerGoods.end() || !m_options)
        return 0;
    // Without an inventory the equipped pieces cannot be counted, so the full owned count is
    // returned.
    if (m_options->npcTradeOptions().allowSellingEquippedItems || !m_inventory)
        return owned->second;
    // More may be equipped than the server reports as owned; that leaves nothing to sell, not a wrapped count.
    const uint32_t equipped = m_inventory->countObjectsOfType(typeId);
    // With 5 owned and 2 equipped this gives 3; with 1 owned and 2 equipped the subtrahend is
    // capped at 1 and the result is 0.
    return static_cast<uint16_t>(owned->second - std::min<uint32_t>(equipped, owned->second));
}

int32_t TNPCTradeStorage::getTradeDirection() const
{
    return m_tradeDirection;
}

void TNPCTradeStorage::setTradeDirection(int32_t direction)
{
    if (direction == m_tradeDirection)
        return;
    m_tradeDirection = direction;
    emit traderInventoryChanged();
}

void TNPCTradeStorage::setTradeCurrency(std::optional<TNPCTradeCurrency> currency)
{
    if (currency == m_tradeCurrency)
        return;
    m_tradeCurrency = std::move(currency);
    emit tradeCurrencyChanged();
}

std::optional<TNPCTradeCurrency> TNPCTradeStorage::getTradeCurrency() const
{
    return m_tradeCurrency;
}

bool TNPCTradeStorage::hasTradeCurrency() const
{
    return m_tradeCurrency.has_value();
}

bool TNPCTradeStorage::hasObjectTypeCurrency() const
{
    // The optional is tested first because dereferencing it while empty is undefined behaviour.
    return m_tradeCurrency && std::holds_alternative<TObjectTypeCurrency>(*m_tradeCurrency);
}

bool TNPCTradeStorage::hasQuestFlagCurrency() const
{
    return m_tradeCurrency && std::holds_alternative<TQuestFlagCurrency>(*m_tradeCurrency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(int32_t balance)
{
    if (balance == m_questFlagCurrencyBalance)
        return;
    m_questFlagCurrencyBalance = balance;
    emit questFlagCurrencyBalanceChanged();
}

int32_t TNPCTradeStorage::getQuestFlagCurrencyBalance() const
{
    return m_questFlagCurrencyBalance;
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_playerData)
        return;
    const uint32_t capacity = m_playerData->getFreeCapacity();
    // Player data also changes for reasons other than capacity, and those must not make listeners
    // rebuild the offers.
    if (capacity == m_freeCapacity)
        return;
    // The value is stored in sell mode too, where no signal follows; a later switch to buying
    // announces the offers and listeners then read the current capacity.
    m_freeCapacity = capacity;
    // What can be bought depends on the capacity.
    if (m_tradeDirection == directionBuy)
        emit traderInventoryChanged();
}

} // namespace quarn::trade
