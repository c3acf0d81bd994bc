#pragma once
// The test world's tournament, on a world marked as a tournament world: a running cycle with its ticket, rules and
// rewards, the ticket's choices and the player as the account's regular tournament character with reward items to
// claim, a leaderboard of 20 characters (the player among them) with a reward document, and the account's ticket
// vouchers. It answers the tournament information and leaderboard requests, answers each widget subscription with the
// rows of its range and logs the ticket actions.

#include "TTestWorldDescription.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldTournament {
public:
    static constexpr uint8_t ClientTournamentInformation = 0xC4;
    static constexpr uint8_t ClientSubscribeToUpdates = 0xC6;
    static constexpr uint8_t ClientTournamentLeaderboard = 0xC7;
    static constexpr uint8_t ClientTournamentTicketAction = 0xC8;
    static constexpr int LeaderboardRows = 20;

    TTestWorldTournament(const TTestWorldDescription& world, std::function<void(const QString&)> log);

    // Reads one tournament request of the player `character` and sets `answer` to the messages that answer it
    // (empty for a request that is only logged); false for any other opcode and on a world without a tournament.
    bool handle(
        uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const QString& character, QByteArray& answer);

private:
    QByteArray information(const QString& character) const;
    // The regions, vocations and starting locations a ticket may choose, with the bought ticket's choice.
    static QByteArray ticketConfiguration();
    // The player as the account's regular tournament character with its reward items; no restricted-store character.
    static QByteArray tournamentCharacters(const QString& character);
    // The dialog's page with the row at `selectedIndex` marked (-1 for none).
    QByteArray leaderboardPage(const QString& character, int selectedIndex) const;
    // The sidebar widget's rows for a subscription: `count` rows from the row at `firstIndex` on.
    static QByteArray widgetRows(const QString& character, int firstIndex, int count);
    static void appendRows(
        testsupport::peers::TPeerMessageBytes& message, const QString& character, int firstIndex, int count);
    static QByteArray leaderboardError(uint8_t error);
    // The name of the row at `index`: the player's own at the player's rank.
    static QString rowName(int index, const QString& character);

    const TTestWorldDescription& m_world;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
