#pragma once
// The test world's NPC trade: an NPC with goods answers its greeting with its offer list and the player's goods, and
// buying, selling and closing the trade are logged, each purchase or sale answered with the player's new goods. The
// goods are what the player bought and has not sold again; they live as long as the world.

#include "TTestWorldDescription.h"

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

    explicit TTestWorldNpcTrade(std::function<void(const QString&)> log);

    // The offer list and the player's goods for a greeted NPC that trades; nothing for one that does not.
    QByteArray open(const TCreatureDescription& npc);
    // Reads one trade request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);

private:
    QByteArray goods() const;

    std::function<void(const QString&)> m_log;
    std::map<uint16_t, uint16_t> m_goods;
};

} // namespace quarn::testworld
