#include "CountedHeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> heapAllocationCount { 0 };

} // namespace

void* operator new(std::size_t size)
{
    heapAllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace quarn::bench {

int64_t countedHeapAllocations()
{
    return heapAllocationCount.load(std::memory_order_relaxed);
}

} // namespace quarn::bench
