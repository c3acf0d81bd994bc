#pragma once
// The test world's player market: using its object opens it with the player's depot, browsing an item answers with
// the item's details, statistics and offers, and the player's offers are created, cancelled and accepted against
// the world's lists, each logged; leaving is answered. The player's own offers and history live as long as the world.
// Gold moves as the offers say: creating an offer costs the market's fee (one percent of its value, at least 20 and
// at most 100,000 gold, kept when the offer is cancelled), buying from a sell offer and creating a buy offer cost the
// pieces' price (a cancelled buy offer gives it back), selling to a buy offer brings it; what the gold cannot pay is
// refused. The depot's objects move likewise: bought ones come into it, sold and offered ones leave it (a cancelled
// sell offer gives them back), and each change is told with the depot anew. A trade, a created and a cancelled offer
// are confirmed with a market message; the history keeps when each of its lines ended.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace quarn::testworld {

class TTestWorldMarket {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientLeave = 0xF4;
    static constexpr uint8_t ClientBrowse = 0xF5;
    static constexpr uint8_t ClientCreate = 0xF6;
    static constexpr uint8_t ClientCancel = 0xF7;
    static constexpr uint8_t ClientAccept = 0xF8;

    // `pay` takes a price from the player's gold and says whether it could (a negative price is gold the player
    // receives); `goldBalances` are the messages that show the gold left. `upgradeable` says of a type whether a tier
    // follows it on the wire.
    TTestWorldMarket(const TMarketDescription& description, std::function<void(const QString&)> log,
        std::function<bool(int64_t)> pay, std::function<QByteArray()> goldBalances,
        std::function<bool(uint16_t)> upgradeable);

    // Whether using an object of this type opens the market.
    bool opensAt(uint16_t typeId) const;
    // The character's name becomes the bidder of the offers it creates.
    QByteArray enter(const QString& characterName);
    // Reads one market request and sets `answer` to the messages that answer it; false for any other opcode.
    // A request cut short is answered with nothing.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // The average price of each item the market has statistics for, over both sides' days.
    QList<std::pair<uint16_t, uint64_t>> averagePrices() const;

private:
    TMarketItemDescription& item(uint16_t typeId, std::optional<uint8_t> tier);
    // The tier that follows the type id just read, for an upgradeable type.
    std::optional<uint8_t> tierOf(uint16_t typeId, testsupport::peers::TPeerFieldReader& reader) const;
    // How many objects of the type the depot holds (a new entry for a type it has none of).
    uint16_t& depotCount(uint16_t typeId);
    // The active offers and the depot's objects as the market shows them.
    QByteArray depot() const;
    // The history keeps `offer` as it ended now.
    void endInHistory(testsupport::peers::TPeerMarketOffer offer, uint8_t state, bool sell);
    QByteArray offersOf(uint16_t typeId, std::optional<uint8_t> tier);
    QByteArray ownOffers() const;
    QByteArray history() const;

    TMarketDescription m_description;
    QString m_characterName;
    std::function<void(const QString&)> m_log;
    std::function<bool(int64_t)> m_pay;
    std::function<QByteArray()> m_goldBalances;
    std::function<bool(uint16_t)> m_upgradeable;
    uint16_t m_nextCounter = 1000;
    QList<testsupport::peers::TPeerMarketOffer> m_ownBuyOffers;
    QList<testsupport::peers::TPeerMarketOffer> m_ownSellOffers;
    QList<testsupport::peers::TPeerMarketOffer> m_historyBuy;
    QList<testsupport::peers::TPeerMarketOffer> m_historySell;
};

} // namespace quarn::testworld
