#pragma once
// Reads the header of a session dump as far as its bytes have arrived, so a dump that is
// still downloading can be read as soon as its header is complete.

#include "sessiondump/TSessiondumpMetadata.h"

#include <cstdint>
#include <memory>

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondump {

class TSessiondumpMetadataReader {
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isValid() const;
    // Reads what is available of the header; reads nothing while a part of it is missing.
    // Throws std::runtime_error on a wrong signature or a header body too short for its
    // fields, and when the device is not open.
    virtual void read();
    virtual TSessiondumpMetadata metadata() const;
    // Where the packets begin by the header length: 5 + header length.
    virtual int64_t packetsOffset() const;

private:
    // Reads the fields of the header's version from the body bytes; returns how many it took.
    int readBody(const QByteArray& body);

    TSessiondumpMetadata m_metadata;
    std::shared_ptr<shared::TIODeviceReader> m_device;
    int64_t m_packetsOffset = 0;
};

} // namespace quarn::sessiondump
