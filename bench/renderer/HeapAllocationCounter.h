#pragma once
// Counts every heap allocation of the benchmark program through a replaced global operator new, so the
// benchmarks of one executable can report allocations per frame.

#include <cstdint>

namespace quarn::bench {

// Allocations since the program started.
uint64_t heapAllocationCount();

} // namespace quarn::bench
