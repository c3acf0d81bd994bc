/*
 * Appends goal rows, with tabs between the columns, to the file that an environment variable
 * names. Both report functions turn their numbers into text with figureText and hand them to
 * writeRow, which gets the bare figure as well and judges the goal by that, so rounding in the
 * table can't change the verdict.
 */
#include "support/GoalReport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace quarn::bench {

namespace {

const char* boundText(EGoalBound bound)
{
    switch (bound) {
    case EGoalBound::AtMost:
        return "<=";
    case EGoalBound::Below:
        return "<";
    case EGoalBound::AtLeast:
        return ">=";
    case EGoalBound::None:
        break;
    }
    return "";
}

void writeRow(const TGoal& goal, double figure, const std::string& figureColumn, const std::string& reference,
    const std::string& ratio, const std::string& note)
{
    const char* path = std::getenv("QUARN_BENCH_GOALS");
    if (path == nullptr || *path == '\0')
        return;
    // The parentheses around ' ' + figureText(...) matter: boundText returns a char pointer, and
    // adding a char to it directly would move the pointer instead of joining text.
    const std::string row = goal.name + '\t' + figureColumn + '\t' + (reference.empty() ? "-" : reference) + '\t'
        + (ratio.empty() ? "-" : ratio) + '\t'
        + (goal.bound == EGoalBound::None ? "-" : boundText(goal.bound) + (' ' + figureText(goal.value, goal.unit)))
        + '\t'
        + (goal.bound == EGoalBound::None ? "-"
                : goal.isMetBy(figure)    ? "met"
                                          : "MISSED")
        + note + '\n';
    // Opened for appending on each call, so earlier rows stay in the file.
    std::ofstream(path, std::ios::app) << row;
}

} // namespace

bool TGoal::isMetBy(double figure) const
{
    switch (bound) {
    case EGoalBound::AtMost:
        return figure <= value;
    case EGoalBound::Below:
        return figure < value;
    case EGoalBound::AtLeast:
        return figure >= value;
    case EGoalBound::None:
        break;
    }
    // Without a bound nothing is met; writeRow shows "-" and doesn't ask.
    return false;
}

std::string figureText(double value, const std::string& unit)
{
    char text[64];
    const double magnitude = std::fabs(value);
    if (magnitude < 1 && value != 0) {
        std::snprintf(text, sizeof(text), "%.3g", value);
    } else {
        // Whole numbers and those from 100 up get no decimals, those from 10 one, the rest two:
        // 250.4 gives 250, 12.34 gives 12.3 and 3.14159 gives 3.14.
        const int decimals = magnitude >= 100 || value == std::floor(value) ? 0 : magnitude >= 10 ? 1 : 2;
        std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    }
    return unit.empty() ? std::string(text) : unit == "x" ? std::string(text) + "x" : std::string(text) + ' ' + unit;
}

void reportGoal(const TGoal& goal, double figure, const std::string& reference)
{
    writeRow(goal, figure, figureText(figure, goal.unit), reference, {}, {});
}

void reportRatioGoal(const TGoal& goal, const TRatio& ratio, const std::string& timeUnit)
{
    // A spread of 0.123 over 5 repetitions reads "(spread 12 % of 5)".
    const std::string ratioColumn = figureText(ratio.ratio, "x") + " (spread "
        + std::to_string(static_cast<int>(std::round(ratio.spread * 100))) + " % of "
        + std::to_string(ratio.repetitions) + ")";
    writeRow(goal, ratio.ratio, figureText(ratio.figure, timeUnit), figureText(ratio.reference, timeUnit), ratioColumn,
        ratio.isWide() ? " (spread wide)" : "");
}

} // namespace quarn::bench
