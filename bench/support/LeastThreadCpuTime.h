#pragma once
// The least thread CPU time of a few runs of a piece of work, for the ratios that benchmarks print beside their own
// time: on a shared machine the wall time of one run says more about the other programs than about this one.

#include <functional>

namespace quarn::bench {

double leastThreadCpuMilliseconds(const std::function<void()>& run, int runs = 15);

} // namespace quarn::bench
