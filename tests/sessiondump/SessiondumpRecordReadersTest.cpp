#include "SessiondumpTestBytes.h"

#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "shared/TIODeviceReader.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace quarn::sessiondumptest;
using quarn::sessiondump::TSessiondumpMessageReader;
using quarn::sessiondump::TSessiondumpMetadataReader;
using quarn::sessiondump::TSessiondumpPacketReader;

namespace {

// Runs `call` and returns the text of the std::runtime_error it throws, or "no error".
std::string recordReaderErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(SessiondumpMetadataReader, ReadsTheFieldsOfEachVersionAndStopsAfterTheLastOne)
{
    struct Case {
        uint16_t version;
        int expectedEncoding;
    };
    for (const Case& c : { Case { 4, 0 }, Case { 5, 0 }, Case { 6, 1 }, Case { 7, 1 } }) {
        SCOPED_TRACE(c.version);
        TTestDumpHeader header;
        header.version = c.version;
        // Version 5 carries the extras without the encoding byte.
        const bool extrasPresent = c.version >= 5;
        const QByteArray headerBytes = dumpHeader(header);
        TTestDumpStream stream(headerBytes + "p");
        TSessiondumpMetadataReader reader(stream.reader);
        reader.read();
        ASSERT_TRUE(reader.isValid());
        const auto metadata = reader.metadata();
        EXPECT_EQ(metadata.headerLength, headerBytes.size() - 5);
        EXPECT_EQ(reader.packetsOffset(), headerBytes.size());
        EXPECT_EQ(metadata.version, c.version);
        EXPECT_EQ(metadata.protocolVersion, 1311u);
        EXPECT_EQ(metadata.messageEncoding, c.expectedEncoding);
        EXPECT_EQ(metadata.assetVersion, 4321u);
        EXPECT_EQ(metadata.timestamp.toSecsSinceEpoch(), 1700000000);
        EXPECT_EQ(metadata.timestamp.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(metadata.worldName, "Velmora");
        EXPECT_EQ(metadata.loginSuccessValue, 77u);
        EXPECT_EQ(metadata.characterName, "Osric Thalwen");
        EXPECT_EQ(metadata.extraByte, extrasPresent ? 3 : 0);
        EXPECT_EQ(metadata.extraText, extrasPresent ? "kept" : "");
        EXPECT_EQ(metadata.extraValue1, extrasPresent ? 11 : 0);
        EXPECT_EQ(metadata.extraValue2, extrasPresent ? 12 : 0);
        EXPECT_EQ(stream.reader->pos(), headerBytes.size());
    }
}

TEST(SessiondumpMetadataReader, WaitsForTheSignatureAndTheBodyToArrive)
{
    TTestDumpHeader header;
    header.timestampSeconds = 0;
    const QByteArray bytes = dumpHeader(header);
    TTestDumpStream stream(bytes.left(2));
    TSessiondumpMetadataReader reader(stream.reader);
    reader.read();
    EXPECT_FALSE(reader.isValid());
    EXPECT_EQ(stream.reader->pos(), 0);

    stream.append(bytes.mid(2, 10));
    reader.read();
    EXPECT_FALSE(reader.isValid());
    EXPECT_EQ(reader.metadata().headerLength, bytes.size() - 5);
    EXPECT_EQ(stream.reader->pos(), 5);

    stream.append(bytes.mid(12));
    reader.read();
    ASSERT_TRUE(reader.isValid());
    EXPECT_EQ(reader.metadata().timestamp.toSecsSinceEpoch(), 0);
    EXPECT_EQ(reader.metadata().characterName, "Osric Thalwen");
}

TEST(SessiondumpMetadataReader, RefusesBrokenHeadersWithAClearText)
{
    TTestDumpHeader header;
    const QByteArray good = dumpHeader(header);
    QByteArray wrongSignature = good;
    wrongSignature[2] = 'q';
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string error;
    };
    for (const Case& c : {
             Case { "third signature byte", wrongSignature, "Magic bytes of sessiondump are invalid" },
             Case { "body shorter than its fields", dumpHeader(header, 12) + QByteArray(64, 'x'),
                 "Sessiondump header of 12 bytes is too short for the fields of version 6" },
             Case { "text count beyond the body", QByteArray("dmp") + littleEndian16(16) + littleEndian16(4)
                     + littleEndian32(1) + littleEndian32(2) + littleEndian32(3) + QByteArray(1, char(200))
                     + QByteArray(40, 'y'),
                 "Sessiondump header of 16 bytes is too short for the fields of version 4" },
         }) {
        SCOPED_TRACE(c.name);
        TTestDumpStream stream(c.bytes);
        TSessiondumpMetadataReader reader(stream.reader);
        EXPECT_EQ(recordReaderErrorOf([&] { reader.read(); }), c.error);
        EXPECT_FALSE(reader.isValid());
    }

    auto closed = std::make_shared<QBuffer>();
    closed->setData(good);
    TSessiondumpMetadataReader unopened(std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, closed));
    EXPECT_EQ(recordReaderErrorOf([&] { unopened.read(); }), "Sessiondump not openend");
}

TEST(SessiondumpMetadataReader, HeaderLengthZeroTakesTheNextBytesForASignature)
{
    TTestDumpStream stream(QByteArray("dmp") + littleEndian16(0) + "dmx" + littleEndian16(1) + "z");
    TSessiondumpMetadataReader reader(stream.reader);
    reader.read();
    EXPECT_FALSE(reader.isValid());
    EXPECT_EQ(reader.metadata().headerLength, 0);
    EXPECT_EQ(stream.reader->pos(), 5);
    EXPECT_EQ(recordReaderErrorOf([&] { reader.read(); }), "Magic bytes of sessiondump are invalid");
}

TEST(SessiondumpMetadataReader, SurplusHeaderBytesAreTakenForAPacket)
{
    TTestDumpHeader header;
    const QByteArray body = headerBody(header);
    TTestDumpStream stream(dumpHeader(header, body.size() + 3) + "xyz" + packetRecord(0, {}));
    TSessiondumpMetadataReader metadataReader(stream.reader);
    metadataReader.read();
    ASSERT_TRUE(metadataReader.isValid());
    EXPECT_EQ(stream.reader->pos(), 5 + body.size());
    TSessiondumpPacketReader packetReader(stream.reader);
    EXPECT_EQ(recordReaderErrorOf([&] { packetReader.readHeader(); }), "Magic byte of sessiondump packet is invalid");
}

TEST(SessiondumpPacketReader, ReadsAHeaderAndWaitsForItsMessages)
{
    const QByteArray message = messageRecord('m', "abc");
    const QByteArray packet = packetRecord(123456, { message, message }, 2);
    TTestDumpStream stream(QByteArray("xy") + packet.left(12));
    stream.reader->readBytes(2);
    TSessiondumpPacketReader reader(stream.reader);
    reader.readHeader();
    ASSERT_TRUE(reader.isHeaderRead());
    const auto info = reader.headerInfo();
    EXPECT_EQ(info.startPosition, 2);
    EXPECT_EQ(info.length, 5u + 2 * message.size());
    EXPECT_EQ(info.type, 2);
    EXPECT_EQ(info.time, 123456);
    EXPECT_EQ(info.payloadPosition, 12u);
    EXPECT_EQ(info.payloadLength, 2u * message.size());
    EXPECT_EQ(info.endPosition, 2u + packet.size());
    EXPECT_FALSE(reader.isPayloadAvailable());

    stream.append(packet.mid(12));
    EXPECT_TRUE(reader.isPayloadAvailable());
    EXPECT_FALSE(reader.isAtEnd());
    reader.skipToEnd();
    EXPECT_FALSE(reader.isHeaderRead());
    EXPECT_EQ(reader.headerInfo().type, 255);
    EXPECT_EQ(stream.reader->pos(), 2 + packet.size());
}

TEST(SessiondumpPacketReader, ReadsNothingOfAnIncompleteHeader)
{
    TTestDumpStream stream(packetRecord(5, {}).left(9));
    TSessiondumpPacketReader reader(stream.reader);
    reader.readHeader();
    EXPECT_FALSE(reader.isHeaderRead());
    EXPECT_EQ(stream.reader->pos(), 0);
}

TEST(SessiondumpPacketReader, RefusesBrokenHeaders)
{
    QByteArray wrongMagic = packetRecord(1, {});
    wrongMagic[0] = 'q';
    const QByteArray wrongType = packetRecord(1, {}, 3);
    QByteArray tooShort = packetRecord(1, {});
    tooShort.replace(1, 4, littleEndian32(4));
    QByteArray beyondAnyFile = packetRecord(1, {});
    beyondAnyFile.replace(1, 4, littleEndian32(0xFFFFFFFFu));
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string error;
        qint64 positionAfter;
    };
    for (const Case& c : {
             Case { "signature", wrongMagic, "Magic byte of sessiondump packet is invalid", 1 },
             Case { "type 3", wrongType, "Packet type of sessiondump packet is invalid", 6 },
             Case { "length below its header", tooShort,
                 "Sessiondump packet at position 0 has the length 4, shorter than its header", 5 },
             Case { "end beyond 4 GiB", beyondAnyFile,
                 "Sessiondump packet at position 0 ends beyond the largest possible dump", 5 },
         }) {
        SCOPED_TRACE(c.name);
        TTestDumpStream stream(c.bytes);
        TSessiondumpPacketReader reader(stream.reader);
        EXPECT_EQ(recordReaderErrorOf([&] { reader.readHeader(); }), c.error);
        EXPECT_FALSE(reader.isHeaderRead());
        EXPECT_EQ(stream.reader->pos(), c.positionAfter);
    }
}

TEST(SessiondumpPacketReader, ALengthBeyondTheFileNeverCountsAsAvailable)
{
    QByteArray packet = packetRecord(9, { messageRecord('m', "abc") });
    packet.replace(1, 4, littleEndian32(2000000000u));
    TTestDumpStream stream(packet);
    TSessiondumpPacketReader reader(stream.reader);
    reader.readHeader();
    ASSERT_TRUE(reader.isHeaderRead());
    EXPECT_EQ(reader.headerInfo().payloadLength, 2000000000u - 5);
    EXPECT_FALSE(reader.isPayloadAvailable());
    EXPECT_EQ(stream.reader->pos(), 10);
}

TEST(SessiondumpMessageReader, ReadsAHeaderPeeksTheBodyAndSkipsIt)
{
    TTestDumpStream stream(messageRecord('c', QByteArray("\x96rest", 5)) + messageRecord('m', {}) + "p");
    TSessiondumpMessageReader reader(stream.reader);
    EXPECT_TRUE(reader.readBody().isEmpty());
    reader.readHeader();
    auto info = reader.headerInfo();
    EXPECT_EQ(info.magic, 'c');
    EXPECT_EQ(info.bodyLength, 5);
    EXPECT_EQ(info.kind, 0x96);
    EXPECT_EQ(info.bodyPosition, 3u);
    EXPECT_EQ(info.endPosition, 8u);
    EXPECT_EQ(info.time, 0);
    EXPECT_TRUE(reader.isAtBody());
    EXPECT_EQ(reader.readBody(), QByteArray("\x96rest", 5));
    EXPECT_TRUE(reader.isAtBody());
    stream.reader->readUInt8();
    EXPECT_TRUE(reader.isAfterKind());
    reader.skipToEnd();
    EXPECT_FALSE(reader.isHeaderRead());
    EXPECT_EQ(stream.reader->pos(), 8);

    // An empty body has no kind of its own: the next record's byte is left alone.
    reader.readHeader();
    info = reader.headerInfo();
    EXPECT_EQ(info.bodyLength, 0);
    EXPECT_EQ(info.kind, 0);
    EXPECT_TRUE(reader.isAtEnd());
    EXPECT_TRUE(reader.readBody().isEmpty());
}

TEST(SessiondumpMessageReader, RefusesAnUnknownSignature)
{
    TTestDumpStream stream(messageRecord('x', "abc"));
    TSessiondumpMessageReader reader(stream.reader);
    EXPECT_EQ(recordReaderErrorOf([&] { reader.readHeader(); }), "Invalid magic bytes in message header");
    EXPECT_FALSE(reader.isHeaderRead());
}

} // namespace
