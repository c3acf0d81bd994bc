#pragma once
// The game server's packet compression, on zlib directly: raw deflate (window
// bits -15), either one finished stream per packet or one stream across the
// session whose packets end in a sync flush with its 00 00 FF FF stripped.

#include "support/peers/PeerWire.h"

#include <QByteArray>
#include <memory>
#include <zlib.h>

namespace quarn::testsupport::peers {

class TPeerDeflater {
public:
    explicit TPeerDeflater(EPeerCompression mode);
    ~TPeerDeflater();
    TPeerDeflater(const TPeerDeflater&) = delete;
    TPeerDeflater& operator=(const TPeerDeflater&) = delete;

    QByteArray deflate(const QByteArray& plain);

private:
    EPeerCompression m_mode;
    z_stream m_stream {};
};

} // namespace quarn::testsupport::peers
