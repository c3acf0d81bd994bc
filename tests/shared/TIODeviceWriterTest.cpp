/*
 * Writes fields through TIODeviceWriter into an in-memory buffer and checks the raw bytes, the
 * total size and, with TIODeviceReader on the same buffer, the values read back. openBuffer
 * supplies a buffer in a chosen mode; one without write access serves to provoke failed writes.
 * The remaining tests cover strings too long for their length field, writing after a failure and
 * who closes the device.
 */
#include "shared/TIODeviceWriter.h"
#include "shared/TIODeviceReader.h"

#include <QBuffer>
#include <gtest/gtest.h>

using quarn::shared::TIODeviceReader;
using quarn::shared::TIODeviceWriter;

namespace {
std::shared_ptr<QBuffer> openBuffer(QIODevice::OpenMode mode)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->open(mode);
    return buffer;
}
} // namespace

TEST(TIODeviceWriter, WritesFieldsTheReaderReadsBack)
{
    auto buffer = openBuffer(QIODevice::ReadWrite);
    TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    writer.writeUInt8(0xAB);
    writer.writeUInt16(0x1234);
    writer.writeUInt32(0xDEADBEEF);
    writer.writeUInt64(0x0102030405060708ULL);
    writer.writeBool(true);
    writer.writeString8(QString::fromUtf8("caf\xC3\xA9"));
    writer.writeString16(QString::fromUtf8("\xE2\x82\xAC!"));
    writer.writeBytes(QByteArray("raw"));
    // In the order of writing: four integers, the bool, a one-byte length with 4 characters, a
    // two-byte length with 2 characters, and 3 raw bytes, 28 in all.
    EXPECT_EQ(writer.pos(), 1 + 2 + 4 + 8 + 1 + 5 + 4 + 3);
    EXPECT_EQ(buffer->data().mid(1, 2), QByteArray("\x34\x12", 2));
    // Offset 15 is 1 + 2 + 4 + 8, where the bool stands, followed by the length 4. The literal is
    // split because c, a and f are hex digits and would otherwise be taken into the escape before
    // them.
    EXPECT_EQ(buffer->data().mid(15, 6),
        QByteArray("\x01\x04"
                   "caf\xE9",
            6));

    // Reader and writer share the buffer's single position, so it must go back to the start first.
    buffer->seek(0);
    TIODeviceReader reader(QDataStream::LittleEndian, buffer);
    EXPECT_EQ(reader.readUInt8(), 0xAB);
    EXPECT_EQ(reader.readUInt16(), 0x1234);
    EXPECT_EQ(reader.readUInt32(), 0xDEADBEEF);
    EXPECT_EQ(reader.readUInt64(), 0x0102030405060708ULL);
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.readString8(), QString::fromUtf8("caf\xC3\xA9"));
    // A character outside Latin-1 becomes '?', so length and byte count agree.
    EXPECT_EQ(reader.readString16(), QString("?!"));
    EXPECT_EQ(reader.readBytes(3), QByteArray("raw"));
}

TEST(TIODeviceWriter, StringTooLongForItsLengthFieldThrowsAndWritesNothing)
{
    auto buffer = openBuffer(QIODevice::WriteOnly);
    TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    writer.writeString8(QString(255, 'a'));
    EXPECT_THROW(writer.writeString8(QString(256, 'a')), std::runtime_error);
    writer.writeString16(QString(65535, 'b'));
    EXPECT_THROW(writer.writeString16(QString(65536, 'b')), std::runtime_error);
    // Counts just the two strings that fit, of 255 and 65535 characters. The rejected ones, one
    // character longer, did not even leave a length field behind.
    EXPECT_EQ(buffer->size(), 1 + 255 + 2 + 65535);
}

TEST(TIODeviceWriter, FailedDeviceWriteThrows)
{
    auto buffer = openBuffer(QIODevice::ReadOnly);
    TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    EXPECT_THROW(writer.writeUInt32(1), std::runtime_error);
    EXPECT_THROW(writer.writeBytes(QByteArray("abc")), std::runtime_error);
    buffer->close();
    buffer->open(QIODevice::WriteOnly);
    writer.writeUInt8(7); // a failure does not stick to later writes
    EXPECT_EQ(buffer->data(), QByteArray(1, '\x07'));
}

TEST(TIODeviceWriter, ClosesTheDeviceOnlyWhenItOpenedIt)
{
    auto buffer = openBuffer(QIODevice::WriteOnly);
    {
        TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    }
    EXPECT_TRUE(buffer->isOpen());
    buffer->close();
    {
        TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
        // Opened through the writer this time, so its destructor closes the buffer; above, it was
        // already open and stays so.
        EXPECT_TRUE(writer.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(buffer->isOpen());
}
