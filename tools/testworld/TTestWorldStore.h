#pragma once
// The test world's in-game store: it names the player's coins at entry, sends its categories and the offers of a
// category, the home page (every offer), a search by name or the category of an offer's deep link with that offer
// chosen, describes an offer, sells an offer the coins pay for (with
// the new balance and the success message; a blessing's offer gives the character a charge of the blessing, and the
// held blessings are named anew), gives transferable coins away and keeps a history of both; each request is
// logged, and so is each use of the store that the client reports (an offer viewed, a filter or a sort order used,
// the store closed), which no message answers.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldStore {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientOfferDescription = 0xE8;
    static constexpr uint8_t ClientStoreEvent = 0xE9;
    static constexpr uint8_t ClientTransferCoins = 0xEF;
    static constexpr uint8_t ClientRequestCategories = 0xFA;
    static constexpr uint8_t ClientRequestOffers = 0xFB;
    static constexpr uint8_t ClientBuy = 0xFC;
    static constexpr uint8_t ClientOpenHistory = 0xFD;
    static constexpr uint8_t ClientHistoryPage = 0xFE;

    // `blessings` are the world's blessings, which a blessing bought adds its charge to.
    TTestWorldStore(const TStoreDescription& description, testsupport::peers::TPeerBlessingsDialog& blessings,
        std::function<void(const QString&)> log);

    QByteArray balance() const;
    // The pictures of the categories and offers as the image server gives them: "<size>/<identifier>" to PNG bytes,
    // for each size the client asks for (13, 32 and 64 pixels): each a shape of its own in a colour of its own on a
    // dark ground of that colour; a blessing's offer shows the client's own picture of that blessing.
    QMap<QByteArray, QByteArray> pictures() const;
    // Reads one store request and sets `answer` to the messages that answer it; false for any other opcode. A
    // request cut short is answered with nothing.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);

private:
    QByteArray offers(const QString& page, const std::function<bool(const QString&, const QString&)>& shown,
        uint32_t preselectedOfferId = 0) const;
    // The offers of a category as its page lists them: its own and those of its subcategories.
    QByteArray categoryOffers(const QString& category, uint32_t preselectedOfferId = 0) const;
    QByteArray buy(uint32_t offerId);
    QByteArray transfer(const QString& recipient, uint32_t amount);

    TStoreDescription m_description;
    testsupport::peers::TPeerBlessingsDialog& m_blessings;
    std::function<void(const QString&)> m_log;
    QList<testsupport::peers::TPeerStoreHistoryEntry> m_history;
};

} // namespace quarn::testworld
