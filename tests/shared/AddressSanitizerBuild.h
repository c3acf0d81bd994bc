#pragma once
// Defines QUARN_ADDRESS_SANITIZER in a build under AddressSanitizer. GCC says so with __SANITIZE_ADDRESS__; clang
// (the compiler of the sanitizer build) only through __has_feature, so checking the first alone would quietly skip
// every allocation check there.

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_ADDRESS_SANITIZER 1
#endif
#endif
