/*
 * Reads the calling thread's CPU clock around each call and keeps the smallest difference, so work
 * done on other threads is not counted.
 */
#include "support/LeastThreadCpuTime.h"

#include "support/SmokeRun.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace quarn::bench {

namespace {
double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
} // namespace

double leastThreadCpuMilliseconds(const std::function<void()>& run, int runs)
{
    // Returned unchanged when a full run gets `runs` of zero or less.
    double least = std::numeric_limits<double>::max();
    for (int i = 0, n = smokeOr(runs, 1); i < n; ++i) {
        const double begin = threadCpuMilliseconds();
        run();
        least = std::min(least, threadCpuMilliseconds() - begin);
    }
    return least;
}

} // namespace quarn::bench
