#pragma once
// What the machine itself allows for a batch of independent work: plain threads, each taking the next item, without
// a pool, futures or reports to another thread. The benchmarks set it beside their pools as a ceiling.

#include <cstddef>
#include <functional>

namespace quarn::bench {

// Calls `work` for every index below `count` on `threadCount` plain threads; false when any call returned false.
bool runOnPlainThreads(std::size_t count, int threadCount, const std::function<bool(std::size_t)>& work);

} // namespace quarn::bench
