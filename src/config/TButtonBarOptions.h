#pragma once
// The buttons of the sidebar button bar: the shown ones in display order and
// the hidden ones. The values are those of EButtons.

#include <vector>

namespace quarn::config {

struct TButtonBarOptions {
    std::vector<int> enabledButtons;
    std::vector<int> disabledButtons;

    bool operator==(const TButtonBarOptions& other) const
    {
        return enabledButtons == other.enabledButtons && disabledButtons == other.disabledButtons;
    }
    bool operator!=(const TButtonBarOptions& other) const { return !(*this == other); }
};

// Appends, enabled and in ascending order, every button that neither list holds;
// entries already present keep their places.
void completeControlButtonLists(TButtonBarOptions& options);

} // namespace quarn::config
