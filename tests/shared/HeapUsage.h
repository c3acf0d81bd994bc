#pragma once
// How much the heap holds right now, for tests that show a hostile length is refused before it is
// allocated: the sanitizer's allocator counts what it handed out, glibc's what it holds.

#include "AddressSanitizerBuild.h"

#include <cstddef>

#if defined(QUARN_ADDRESS_SANITIZER)
// Exported by the AddressSanitizer runtime; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace testcodecs {

inline size_t heapBytesInUse()
{
#if defined(QUARN_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace testcodecs
