#pragma once
// The multi-codec compression wrapper: unpacks packed buffers (a short header
// naming the codec and both lengths, then the payload). Packed asset files are
// such buffers. Nothing here throws; every function is reentrant.

#include <cstddef>
#include <cstdint>
#include <string>

namespace shared {

// True when `in` starts, after zero bytes, with the magic byte and a codec id the header accepts.
bool bundleHasPackedHeader(const std::string& in);

// Unpacks a packed buffer into `out`. A buffer that is not packed, names a codec that cannot be
// decoded (ZPAQ among them), claims more than `maximumUnpackedLength` bytes (refused before anything
// is allocated) or fails to decode comes back unchanged and the result is false.
bool bundleUnpackString(std::string& out, const std::string& in, uint64_t maximumUnpackedLength = UINT64_MAX);

// Decodes one payload with one codec into `out`, which holds `unpackedLength` bytes; on success
// `unpackedLength` becomes the output length, on failure 0.
bool bundleUnpack(
    int codec, const unsigned char* payload, size_t packedLength, unsigned char* out, size_t& unpackedLength);

} // namespace shared
