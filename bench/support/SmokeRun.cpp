/*
 * Reads the environment once, at the first call; only exactly "1" counts, so "true" or an unset
 * variable means a full run.
 */
#include "support/SmokeRun.h"

#include <cstdlib>
#include <cstring>

namespace quarn::bench {

bool isSmokeRun()
{
    static const bool smoke = [] {
        const char* value = std::getenv("QUARN_BENCH_SMOKE");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return smoke;
}

} // namespace quarn::bench
