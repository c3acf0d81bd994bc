#pragma once
// Runs the server message translator over bytes given in hex: tables of messages with the
// payload each must give, exact consumption, clean failures for cut-short and malformed input.

#include "protobuf/server_outfits.pb.h"
#include "protobuf/server_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <QBuffer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarn::protocol::tests {

QByteArray bytesFromHex(const std::string& hex);
// The end marker of `count` empty map fields, in as few skip entries as the skip byte allows.
std::string emptyFieldsHex(int count);
// A full map at `centre` with nothing on it.
std::string emptyFullMapHex(const worldmap::TWorldMapCoordinate& centre);

// Object type ids of the test world that carry extra data on the wire.
enum ETestObjectType : uint16_t {
    CumulativeType = 3001,
    LiquidType = 3002,
    ContainerType = 3003,
    ShowOffSocketType = 3004,
    UpgradeableType = 3005,
    WearOutType = 3006,
    ExpireType = 3007,
    ExpireStopType = 3008,
};
appearances::TSpecialAppearancesForProtocolParsing testSpecialAppearances();

// A translator reading from an in-memory stream.
struct TTranslatorOnBytes {
    explicit TTranslatorOnBytes(const QByteArray& bytes);
    bool atEnd() const { return buffer->atEnd(); }

    std::shared_ptr<QBuffer> buffer;
    std::shared_ptr<shared::TIODeviceReader> deviceReader;
    std::shared_ptr<TProtocolReader> protocolReader;
    std::unique_ptr<TProtobufServerMessageTranslator> translator;
};

struct TTranslationCase {
    std::string name;
    std::string hex;
    std::function<void(protobuf::protocol::GameserverMessage& expected)> expect;
    // Where a full map puts the map position before the message; the start position otherwise.
    std::optional<worldmap::TWorldMapCoordinate> mapPosition = std::nullopt;
    // The map position the message leaves, when it matters.
    std::optional<worldmap::TWorldMapCoordinate> mapPositionAfter = std::nullopt;
};

// Each message must give exactly the expected envelope and consume exactly its bytes (a
// ping read after it comes out whole), and every proper prefix of it must fail cleanly.
void expectTranslations(const std::vector<TTranslationCase>& cases);

// A table of rows defined at namespace scope registers itself, so that the tests over all
// opcodes (coverage, mutated input) reach every row of this test program whichever test runs.
struct TTranslationTable {
    explicit TTranslationTable(std::vector<TTranslationCase> rows);
    std::vector<TTranslationCase> cases;
};
const std::vector<const TTranslationTable*>& translationTables();
// The bytes a row's translator reads before the row's message: the full map that sets its
// map position, if any.
QByteArray setUpBytes(const TTranslationCase& row);

struct TMalformedCase {
    std::string name;
    std::string hex;
    // The whole text of the failure.
    std::string error;
    std::optional<worldmap::TWorldMapCoordinate> mapPosition = std::nullopt;
};

// Each message must fail with std::runtime_error and exactly the given text.
void expectMalformed(const std::vector<TMalformedCase>& cases);

// The envelope of a message of `type` with its payload created, for the expectations.
template <typename Payload>
Payload& expectPayload(protobuf::protocol::GameserverMessage& message, protobuf::protocol::EGameserverMessageType type)
{
    message.set_message_type(type);
    return *message.MutableExtension(Payload::payload);
}

void setCoordinate(protobuf::protocol::Coordinate& coordinate, uint32_t x, uint32_t y, uint32_t z);
void setOutfitColors(protobuf::protocol::OutfitColor& colors, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail);

// The login success up to its world type: id 0x10000001, beat 50, the speed factors 1.0, 123.45 and 0, the three
// flags, the store image address "img" and the coin packet size 10. A function, as tables at namespace scope use it.
std::string loginSuccessStartHex();
// Those fields of the envelope's login success, and the world type that follows them.
protobuf::protocol::GameserverMessageLoginSuccess& expectLoginSuccessStart(
    protobuf::protocol::GameserverMessage& message, protobuf::protocol::EPvpType worldType);

// The outfit dialog's fields before its lists (outfit 128 in colours 1 to 4 with both add-ons, mount 10 in colours 0,
// summon 5), of the given mode and not mounted.
protobuf::protocol::GameserverMessageOutfit& expectOutfitDialog(
    protobuf::protocol::GameserverMessage& message, protobuf::protocol::EOutfitWindowMode mode);

} // namespace quarn::protocol::tests
