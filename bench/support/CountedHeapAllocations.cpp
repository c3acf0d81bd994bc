/*
 * Replaces the global operator new and delete with malloc and free and counts each allocation
 * twice, once for the process and once for the calling thread. Callers read a count before and
 * after a piece of work and take the difference, as nothing resets it.
 */
#include "CountedHeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> heapAllocationCount { 0 };
thread_local int64_t heapAllocationCountOfThisThread = 0;

} // namespace

void* operator new(std::size_t size)
{
    // Relaxed order is enough: the count guards no other data.
    heapAllocationCount.fetch_add(1, std::memory_order_relaxed);
    ++heapAllocationCountOfThisThread;
    // malloc(0) may return null, which would look like exhausted memory here.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Every form that the replaced delete frees must come from malloc too (the sanitizers check that they match).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    heapAllocationCount.fetch_add(1, std::memory_order_relaxed);
    ++heapAllocationCountOfThisThread;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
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

int64_t countedHeapAllocationsOfThisThread()
{
    return heapAllocationCountOfThisThread;
}

} // namespace quarn::bench
