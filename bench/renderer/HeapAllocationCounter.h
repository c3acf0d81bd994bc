#pragma once
// Counts every heap allocation of the renderer benchmarks: the global operator new of this
// executable is replaced once, and each benchmark reads the count before and after its loop.

#include <cstdint>

namespace quarn::bench {

uint64_t heapAllocationCount();

} // namespace quarn::bench
