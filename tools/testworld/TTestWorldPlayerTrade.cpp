/*
 * Plays the other side of a trade from a script: an offered object is answered at once with two
 * lists, the player's and the partner's, and accepting or rejecting closes the trade again. An
 * open flag is the state kept between requests, and no object changes hands here. The description
 * and the map are used by reference and must outlive this object.
 */
#include "TTestWorldPlayerTrade.h"

#include "TTestWorldMap.h"

#include "support/peers/PeerServerMessages.h"

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// The client's requests use the same three numbers with other meanings, so these are for messages
// to the client alone.
constexpr uint8_t ServerOwnOffer = 0x7D;
constexpr uint8_t ServerCounterOffer = 0x7E;
constexpr uint8_t ServerCloseTrade = 0x7F;

} // namespace

TTestWorldPlayerTrade::TTestWorldPlayerTrade(
    const TPlayerTradeDescription& description, const TTestWorldMap& map, std::function<void(const QString&)> log)
    : m_description(description)
    , m_map(map)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldPlayerTrade::offer(uint8_t opcode, const QString& name, const QList<uint16_t>& typeIds) const
{
    QByteArray message = peers::TPeerMessageBytes(opcode).string(name).u8(static_cast<uint8_t>(typeIds.size()));
    for (const uint16_t typeId : typeIds)
        message += m_map.thingBytes({ typeId });
    return message;
}

QByteArray TTestWorldPlayerTrade::close()
{
    // An accept or reject without an open trade is logged by handle() but gets no closing message,
    // and so is a repeated one.
    if (!m_open)
        return {};
    m_open = false;
    return peers::TPeerMessageBytes(ServerCloseTrade);
}

bool TTestWorldPlayerTrade::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const QString& ownName, QByteArray& answer)
{
    switch (opcode) {
    case ClientTradeObject: {
        // Where the object lies (a map field or a container slot), its type and stack position, and whom it is
        // offered to.
        reader.bytes(5);
        const auto typeId = static_cast<uint16_t>(reader.unsignedValue(2));
        reader.unsignedValue(1);
        const uint32_t creatureId = reader.unsignedValue(4);
        if (!reader.ok())
            return true;
        // Without a scripted partner nobody can answer: the request is logged as refused, `answer`
        // is left as it was and no trade opens.
        if (m_description.partner.isEmpty()) {
            m_log(QString("trade %1 with 0x%2 refused").arg(typeId).arg(creatureId, 8, 16, QChar('0')));
            return true;
        }
        m_log(QString("trade %1 with 0x%2").arg(typeId).arg(creatureId, 8, 16, QChar('0')));
        m_open = true;
        answer = offer(ServerOwnOffer, ownName, { typeId })
            + offer(ServerCounterOffer, m_description.partner, m_description.offer);
        return true;
    }
    case ClientLookTrade: {
        const uint32_t side = reader.unsignedValue(1);
        const uint32_t index = reader.unsignedValue(1);
        if (reader.ok())
            m_log(QString("look at trade side %1 index %2").arg(side).arg(index));
        return true;
    }
    case ClientAcceptTrade:
        m_log("accept trade");
        answer = close();
        return true;
    case ClientRejectTrade:
        m_log("reject trade");
        answer = close();
        return true;
    default:
        return false;
    }
}

} // namespace quarn::testworld
