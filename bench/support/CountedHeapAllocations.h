#pragma once
// Counts every heap allocation of a benchmark executable that links the replaced global
// operator new of CountedHeapAllocations.cpp, so a benchmark can report allocations per frame.

#include <cstdint>

namespace quarn::bench {

int64_t countedHeapAllocations();

} // namespace quarn::bench
