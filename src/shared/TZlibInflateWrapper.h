#pragma once
// Inflates the raw deflate data (no zlib header) of compressed game-server
// packets: either each packet is a whole deflate stream, or all packets of a
// connection form one stream whose packets end with a stripped sync flush.

#include "shared/TZlibBaseWrapper.h"

#include <vector>

namespace shared {

class TZlibInflateWrapper : public TZlibBaseWrapper {
public:
    ~TZlibInflateWrapper() override;

    // Returns a zlib code; a second call only changes the mode and keeps the stream.
    int init(bool perPacket);
    bool isInitialized() const;
    // Inflates one packet into `out` and returns Z_OK (0), or a zlib error code with `out` empty
    // (also when a packet would inflate beyond 64 KiB per packet or 1 MiB in the continuous stream)
    // and the stream reset so that the next packet does not continue from a broken state.
    int inflate(const char* data, unsigned size, std::vector<unsigned char>& out);

private:
    int inflatePerPacket(std::vector<unsigned char>& out);
    int inflateContinuous(std::vector<unsigned char>& out);
    int failAndReset(const QString& message, int code, std::vector<unsigned char>& out);

    bool m_perPacket = true;
};

} // namespace shared
