#pragma once
// The highlight of one chat tab: whether it is current or has lines the player has not seen.

namespace quarn::gamewindow {

enum class ETabHighlight : int {
    Idle = 0,
    Current = 1,
    // A line arrived less than a second ago.
    Flashing = 2,
    // A line arrived while the tab was not current.
    Update = 3,
};

} // namespace quarn::gamewindow
