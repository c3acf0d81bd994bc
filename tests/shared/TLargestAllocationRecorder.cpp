/*
 * Keeps the size of the largest allocation in two process-wide atomics, fed by a hook that
 * AddressSanitizer calls. Constructing a recorder installs the hook, resets the maximum and starts
 * recording; destroying it stops recording, while the hook stays installed and idle. Without the
 * sanitizer isAvailable() is false and largest() stays 0. As the state belongs to the process, the
 * lifetimes of two recorders must not overlap.
 */
#include "TLargestAllocationRecorder.h"

#include "AddressSanitizerBuild.h"

#include <atomic>

#if defined(QUARN_ADDRESS_SANITIZER)
// AddressSanitizer's runtime calls these hooks on every allocation and release (its public interface; GCC
// ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, size_t), void (*freeHook)(const volatile void*));
#endif

namespace shared::tests {

namespace {
std::atomic<bool> recording { false };
std::atomic<size_t> largestSize { 0 };

#if defined(QUARN_ADDRESS_SANITIZER)
void recordAllocation(const volatile void*, size_t size)
{
    size_t seen = largestSize;
    // Raises the maximum without a lock. A failed exchange loads the current value into seen, so
    // the loop ends once another thread has stored something at least as large: with 100 offered
    // and 150 stored meanwhile, 150 stays.
    while (recording && size > seen && !largestSize.compare_exchange_weak(seen, size)) { }
}

void ignoreRelease(const volatile void*) { }

bool installHooks()
{
    // The static local makes the installation happen once per process, however many recorders are
    // built.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(recordAllocation, ignoreRelease) != 0;
    return installed;
}
#else
bool installHooks()
{
    return false;
}
#endif
} // namespace

bool TLargestAllocationRecorder::isAvailable()
{
    return installHooks();
}

TLargestAllocationRecorder::TLargestAllocationRecorder()
{
    installHooks();
    // Reset before recording starts; the other way round, an allocation counted in between would
    // be wiped out.
    largestSize = 0;
    recording = true;
}

TLargestAllocationRecorder::~TLargestAllocationRecorder()
{
    recording = false;
}

size_t TLargestAllocationRecorder::largest() const
{
    return largestSize;
}

} // namespace shared::tests
