#pragma once
// The goals a benchmark carries, one row each in the goal table that scripts/bench prints: name, figure, reference,
// ratio, goal, and whether it is met. Each row goes to the file that QUARN_BENCH_GOALS names (nowhere when it is not
// set). A benchmark function runs more than once while the library settles its iterations: the table keeps each
// goal's last row.

#include "support/InterleavedRatio.h"

#include <string>

namespace quarn::bench {

// None: a figure the table shows without a goal (the benchmark states none).
enum class EGoalBound { AtMost, Below, AtLeast, None };

struct TGoal {
    std::string name;
    EGoalBound bound;
    double value;
    std::string unit; // of the bounded figure: "ms", "us", "x", "allocations", ...

    bool isMetBy(double figure) const;
};

// A goal on a figure of its own (a time, a count), with the reference it is seen beside, if any, as text.
void reportGoal(const TGoal& goal, double figure, const std::string& reference = {});
// A goal on a ratio (the goal's unit "x"), its figure and reference in `timeUnit`.
void reportRatioGoal(const TGoal& goal, const TRatio& ratio, const std::string& timeUnit);

// A figure as the table shows it: three significant digits, no exponent.
std::string figureText(double value, const std::string& unit);

} // namespace quarn::bench
