/*
 * Threads claim indexes from one shared atomic counter, so none is worked on twice; a failed item
 * does not stop the others.
 */
#include "support/PlainThreads.h"

#include <atomic>
#include <thread>
#include <vector>

namespace quarn::bench {

bool runOnPlainThreads(std::size_t count, int threadCount, const std::function<bool(std::size_t)>& work)
{
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> succeeded { true };
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index)
        threads.emplace_back([&] {
            for (std::size_t item = next++; item < count; item = next++)
                if (!work(item))
                    succeeded = false;
        });
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads)
        thread.join();
    return succeeded;
}

} // namespace quarn::bench
