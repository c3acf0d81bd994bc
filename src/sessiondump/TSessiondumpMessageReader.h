#pragma once
// Reads the header of the next message inside a session-dump packet and hands out its body,
// for the processors that decode a message or pass its raw bytes on.

#include "sessiondump/TSessiondumpMessageInfo.h"

#include <QByteArray>
#include <memory>

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondump {

class TSessiondumpMessageReader {
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    // Reads the signature and body length and peeks the kind. Made only inside a packet whose
    // messages have all arrived; throws std::runtime_error on a wrong signature.
    virtual void readHeader();
    virtual TSessiondumpMessageInfo headerInfo() const;
    // Drops whatever is left of the body and forgets the header.
    virtual void skipToEnd();
    virtual bool isAtBody() const;
    virtual bool isAtEnd() const;
    // Only the kind byte of the body has been read.
    virtual bool isAfterKind() const;
    virtual void reset();
    // The body, without moving the position; empty when no header is read.
    virtual QByteArray readBody();

private:
    std::shared_ptr<shared::TIODeviceReader> m_device;
    TSessiondumpMessageInfo m_header;
};

} // namespace quarn::sessiondump
