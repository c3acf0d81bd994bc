#pragma once
// What the packet layer of the game-server connection calls to inflate
// compressed packets; the mode (per packet or continuous) is fixed by `init`.

#include "shared/TZlibInflateWrapper.h"

#include <QByteArray>

namespace shared {

class TCompressionHelper {
public:
    virtual ~TCompressionHelper();

    // Throws std::runtime_error with zlib's failure text when the packet does not inflate;
    // the stream is reset so that the next packet starts cleanly.
    virtual QByteArray inflate(const QByteArray& compressed);
    virtual int init(bool perPacket);
    virtual bool isInitialized() const;

private:
    TZlibInflateWrapper m_inflater;
};

} // namespace shared
