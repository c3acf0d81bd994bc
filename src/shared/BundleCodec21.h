#pragma once
// Decoder of the program's bit-packed LZ format (packed-buffer codec 21):
// literals and matches read least significant bit first.

#include <cstddef>

namespace shared {

// Succeeds only when the output ends exactly at `outLength`; every read is bounded by `inLength`
// and no match reaches before the start of the output or past its end.
bool bundleCodec21Decode(const unsigned char* in, size_t inLength, unsigned char* out, size_t outLength);

} // namespace shared
