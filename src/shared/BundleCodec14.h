#pragma once
// Decoder of the program's range-coded LZ format (packed-buffer codec 14): an
// LZ77 coder with an adaptive binary range coder, a side stream of raw bits and
// per-block transforms (x86 addresses, a small word dictionary, byte deltas).

#include <cstddef>
#include <cstdint>
#include <functional>

namespace shared {

// Delivers up to `count` payload bytes into `buffer` and returns how many it delivered.
using bundleCodec14Reader = std::function<size_t(unsigned char* buffer, size_t count)>;
// Stores one decoded block and returns how many of its bytes it took.
using bundleCodec14Writer = std::function<size_t(const unsigned char* data, size_t count)>;

// Result codes of bundleCodec14Decode besides 0 (success).
constexpr int bundleCodec14BadData = -96;
constexpr int bundleCodec14WriterFull = -97;
constexpr int bundleCodec14InputEnded = -98;

// Decodes a whole payload block by block through the writer. Matches never reach back beyond the
// `outputLength` bytes the writer can take, so the window is never made larger than that, whatever
// dictionary size the payload claims.
int bundleCodec14Decode(
    const bundleCodec14Reader& reader, const bundleCodec14Writer& writer, uint64_t outputLength = UINT64_MAX);

} // namespace shared
