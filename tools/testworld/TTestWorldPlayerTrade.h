#pragma once
// The test world's trade between players: an object the player offers to anyone is answered with the player's own
// offer and the scripted partner's counter offer; accepting (the partner accepts at once) and rejecting end the trade.
// Each request is logged.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldMap;

class TTestWorldPlayerTrade {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientTradeObject = 0x7D;
    static constexpr uint8_t ClientLookTrade = 0x7E;
    static constexpr uint8_t ClientAcceptTrade = 0x7F;
    static constexpr uint8_t ClientRejectTrade = 0x80;

    TTestWorldPlayerTrade(
        const TPlayerTradeDescription& description, const TTestWorldMap& map, std::function<void(const QString&)> log);

    // Reads one trade request of the player named `ownName` and sets `answer` to the messages that answer it; false
    // for any other opcode.
    bool handle(
        uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const QString& ownName, QByteArray& answer);

private:
    QByteArray offer(uint8_t opcode, const QString& name, const QList<uint16_t>& typeIds) const;
    // The end of the trade, when one is open.
    QByteArray close();

    const TPlayerTradeDescription& m_description;
    const TTestWorldMap& m_map;
    std::function<void(const QString&)> m_log;
    bool m_open = false;
};

} // namespace quarn::testworld
