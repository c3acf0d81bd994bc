#pragma once
// The test world's NPC trade: an NPC with goods answers the word "trade" with the player's gold, its offer list and
// the player's goods, and buying, selling and closing the trade are logged, each purchase or sale answered with the
// player's new goods and gold and a trade message that names it. The goods are what the player carries of the types
// the NPC trades: a purchase goes into the worn backpack, a sale leaves the carried objects. A purchase is paid from
// the carried gold first, then from the bank; a sale's gold is carried.

#include "TTestWorldDescription.h"
#include "TTestWorldInventory.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace quarn::testworld {

class TTestWorldNpcTrade {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientLook = 0x79;
    static constexpr uint8_t ClientBuy = 0x7A;
    static constexpr uint8_t ClientSell = 0x7B;
    static constexpr uint8_t ClientClose = 0x7C;

    // The gold balances (bank, carried) are the world's resource balances, which trading changes.
    TTestWorldNpcTrade(
        std::map<uint8_t, int64_t>& balances, TTestWorldInventory& inventory, std::function<void(const QString&)> log);

    // The gold, the offer list and the player's goods of an NPC that trades; nothing for one that does not.
    QByteArray open(const TCreatureDescription& npc);
    // Reads one trade request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // Pays `price` from the carried gold first, then from the bank; false, paying nothing, when both together hold
    // less.
    static bool pay(std::map<uint8_t, int64_t>& balances, int64_t price);

private:
    QByteArray goods() const;
    QByteArray gold() const;
    // The open trade's offer of the type, or null.
    const TNpcTradeOfferDescription* offerOf(uint16_t typeId) const;
    QByteArray buy(uint16_t typeId, uint16_t amount, const QString& request);
    QByteArray sell(uint16_t typeId, uint16_t amount, bool ignoreEquipped);
    // Tells the player in a trade message, and logs it.
    QByteArray tell(const QString& text) const;

    std::map<uint8_t, int64_t>& m_balances;
    TTestWorldInventory& m_inventory;
    std::function<void(const QString&)> m_log;
    QList<TNpcTradeOfferDescription> m_offers;
};

} // namespace quarn::testworld
