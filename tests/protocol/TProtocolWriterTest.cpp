/*
 * Writes coordinates and a single byte through a protocol writer into a memory buffer and compares
 * the bytes that arrive.
 */
#include "protocol/TProtocolWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

using quarn::protocol::TProtocolWriter;
using quarn::worldmap::TWorldMapCoordinate;

namespace {
// Member order matters: the writers' initialisers use the members declared above them. The device
// opens in the constructor body, after they are built.
struct TBufferedWriter {
    TBufferedWriter() { device->open(QIODevice::WriteOnly); }
    std::shared_ptr<QBuffer> device = std::make_shared<QBuffer>();
    std::shared_ptr<quarn::shared::TIODeviceWriter> deviceWriter
        = std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, device);
    TProtocolWriter writer { deviceWriter };
};
} // namespace

TEST(TProtocolWriter, CoordinateIsTwoU16AndOneByte)
{
    TBufferedWriter buffered;
    buffered.writer.writeCoordinate(TWorldMapCoordinate(65535, 64, 3));
    EXPECT_EQ(buffered.device->data().toHex(' '), "ff ff 40 00 03");
}

TEST(TProtocolWriter, CoordinateKeepsTheLowBitsOfEachComponent)
{
    TBufferedWriter buffered;
    // Nothing is clamped or refused: 70000 - 65536 = 4464 = 0x1170 is written as 70 11, -1 as ff
    // ff, and 0x107 loses its high bits to become 07.
    buffered.writer.writeCoordinate(TWorldMapCoordinate(70000, -1, 0x107));
    EXPECT_EQ(buffered.device->data().toHex(' '), "70 11 ff ff 07");
}

TEST(TProtocolWriter, HandsOutTheDeviceWriterItWritesThrough)
{
    TBufferedWriter buffered;
    EXPECT_EQ(buffered.writer.getDeviceWriter(), buffered.deviceWriter);
    buffered.writer.getDeviceWriter()->writeUInt8(7);
    buffered.writer.writeCoordinate(TWorldMapCoordinate(1, 2, 3));
    EXPECT_EQ(buffered.device->data().toHex(' '), "07 01 00 02 00 03");
}
