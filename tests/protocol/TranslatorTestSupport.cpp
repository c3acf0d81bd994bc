/*
 * Turns hex text into bytes, feeds them to a server message translator, and compares what comes
 * out with an expected message or an expected error text. Each run gets a fresh
 * TTranslatorOnBytes, whose buffer, device reader, protocol reader and translator are chained in
 * that order. A case with a map position has a full map put in front of its message, which setUp
 * must read first so that the message meets that position. Tables of cases add themselves to a
 * shared registry when they are constructed.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_session.pb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::protocol::tests {

using namespace protobuf::protocol;

QByteArray bytesFromHex(const std::string& hex)
{
    std::string digits;
    std::copy_if(hex.begin(), hex.end(), std::back_inserter(digits), [](char c) { return !std::isspace(c); });
    return QByteArray::fromHex(QByteArray::fromStdString(digits));
}

std::string emptyFieldsHex(int count)
{
    std::string hex;
    while (count > 0) {
        // One entry stands for skipped + 1 fields, so it covers at most 256: 2016 fields give
        // seven times FF FF and then DF FF for the last 224. A count of 0 gives an empty string.
        const int skipped = std::min(count - 1, 255);
        hex += QString(" %1FF").arg(skipped, 2, 16, QChar('0')).toStdString();
        count -= skipped + 1;
    }
    return hex;
}

std::string emptyFullMapHex(const worldmap::TWorldMapCoordinate& centre)
{
    // Down to floor 7 the map has 8 floors. Deeper, it spans two floors each way, cut off at 15:
    // centre 8 gives 6 to 10, so 5 floors, and centre 15 gives 13 to 15, so 3.
    const int floors = centre.z <= 7 ? 8 : std::min(centre.z + 2, 15) - (centre.z - 2) + 1;
    const auto u16 = [](int value) {
        return QString(" %1 %2").arg(value & 0xFF, 2, 16, QChar('0')).arg(value >> 8, 2, 16, QChar('0')).toStdString();
    };
    return "64" + u16(centre.x) + u16(centre.y) + QString(" %1").arg(centre.z, 2, 16, QChar('0')).toStdString()
        + emptyFieldsHex(18 * 14 * floors);
}

appearances::TSpecialAppearancesForProtocolParsing testSpecialAppearances()
{
    return { { CumulativeType }, { LiquidType }, { ContainerType }, { ShowOffSocketType }, { UpgradeableType },
        { WearOutType }, { ExpireType }, { ExpireStopType } };
}

TTranslatorOnBytes::TTranslatorOnBytes(const QByteArray& bytes)
    : buffer(std::make_shared<QBuffer>())
{
    // The data must go in before open(), because QBuffer ignores setData() once it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    deviceReader = std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, buffer);
    protocolReader = std::make_shared<TProtocolReader>(deviceReader);
    translator = std::make_unique<TProtobufServerMessageTranslator>(protocolReader, testSpecialAppearances());
}

namespace {

    std::vector<const TTranslationTable*>& registeredTables()
    {
        // A function-local static is built on the first call, so tables in several source files
        // can register during static initialisation in whatever order they are constructed.
        static std::vector<const TTranslationTable*> tables;
        return tables;
    }

    std::string hexOf(const std::string& bytes)
    {
        return QByteArray::fromStdString(bytes).toHex(' ').toStdString();
    }

    std::string setUpHex(const std::optional<worldmap::TWorldMapCoordinate>& mapPosition)
    {
        return mapPosition ? emptyFullMapHex(*mapPosition) : std::string();
    }

    // Reads the full map that sets the case's map position, when it has one.
    void setUp(TTranslatorOnBytes& input, const std::optional<worldmap::TWorldMapCoordinate>& mapPosition)
    {
        if (mapPosition)
            input.translator->readServerMessage();
    }

} // namespace

TTranslationTable::TTranslationTable(std::vector<TTranslationCase> rows)
    : cases(std::move(rows))
{
    // The registry keeps this address, so a table must outlive its users and stay where it was
    // built; a copy would not register itself.
    registeredTables().push_back(this);
}

const std::vector<const TTranslationTable*>& translationTables()
{
    return registeredTables();
}

QByteArray setUpBytes(const TTranslationCase& row)
{
    return bytesFromHex(setUpHex(row.mapPosition));
}

void expectTranslations(const std::vector<TTranslationCase>& cases)
{
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QByteArray message = bytesFromHex(testCase.hex);
        const QByteArray mapBytes = setUpBytes(testCase);
        TTranslatorOnBytes input(mapBytes + message + QByteArray(1, '\x1D'));
        setUp(input, testCase.mapPosition);
        std::shared_ptr<GameserverMessage> read;
        try {
            read = input.translator->readServerMessage();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "failed: " << error.what();
            continue;
        }
        GameserverMessage expected;
        testCase.expect(expected);
        // Compared as serialised hex, which takes in field presence and undeclared enum numbers,
        // and shows the differing bytes when it fails.
        EXPECT_EQ(hexOf(read->SerializeAsString()), hexOf(expected.SerializeAsString()));
        if (testCase.mapPositionAfter) {
            EXPECT_EQ(input.translator->getMapPosition(), *testCase.mapPositionAfter);
        }
        const auto ping = input.translator->readServerMessage();
        EXPECT_TRUE(ping->HasExtension(GameserverMessagePing::payload)) << "the message left bytes unread";
        EXPECT_TRUE(input.atEnd());

        // Each cut gets its own translator, since a failed read leaves the stream part way. The
        // map stays whole and no ping follows, so the reader runs out inside the message; a
        // message of one byte has no cut to try.
        for (int length = 1; length < message.size(); ++length) {
            TTranslatorOnBytes prefix(mapBytes + message.left(length));
            setUp(prefix, testCase.mapPosition);
            EXPECT_THROW(prefix.translator->readServerMessage(), std::runtime_error) << "prefix of " << length;
        }
    }
}

void expectMalformed(const std::vector<TMalformedCase>& cases)
{
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TTranslatorOnBytes input(bytesFromHex(setUpHex(testCase.mapPosition) + testCase.hex));
        setUp(input, testCase.mapPosition);
        try {
            input.translator->readServerMessage();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), testCase.error);
        }
    }
}

void setCoordinate(Coordinate& coordinate, uint32_t x, uint32_t y, uint32_t z)
{
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
}

void setOutfitColors(OutfitColor& colors, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail)
{
    colors.set_head(head);
    colors.set_torso(torso);
    colors.set_legs(legs);
    colors.set_detail(detail);
}

std::string loginSuccessStartHex()
{
    // A speed factor is a count of decimals and then a number offset by 7FFFFFFF: in 02 38300080
    // the number is 80003038, less the offset 12345, and with two decimals 123.45.
    return "17 01000010 3200 03E7030080 0238300080 00FFFFFF7F 01 00 01 0300696D67 0A00";
}

GameserverMessageLoginSuccess& expectLoginSuccessStart(GameserverMessage& message, EPvpType worldType)
{
    auto& success = expectPayload<GameserverMessageLoginSuccess>(message, GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    success.set_player_creature_id(0x10000001);
    success.set_beat_duration(50);
    success.set_speed_factor_a(1000.0 / 1000.0);
    success.set_speed_factor_b(12345.0 / 100.0);
    success.set_speed_factor_c(0.0);
    success.set_can_report_bugs(true);
    success.set_hints_enabled(false);
    success.set_player_data_flag(true);
    success.set_store_image_base_url("img");
    success.set_coin_transfer_packet_size(10);
    success.set_world_type(worldType);
    return success;
}

GameserverMessageOutfit& expectOutfitDialog(GameserverMessage& message, EOutfitWindowMode mode)
{
    auto& dialog = expectPayload<GameserverMessageOutfit>(message, GAMESERVER_MESSAGE_TYPE_OUTFIT);
    auto& outfit = *dialog.mutable_current_outfit();
    outfit.set_outfit_id(128);
    setOutfitColors(*outfit.mutable_colors(), 1, 2, 3, 4);
    outfit.set_addons(3);
    dialog.mutable_current_mount()->set_outfit_id(10);
    setOutfitColors(*dialog.mutable_current_mount()->mutable_colors(), 0, 0, 0, 0);
    dialog.set_current_summon_id(5);
    dialog.set_window_mode(mode);
    dialog.set_is_mounted(false);
    return dialog;
}

} // namespace quarn::protocol::tests
