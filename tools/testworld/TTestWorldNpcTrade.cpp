/*
 * Turns a client's trade requests into changes of gold and inventory, and into the messages that
 * show the result. open() remembers the NPC's offers, and handle() reads the later requests, which
 * name just a type id that is looked up among them. A purchase or sale is carried out first and
 * the reply is built afterwards, so the goods and gold it shows are those after the trade. The
 * balances and the inventory are held by reference and must outlive this object.
 */
#include "TTestWorldNpcTrade.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// These are both the resource ids sent to the client and the keys of the balances map, so a change
// here also changes where the gold is kept.
constexpr uint8_t BankGold = 0;
constexpr uint8_t CarriedGold = 1;
// The message mode of what the trade tells the player.
constexpr uint8_t TradeNpcMode = 32;

} // namespace

TTestWorldNpcTrade::TTestWorldNpcTrade(
    std::map<uint8_t, int64_t>& balances, TTestWorldInventory& inventory, std::function<void(const QString&)> log)
    : m_balances(balances)
    , m_inventory(inventory)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldNpcTrade::open(const TCreatureDescription& npc)
{
    if (npc.tradeOffers.isEmpty())
        return {};
    m_offers = npc.tradeOffers;
    QList<peers::TPeerNpcOffer> offers;
    for (const TNpcTradeOfferDescription& offer : npc.tradeOffers)
        offers.append({ offer.typeId, 0, offer.name, offer.weight, offer.sellPrice, offer.buyPrice });
    m_log("trade with " + npc.name);
    return gold() + peers::npcOffer(npc.name, offers) + goods();
}

// The balances are a reference, so this const method may use operator[], which adds an entry of 0
// for a resource the map does not hold yet.
QByteArray TTestWorldNpcTrade::gold() const
{
    return peers::resourceBalance(BankGold, m_balances[BankGold])
        + peers::resourceBalance(CarriedGold, m_balances[CarriedGold]);
}

const TNpcTradeOfferDescription* TTestWorldNpcTrade::offerOf(uint16_t typeId) const
{
    // The pointer leads into m_offers and is good until open() replaces the list; of two offers
    // for one type the first wins.
    for (const TNpcTradeOfferDescription& offer : m_offers)
        if (offer.typeId == typeId)
            return &offer;
    return nullptr;
}

bool TTestWorldNpcTrade::pay(std::map<uint8_t, int64_t>& balances, int64_t price)
{
    int64_t& carried = balances[CarriedGold];
    int64_t& bank = balances[BankGold];
    // Both balances are compared before either is touched, so a refused price changes nothing.
    // With 30 carried and 100 in the bank, a price of 50 takes 30 carried and 20 from the bank. A
    // negative price is its own minimum below and so adds to the carried gold.
    if (price > carried + bank)
        return false;
    const int64_t fromCarried = std::min(carried, price);
    carried -= fromCarried;
    bank -= price - fromCarried;
    return true;
}

QByteArray TTestWorldNpcTrade::goods() const
{
    const std::map<uint16_t, uint32_t> carried = m_inventory.carriedCounts();
    QList<std::pair<uint16_t, uint16_t>> owned;
    for (const TNpcTradeOfferDescription& offer : m_offers) {
        const auto found = carried.find(offer.typeId);
        // Types the player carries none of are left out, and a count beyond the 16-bit field is
        // capped: 70000 is sent as 65535.
        if (found != carried.end())
            owned.append({ offer.typeId, static_cast<uint16_t>(std::min<uint32_t>(found->second, 0xFFFF)) });
    }
    return peers::playerGoods(owned);
}

QByteArray TTestWorldNpcTrade::tell(const QString& text) const
{
    m_log("told: " + text);
    return peers::textMessage(TradeNpcMode, text);
}

QByteArray TTestWorldNpcTrade::buy(uint16_t typeId, uint16_t amount, const QString& request)
{
    const TNpcTradeOfferDescription* offer = offerOf(typeId);
    if (!offer || offer->buyPrice == 0 || amount == 0) {
        m_log(request + " refused");
        return {};
    }
    // Room is checked before paying, so a full backpack costs no gold.
    if (const QString full = m_inventory.backpackRefusal(m_inventory.objectsOf(typeId, amount)); !full.isEmpty()) {
        m_log(request + " refused");
        return m_inventory.refuse(full);
    }
    const int64_t price = int64_t { offer->buyPrice } * amount;
    if (!pay(m_balances, price)) {
        m_log(request + " refused");
        return m_inventory.refuse(QStringLiteral("You do not have enough gold."));
    }
    m_log(request);
    // What was bought shows in the backpack and, with the goods, in the trade; the message names both.
    const QByteArray put = m_inventory.putIntoBackpack(typeId, amount);
    // Putting the objects away is a statement of its own because + may evaluate its operands in
    // either order, and goods() must count the new ones.
    return put + goods() + gold()
        + tell(QString("Bought %1x %2 for %3 gold, put into your backpack.").arg(amount).arg(offer->name).arg(price));
}

QByteArray TTestWorldNpcTrade::sell(uint16_t typeId, uint16_t amount, bool ignoreEquipped)
{
    const TNpcTradeOfferDescription* offer = offerOf(typeId);
    uint32_t sold = 0;
    QByteArray taken;
    // Without an offer that has a sell price `sold` stays 0, so the code after the next check can
    // use `offer` without a null test.
    if (offer && offer->sellPrice != 0)
        taken = m_inventory.takeCarried(typeId, amount, !ignoreEquipped, sold);
    if (sold == 0)
        return goods() + gold() + m_inventory.refuse(QStringLiteral("You have nothing of this kind to sell."));
    // What was taken counts, not what was asked for: 4 taken at 25 each bring 100, even if 10 were
    // requested.
    const int64_t price = int64_t { offer->sellPrice } * sold;
    m_balances[CarriedGold] += price;
    return taken + goods() + gold() + tell(QString("Sold %1x %2 for %3 gold.").arg(sold).arg(offer->name).arg(price));
}

bool TTestWorldNpcTrade::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    switch (opcode) {
    case ClientLook: {
        const uint32_t typeId = reader.unsignedValue(2);
        reader.unsignedValue(1);
        if (reader.ok())
            m_log(QString("look at traded %1").arg(typeId));
        return true;
    }
    case ClientBuy: {
        const auto typeId = static_cast<uint16_t>(reader.unsignedValue(2));
        reader.unsignedValue(1);
        const auto amount = static_cast<uint16_t>(reader.unsignedValue(2));
        const uint32_t ignoreCapacity = reader.unsignedValue(1);
        const uint32_t bags = reader.unsignedValue(1);
        // A request cut short counts as handled, but changes nothing and gets no answer.
        if (!reader.ok())
            return true;
        const QString request = QString("buy %1 of %2 (ignore capacity %3, bags %4)")
                                    .arg(amount)
                                    .arg(typeId)
                                    .arg(ignoreCapacity)
                                    .arg(bags);
        answer = buy(typeId, amount, request);
        return true;
    }
    case ClientSell: {
        const auto typeId = static_cast<uint16_t>(reader.unsignedValue(2));
        reader.unsignedValue(1);
        const auto amount = static_cast<uint16_t>(reader.unsignedValue(2));
        const uint32_t ignoreEquipped = reader.unsignedValue(1);
        if (!reader.ok())
            return true;
        m_log(QString("sell %1 of %2 (ignore equipped %3)").arg(amount).arg(typeId).arg(ignoreEquipped));
        answer = sell(typeId, amount, ignoreEquipped != 0);
        return true;
    }
    case ClientClose:
        m_log("close NPC trade");
        return true;
    default:
        return false;
    }
}

} // namespace quarn::testworld
