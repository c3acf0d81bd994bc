#pragma once
// The largest single heap allocation made while a recorder lives, through AddressSanitizer's allocation
// hooks: shows that a parser refuses a declared size before it allocates for it.

#include <cstddef>

namespace shared::tests {

class TLargestAllocationRecorder {
public:
    // Whether allocations can be observed in this build (only under AddressSanitizer).
    static bool isAvailable();

    TLargestAllocationRecorder();
    ~TLargestAllocationRecorder();
    TLargestAllocationRecorder(const TLargestAllocationRecorder&) = delete;
    TLargestAllocationRecorder& operator=(const TLargestAllocationRecorder&) = delete;

    size_t largest() const;
};

} // namespace shared::tests
