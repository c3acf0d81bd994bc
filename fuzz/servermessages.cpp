// The game server's message stream and the messages that session dumps keep: a broken or hostile server
// may make a message fail only with std::runtime_error. The first byte picks the reader.

#include "FuzzSupport.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"

#include <QBuffer>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const quarn::appearances::TSpecialAppearancesForProtocolParsing specialAppearances;
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    buffer->open(QIODevice::ReadOnly);
    auto reader = std::make_shared<quarn::protocol::TProtocolReader>(
        std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, buffer));
    quarn::protocol::TProtobufServerMessageTranslator translator(reader, specialAppearances);
    const int mode = data[0] % 4;
    while (!buffer->atEnd()) {
        const qint64 before = buffer->pos();
        try {
            if (mode == 0 || mode == 1)
                translator.readServerMessage();
            else if (mode == 2)
                translator.readSerializedServerMessage(std::min<uint32_t>(uint32_t(buffer->bytesAvailable()), 64));
            else
                translator.readRecordedClientMessage();
        } catch (const std::runtime_error&) {
            if (mode == 0)
                break;
        }
        if (buffer->pos() == before)
            break;
    }
    return 0;
}
