/*
 * Feeds hand-written byte sequences to TIODeviceReader and checks the decoded values, the position
 * left behind and the exception texts. TReaderOnBytes puts a reader on an opened in-memory buffer
 * for the simpler cases, with bytesOf turning integer lists into its input. Other tests swap the
 * device for a file, an unconnected socket or TSequentialBytesDevice, so that devices with and
 * without positions meet the same expectations. Test and reader share the device through a
 * shared_ptr, which lets a test look at the device's own position or open state apart from the
 * reader's.
 */
#include "shared/TIODeviceReader.h"

#include <QBuffer>
#include <QTcpSocket>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using quarn::shared::TIODeviceReader;

namespace {
// The buffer must be declared before the reader: members are initialized in declaration order and
// the reader's initializer takes the buffer. The reader is built while the buffer is still closed;
// the constructor body opens it afterwards.
struct TReaderOnBytes {
    explicit TReaderOnBytes(const QByteArray& bytes)
        : buffer(std::make_shared<QBuffer>())
        , reader(QDataStream::LittleEndian, buffer)
    {
        // QBuffer refuses new data while it is open, so setData has to come before open.
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
    }
    std::shared_ptr<QBuffer> buffer;
    TIODeviceReader reader;
};

// Takes int so that bytes above 127, such as 0xFE, can be listed without a narrowing error where
// char is signed. The cast keeps the low eight bits.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}
} // namespace

TEST(TIODeviceReader, ReadsLittleEndianFieldsOfEveryWidth)
{
    struct Case {
        const char* name;
        QByteArray input;
        // Results are widened to qint64 so that one table holds all widths and keeps the sign: the
        // byte FE is 254 when read unsigned and -2 when read signed.
        std::function<qint64(TIODeviceReader&)> read;
        qint64 expected;
    };
    // The first byte is the lowest, so 01 02 03 04 gives 0x04030201. The uint64 input ends in 08,
    // which keeps the value below 2^63 and its cast to qint64 lossless. A bool byte other than 0
    // and 1 still counts as true: 2 comes back as 1.
    const std::vector<Case> cases = {
        { "uint8", bytesOf({ 0xFE }), [](auto& r) { return r.readUInt8(); }, 254 },
        { "int8", bytesOf({ 0xFE }), [](auto& r) { return r.readInt8(); }, -2 },
        { "uint16", bytesOf({ 0xFF, 0xFF }), [](auto& r) { return r.readUInt16(); }, 65535 },
        { "int16", bytesOf({ 0xFF, 0xFF }), [](auto& r) { return r.readInt16(); }, -1 },
        { "uint32", bytesOf({ 0x01, 0x02, 0x03, 0x04 }), [](auto& r) { return r.readUInt32(); }, 0x04030201 },
        { "int32", bytesOf({ 0xFE, 0xFF, 0xFF, 0xFF }), [](auto& r) { return r.readInt32(); }, -2 },
        { "uint64", bytesOf({ 1, 2, 3, 4, 5, 6, 7, 0x08 }), [](auto& r) { return static_cast<qint64>(r.readUInt64()); },
            0x0807060504030201 },
        { "int64", bytesOf({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }), [](auto& r) { return r.readInt64(); },
            -1 },
        { "bool two", bytesOf({ 0x02 }), [](auto& r) { return r.readBool(); }, 1 },
        { "bool zero", bytesOf({ 0x00 }), [](auto& r) { return r.readBool(); }, 0 },
    };
    for (const Case& c : cases) {
        TReaderOnBytes f(c.input);
        EXPECT_EQ(c.read(f.reader), c.expected) << c.name;
        // The value alone would not show a reader that takes too many bytes; the position must
        // have moved by exactly the field's width.
        EXPECT_EQ(f.reader.pos(), c.input.size()) << c.name;
    }
}

TEST(TIODeviceReader, StringsAreLatin1BehindTheirLength)
{
    // Three strings in a row: an empty one, one of length 2 with the bytes 41 E9, and one whose
    // length 3 takes two bytes, lowest first. E9 is one Latin-1 character, which the expected text
    // spells as the UTF-8 pair C3 A9.
    TReaderOnBytes f(bytesOf({ 0x00, 0x02, 'A', 0xE9, 0x03, 0x00, 'x', 'y', 'z' }));
    EXPECT_EQ(f.reader.readString8(), QString());
    // An empty string still uses up its length byte, otherwise the next length would be looked for
    // in the wrong place.
    EXPECT_EQ(f.reader.pos(), 1);
    EXPECT_EQ(f.reader.readString8(), QString::fromUtf8("A\xC3\xA9"));
    EXPECT_EQ(f.reader.readString16(), QString("xyz"));
}

TEST(TIODeviceReader, StringsKeepTheirNulCharacters)
{
    TReaderOnBytes f(bytesOf({ 0x03, 'A', 0x00, 'B' }));
    // The expected text is joined around QChar(0) because a QString made from a plain literal ends
    // at the first zero byte. A reader converting that way would return just "A".
    EXPECT_EQ(f.reader.readString8(), QString("A") + QChar(0) + QString("B"));
}

TEST(TIODeviceReader, FixedPointNumbers)
{
    // A number is a precision byte followed by an unsigned 32-bit raw value shifted by 2147483647:
    // the result is (raw - 2147483647) / 10^precision. Raw 2147483647 + 12345 at precision 2 gives
    // 12345 / 100 = 123.45. Raw 0 and raw 4294967295 are the two ends of the range.
    struct Case {
        quint8 precision;
        quint32 raw;
        double expected;
    };
    for (const Case& c : { Case { 2, 2147483647u + 12345u, 123.45 }, Case { 7, 2147483647u, 0.0 },
             Case { 0, 0u, -2147483647.0 }, Case { 0, 4294967295u, 2147483648.0 } }) {
        QByteArray input(1, static_cast<char>(c.precision));
        // Shifting by 0, 8, 16 and 24 bits lays raw out lowest byte first, whatever the byte order
        // of the machine running the test.
        for (int i = 0; i < 4; ++i)
            input.append(static_cast<char>((c.raw >> (8 * i)) & 0xFF));
        TReaderOnBytes f(input);
        EXPECT_DOUBLE_EQ(f.reader.readDouble(), c.expected) << c.raw;
    }
}

TEST(TIODeviceReader, ShortReadThrowsAndConsumesNothing)
{
    TReaderOnBytes f(bytesOf({ 0x09, 1, 2, 3 }));
    // Moves the position to 1, so that the message and the check after the failure cannot pass by
    // accident with a position of 0.
    f.reader.readUInt8();
    try {
        f.reader.readUInt32();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "not enough bytes (4) available at position 1");
    }
    EXPECT_EQ(f.reader.pos(), 1);
    // The three bytes that were too few for the four-byte read are still there for a smaller one.
    EXPECT_EQ(f.reader.readBytes(3), bytesOf({ 1, 2, 3 }));
    // The input is now used up, so even the string's length byte is missing.
    EXPECT_THROW(f.reader.readString8(), std::runtime_error);
}

TEST(TIODeviceReader, DirectReadingReadsAsTheDeviceDoesAndHandsThePositionBack)
{
    // Traced through readAll: 09 gives 9, 34 is peeked and then read again as part of 0x1234, 78
    // 56 34 12 gives 0x12345678, the string of length 3 has a zero byte inside, and of C4 02 the
    // second byte is taken. That is position 13 with 7 bytes available. The five-byte number moves
    // it to 18, leaving two bytes, too few for the readUInt32 below.
    const QByteArray data = bytesOf({ 0x09, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 3, 'a', 0, 'b', 0xC4, 0x02, 0x55, 0xF0,
        0x0D, 0x00, 0x80, 0x7F, 0x01 });
    // Runs the same calls on both readers and gathers the results in one vector, so a single
    // comparison covers values, position and available count.
    const auto readAll = [](TIODeviceReader& reader) {
        std::vector<qint64> values;
        values.push_back(reader.readUInt8());
        values.push_back(reader.peekUInt8());
        values.push_back(reader.readUInt16());
        values.push_back(reader.readInt32());
        values.push_back(reader.readString8().size());
        values.push_back(reader.readBytes(2).at(1));
        values.push_back(reader.pos());
        values.push_back(reader.bytesAvailable());
        values.push_back(static_cast<qint64>(reader.readDouble() * 10));
        return values;
    };
    TReaderOnBytes plain(data);
    TReaderOnBytes direct(data);
    ASSERT_TRUE(direct.reader.beginDirectReading());
    // Direct reading does not nest: a second begin changes nothing and the one endDirectReading
    // below ends the mode.
    EXPECT_FALSE(direct.reader.beginDirectReading()) << "already on";
    EXPECT_EQ(readAll(direct.reader), readAll(plain.reader));
    // The buffer's own position stays put until direct reading ends.
    EXPECT_EQ(direct.buffer->pos(), 0);
    // While the buffer still says 0, the reader must count the bytes it took in place and report
    // 18, as the plain reader does.
    EXPECT_EQ(direct.reader.pos(), plain.reader.pos());

    // A short read throws the device's text and consumes nothing; what was read stays read.
    try {
        direct.reader.readUInt32();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "not enough bytes (4) available at position " + std::to_string(plain.reader.pos()));
    }
    // Seeking also works during direct reading. From position 1 the bytes 34 12 are read once
    // more, which leaves the reader at 3.
    EXPECT_TRUE(direct.reader.seek(1));
    EXPECT_EQ(direct.reader.readUInt16(), 0x1234);
    // Ending the mode moves the buffer to the reader's position 3. Without that, the ordinary read
    // that follows would return the byte at 0 instead of 78.
    direct.reader.endDirectReading();
    EXPECT_EQ(direct.buffer->pos(), 3);
    EXPECT_EQ(direct.reader.readUInt8(), 0x78);

    // Only a readable in-memory buffer is read in place.
    auto closed = std::make_shared<QBuffer>();
    TIODeviceReader onClosed(QDataStream::LittleEndian, closed);
    EXPECT_FALSE(onClosed.beginDirectReading());
    QTemporaryDir directory;
    auto file = std::make_shared<QFile>(directory.filePath(QStringLiteral("bytes")));
    ASSERT_TRUE(file->open(QIODevice::WriteOnly));
    file->write(data);
    file->close();
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    TIODeviceReader onFile(QDataStream::LittleEndian, file);
    EXPECT_FALSE(onFile.beginDirectReading());
    // The refusal is no error: the reader goes on through the device's ordinary reads.
    EXPECT_EQ(onFile.readUInt8(), 0x09);
}

TEST(TIODeviceReader, PeekZeroReadsAndSkips)
{
    TReaderOnBytes f(bytesOf({ 0x11, 0x22, 0x33, 0x44 }));
    EXPECT_EQ(f.reader.peekUInt8(), 0x11);
    EXPECT_EQ(f.reader.peekBytes(2), bytesOf({ 0x11, 0x22 }));
    EXPECT_EQ(f.reader.pos(), 0);
    EXPECT_EQ(f.reader.readBytes(0), QByteArray());
    // The current position is the lowest target skipTo accepts, and going there changes nothing.
    f.reader.skipTo(static_cast<quint32>(f.reader.pos()));
    EXPECT_EQ(f.reader.pos(), 0);
    f.reader.skipTo(2);
    EXPECT_EQ(f.reader.readUInt8(), 0x33);
    try {
        // The reader stands at 3 by now, so 1 lies behind it; skipTo moves forward only. The
        // target 9 further down lies past the four bytes. Both failures leave the position at 3.
        f.reader.skipTo(1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "can't skip. pos is already bigger than skip position.");
    }
    EXPECT_EQ(f.reader.pos(), 3);
    EXPECT_THROW(f.reader.skipTo(9), std::runtime_error);
    EXPECT_EQ(f.reader.pos(), 3);
}

TEST(TIODeviceReader, ClosesTheDeviceOnlyWhenItOpenedIt)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->open(QIODevice::ReadOnly);
    {
        // The buffer was open before the reader got it, so the reader's destructor has to leave it
        // open for its other users.
        TIODeviceReader reader(QDataStream::LittleEndian, buffer);
    }
    EXPECT_TRUE(buffer->isOpen());
    buffer->close();
    {
        TIODeviceReader reader(QDataStream::LittleEndian, buffer);
        // Opening through the reader makes the reader the one to close the device, which its
        // destructor does at the end of this scope.
        EXPECT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_TRUE(reader.isOpen());
    }
    EXPECT_FALSE(buffer->isOpen());
}

TEST(TIODeviceReader, UnconnectedSocketRefusesEveryRead)
{
    TIODeviceReader reader(QDataStream::LittleEndian, std::make_shared<QTcpSocket>());
    try {
        reader.readUInt8();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "attempting to read from unconnected socket");
    }
    // Even a read of zero bytes is refused here, although the same call succeeds on an open
    // buffer.
    EXPECT_THROW(reader.readBytes(0), std::runtime_error);
}

namespace {
// A device without positions that hands its bytes out once, the way a socket does.
class TSequentialBytesDevice : public QIODevice {
public:
    explicit TSequentialBytesDevice(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    // With this, QIODevice offers no seeking and reports position 0.
    bool isSequential() const override { return true; }

protected:
    // Hands out at most what is left and removes it from the store, so no byte can be fetched from
    // here twice. With nothing left it returns 0, no data, rather than -1, an error.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int count = static_cast<int>(std::min<qint64>(maxSize, m_bytes.size()));
        std::copy_n(m_bytes.constData(), count, data);
        m_bytes.remove(0, count);
        return count;
    }
    // Pure virtual in QIODevice, so it must exist; it drops the bytes and reports them as written.
    qint64 writeData(const char*, qint64 size) override { return size; }

private:
    QByteArray m_bytes;
};
} // namespace

// The in-memory buffer, a device with positions and a sequential one each take their own way
// to the bytes; every way gives the same values in both byte orders, refuses a short read
// without consuming anything and refuses a device that is not open for reading.
TEST(TIODeviceReader, EveryKindOfDeviceReadsAndRefusesAlike)
{
    struct Case {
        const char* name;
        // Returns the device closed, because the test checks the refusal of a closed device before
        // it opens it.
        std::function<std::shared_ptr<QIODevice>(const QByteArray&)> device;
    };
    // The file case captures the directory by reference, so it must outlive the table.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::vector<Case> cases = {
        { "buffer", [](const QByteArray& data) {
             auto buffer = std::make_shared<QBuffer>();
             buffer->setData(data);
             return buffer;
         } },
        { "file", [&directory](const QByteArray& data) {
             auto file = std::make_shared<QFile>(directory.filePath("fields.bin"));
             // Both byte orders use the same file name; truncating clears what the earlier round
             // left.
             file->open(QIODevice::WriteOnly | QIODevice::Truncate);
             file->write(data);
             file->close();
             return file;
         } },
        { "sequential", [](const QByteArray& data) { return std::make_shared<TSequentialBytesDevice>(data); } },
    };
    // Split as 2 + 4 + 1 bytes: after the first two reads the position is 6 and one byte remains,
    // so a two-byte read must fail while a one-byte read still succeeds.
    const QByteArray input = bytesOf({ 0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0xAB });
    for (const Case& c : cases) {
        for (const auto order : { QDataStream::LittleEndian, QDataStream::BigEndian }) {
            const bool little = order == QDataStream::LittleEndian;
            // Each byte order needs a new device, since the sequential one cannot be rewound.
            auto device = c.device(input);
            TIODeviceReader reader(order, device);
            EXPECT_THROW(reader.readUInt8(), std::runtime_error) << c.name << " closed";
            ASSERT_TRUE(device->open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(reader.readUInt16(), little ? 0x3412 : 0x1234) << c.name;
            EXPECT_EQ(reader.readUInt32(), little ? 0x04030201u : 0x01020304u) << c.name;
            try {
                reader.readUInt16();
                ADD_FAILURE() << c.name << " read beyond the end";
            } catch (const std::runtime_error& error) {
                // A device without positions reports position 0.
                const std::string expected = c.name == std::string("sequential") ? "0" : "6";
                EXPECT_EQ(error.what(), "not enough bytes (2) available at position " + expected) << c.name;
            }
            // AB must have survived the failed read, also on the sequential device, which cannot
            // deliver it a second time.
            EXPECT_EQ(reader.readUInt8(), 0xAB) << c.name;
            EXPECT_THROW(reader.readUInt8(), std::runtime_error) << c.name;
            device->close();
            // The reader existed before either open, so to refuse here it has to look at the
            // device's present mode, not remember the earlier one.
            ASSERT_TRUE(device->open(QIODevice::WriteOnly | QIODevice::Append)) << c.name;
            EXPECT_THROW(reader.readUInt8(), std::runtime_error) << c.name << " write-only";
        }
    }
}
