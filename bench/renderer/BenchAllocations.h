#pragma once
// The renderer benchmarks count heap allocations per frame: this executable replaces the global
// operator new once, and every benchmark reads the running count here.

#include <cstdint>

namespace quarn::renderbench {

uint64_t heapAllocationCount();

} // namespace quarn::renderbench
