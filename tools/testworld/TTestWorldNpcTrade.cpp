#include "TTestWorldNpcTrade.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t BankGold = 0;
constexpr uint8_t CarriedGold = 1;

} // namespace

TTestWorldNpcTrade::TTestWorldNpcTrade(std::map<uint8_t, int64_t>& balances, std::function<void(const QString&)> log)
    : m_balances(balances)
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

QByteArray TTestWorldNpcTrade::gold() const
{
    return peers::resourceBalance(BankGold, m_balances[BankGold])
        + peers::resourceBalance(CarriedGold, m_balances[CarriedGold]);
}

const TNpcTradeOfferDescription* TTestWorldNpcTrade::offerOf(uint16_t typeId) const
{
    for (const TNpcTradeOfferDescription& offer : m_offers)
        if (offer.typeId == typeId)
            return &offer;
    return nullptr;
}

bool TTestWorldNpcTrade::pay(std::map<uint8_t, int64_t>& balances, int64_t price)
{
    int64_t& carried = balances[CarriedGold];
    int64_t& bank = balances[BankGold];
    if (price > carried + bank)
        return false;
    const int64_t fromCarried = std::min(carried, price);
    carried -= fromCarried;
    bank -= price - fromCarried;
    return true;
}

QByteArray TTestWorldNpcTrade::goods() const
{
    QList<std::pair<uint16_t, uint16_t>> owned;
    for (const auto& [typeId, count] : m_goods)
        owned.append({ typeId, count });
    return peers::playerGoods(owned);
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
        if (!reader.ok())
            return true;
        const QString request = QString("buy %1 of %2 (ignore capacity %3, bags %4)")
                                    .arg(amount)
                                    .arg(typeId)
                                    .arg(ignoreCapacity)
                                    .arg(bags);
        const TNpcTradeOfferDescription* offer = offerOf(typeId);
        if (!offer || offer->buyPrice == 0 || !pay(m_balances, int64_t { offer->buyPrice } * amount)) {
            m_log(request + " refused");
            return true;
        }
        m_log(request);
        uint16_t& owned = m_goods[typeId];
        owned = static_cast<uint16_t>(std::min<uint32_t>(uint32_t { owned } + amount, 65535));
        answer = goods() + gold();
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
        const auto owned = m_goods.find(typeId);
        const TNpcTradeOfferDescription* offer = offerOf(typeId);
        if (owned != m_goods.end() && offer && offer->sellPrice != 0) {
            const uint16_t sold = std::min(owned->second, amount);
            owned->second = static_cast<uint16_t>(owned->second - sold);
            if (owned->second == 0)
                m_goods.erase(owned);
            m_balances[CarriedGold] += int64_t { offer->sellPrice } * sold;
        }
        answer = goods() + gold();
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
