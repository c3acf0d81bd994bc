#pragma once
// Session-dump bytes written field by field, independently of the program's own writer,
// so reader tests can build well-formed, old and broken dumps alike.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QBuffer;
namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondumptest {

QByteArray littleEndian16(uint16_t value);
QByteArray littleEndian32(uint32_t value);
QByteArray shortText(const QByteArray& latin1);

struct TTestDumpHeader {
    uint16_t version = 6;
    uint32_t protocolVersion = 1311;
    uint8_t messageEncoding = 1;
    uint32_t assetVersion = 4321;
    uint32_t timestampSeconds = 1700000000;
    QByteArray worldName = "Velmora";
    uint32_t loginValue = 77;
    QByteArray characterName = "Osric Thalwen";
    uint8_t extraByte = 3;
    QByteArray extraText = "kept";
    uint16_t extraValue1 = 11;
    uint16_t extraValue2 = 12;
};

// The fields that the header's version holds, in file order.
QByteArray headerBody(const TTestDumpHeader& header);
// "dmp", the body's length (or `declaredLength` when not negative) and the body.
QByteArray dumpHeader(const TTestDumpHeader& header, int declaredLength = -1);
QByteArray messageRecord(char magic, const QByteArray& body);
QByteArray packetRecord(uint32_t time, const std::vector<QByteArray>& messages, uint8_t type = 1);

// A readable buffer over `bytes` and a little-endian reader on it; more bytes may be appended later.
struct TTestDumpStream {
    explicit TTestDumpStream(const QByteArray& bytes);
    void append(const QByteArray& bytes);

    std::shared_ptr<QBuffer> buffer;
    std::shared_ptr<shared::TIODeviceReader> reader;
};

} // namespace quarn::sessiondumptest
