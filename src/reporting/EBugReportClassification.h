#pragma once
// The kinds of bug report the player can file; each has the same number in the protocol.

namespace quarn::reporting {

enum class EBugReportClassification {
    Map = 0,
    Typo = 1,
    Technical = 2,
    Other = 3,
};

} // namespace quarn::reporting
