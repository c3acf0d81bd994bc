#pragma once
// The test world's tournament: a running cycle with its ticket, rules and rewards, the ticket's choices, a
// leaderboard of 20 characters (the player among them) with a reward document, and the account's ticket vouchers; on
// a world marked as a tournament world the player is the account's regular tournament character with reward items to
// claim, while a regular world tells of the tournament that its tickets are for, with no tournament character. It answers the tournament information and leaderboard requests and each widget subscription with the rows
// of its range; a ticket bought, paid with a voucher or configured and a claimed reward item are answered with what
// they changed, and each is logged.

#include "TTestWorldDescription.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace quarn::testworld {

class TTestWorldTournament {
public:
    static constexpr uint8_t ClientClaimTournamentReward = 0xC3;
    static constexpr uint8_t ClientTournamentInformation = 0xC4;
    static constexpr uint8_t ClientSubscribeToUpdates = 0xC6;
    static constexpr uint8_t ClientTournamentLeaderboard = 0xC7;
    static constexpr uint8_t ClientTournamentTicketAction = 0xC8;
    static constexpr int LeaderboardRows = 20;

    // The account's ticket vouchers are one of the world's resource balances, which a redeemed voucher lowers.
    TTestWorldTournament(const TTestWorldDescription& world, std::map<uint8_t, int64_t>& balances,
        std::function<void(const QString&)> log);

    // Reads one tournament request of the player's character `player` and sets `answer` to the messages that answer
    // it (empty for a request that is only logged); false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const TCharacterDescription* player,
        QByteArray& answer);

private:
    QByteArray information(const QString& character) const;
    // The ticket's state and prices and what the account may do with it.
    QByteArray purchase() const;
    // The regions, vocations and starting locations a ticket may choose, with the ticket's present choice.
    QByteArray ticketConfiguration() const;
    // The player as the account's regular tournament character with its reward items; no restricted-store character.
    QByteArray tournamentCharacters(const QString& character) const;
    QByteArray voucherBalance() const;
    // Buys, pays with a voucher or configures the ticket; answered with the ticket and the vouchers left.
    QByteArray ticketAction(uint32_t action, const QString& region, uint8_t vocation, const QString& startingLocation);
    // Moves one item to claim among the claimed ones; answered with the characters and a tournament message that
    // tells where the item went.
    QByteArray claimReward(uint8_t itemId, const QString& character);
    // The dialog's page with the row at `selectedIndex` marked (-1 for none). The player's own row carries the
    // player's name and `vocation` (the protocol's number, plus ten when promoted); without a `character` (a regular
    // world's player) another character holds that row.
    QByteArray leaderboardPage(const QString& character, uint8_t vocation, int selectedIndex) const;
    // The sidebar widget's rows for a subscription: `count` rows from the row at `firstIndex` on.
    static QByteArray widgetRows(const QString& character, uint8_t vocation, int firstIndex, int count);
    static void appendRows(testsupport::peers::TPeerMessageBytes& message, const QString& character, uint8_t vocation,
        int firstIndex, int count);
    static QByteArray leaderboardError(uint8_t error);
    // The name of the row at `index`: the player's own at the player's rank.
    static QString rowName(int index, const QString& character);

    const TTestWorldDescription& m_world;
    std::map<uint8_t, int64_t>& m_balances;
    std::function<void(const QString&)> m_log;
    // No ticket yet, which the account may buy.
    uint8_t m_purchaseState = 0;
    uint8_t m_possibleTicketAction = 1;
    QString m_region = "Cindervale";
    uint8_t m_vocation = 3;
    QString m_startingLocation = "Hollowmere";
    // The items to claim (item id, object type) and the claimed ones (object type, amount). An item id is any byte,
    // none of them meaning "no item": the sword has the highest, 255, which its claim carries as it is.
    std::vector<std::pair<uint8_t, uint16_t>> m_unclaimed { { 1, 3031 }, { 2, 2854 }, { 255, 3300 } };
    std::vector<std::pair<uint16_t, uint8_t>> m_claimed { { 2921, 4 } };
};

} // namespace quarn::testworld
