#pragma once
// Golden rows for the client message translator: a message and the bytes it must become.
// Each feature area has its own table; the coverage test checks that every client payload
// of the schema has at least one row.

#include "protocol/TProtobufClientMessageTranslator.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarn::protocol::test {

struct TGoldenRow {
    std::string name;
    // The extension number of the payload the row sends.
    int payloadNumber = 0;
    std::shared_ptr<const protobuf::protocol::GameclientMessage> message;
    // The bytes written, or for a login message the bytes in front of its encrypted block.
    QByteArray expected;
    // Login messages: the start of the plain block that the 128 encrypted bytes must hold.
    QByteArray plainBlockStart;
    bool hasEncryptedBlock = false;
    bool warns = false;
};

// A row whose message has the payload's own type and the payload filled by fill.
template <class Payload>
TGoldenRow row(std::string name, const std::function<void(Payload&)>& fill, const std::string& expectedHex)
{
    auto message = std::make_shared<protobuf::protocol::GameclientMessage>();
    const int number = Payload::payload.number();
    message->set_message_type(static_cast<protobuf::protocol::EGameclientMessageType>(number));
    fill(*message->MutableExtension(Payload::payload));
    TGoldenRow golden;
    golden.name = std::move(name);
    golden.payloadNumber = number;
    golden.message = message;
    golden.expected = QByteArray::fromHex(QByteArray::fromStdString(expectedHex));
    return golden;
}

// A row whose payload has no fields set.
template <class Payload> TGoldenRow row(std::string name, const std::string& expectedHex)
{
    return row<Payload>(
        std::move(name), [](Payload&) {}, expectedHex);
}

// The texts "Ulva" and "ok" as protocol strings: u16 count, then the Latin-1 bytes.
inline const std::string UlvaBytes = "04 00 55 6C 76 61";
inline const std::string OkBytes = "02 00 6F 6B";

// Record builders for the rows.
protobuf::protocol::ObjectPosition mapPosition(uint32_t x, uint32_t y, uint32_t z, uint32_t stackPosition);
protobuf::protocol::ObjectPosition inventoryPosition(protobuf::protocol::EInventoryPosition slot);
protobuf::protocol::ObjectPosition containerSlotPosition(uint32_t containerId, uint32_t slot);
protobuf::protocol::ObjectIdentifier objectIdentifier(uint32_t typeId);
protobuf::protocol::ObjectIdentifier objectIdentifier(uint32_t typeId, uint32_t subtype);
void setCoordinate(protobuf::protocol::Coordinate& coordinate, uint32_t x, uint32_t y, uint32_t z);
void setOutfitColor(
    protobuf::protocol::OutfitColor& color, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail);

// A translator writing into a memory buffer, with the built-in RSA key and 3031 as the
// one upgradeable object type.
class TTranslatorUnderTest {
public:
    TTranslatorUnderTest();
    // Translates the message; returns the bytes written and keeps the warnings logged.
    QByteArray translate(const std::shared_ptr<const protobuf::protocol::GameclientMessage>& message);
    const QStringList& warnings() const { return m_warnings; }

private:
    std::shared_ptr<QBuffer> m_device;
    std::shared_ptr<TProtobufClientMessageTranslator> m_translator;
    QStringList m_warnings;
};

// Every row of every table runs through this test.
class TClientMessageGolden : public ::testing::TestWithParam<TGoldenRow> { };
std::string goldenRowName(const ::testing::TestParamInfo<TGoldenRow>& info);

// Sends the row's payload through its request slot of the message queue and returns the one
// message the queue hands on for translation; a row of a type that no slot sends (Unknown,
// DisbandParty) is returned as it stands.
std::shared_ptr<const protobuf::protocol::GameclientMessage> sentThroughRequestSlot(const TGoldenRow& golden);

// Checks one row, sent through its request slot: the bytes, the encrypted block where there is
// one, and the warning. So the slot's message type, the payload's extension and its writer are
// checked together.
void expectRowWritten(const TGoldenRow& golden);

std::vector<TGoldenRow> sessionMovementCombatOutfitRows();
std::vector<TGoldenRow> objectContainerInventoryDepotRows();
std::vector<TGoldenRow> chatSocialPartyTextReportRows();
std::vector<TGoldenRow> tradeMarketStoreRows();
std::vector<TGoldenRow> cyclopediaProgressionQuestRewardRankingRows();
std::vector<TGoldenRow> dispatchAndLoginRows();

} // namespace quarn::protocol::test
