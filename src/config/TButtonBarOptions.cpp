/*
 * Fills up the button lists so that every button type is in at least one of them.
 */
#include "config/TButtonBarOptions.h"

#include <algorithm>

namespace quarn::config {

namespace {
// Types run from 0 to 24, the same range as buttonTranslationIds in TButtonBarQMLOptionsPage.cpp.
constexpr int buttonCount = 25;
}

void completeControlButtonLists(TButtonBarOptions& options)
{
    const auto holds = [](const std::vector<int>& buttons, int button) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    for (int button = 0; button < buttonCount; ++button)
        if (!holds(options.enabledButtons, button) && !holds(options.disabledButtons, button))
            options.enabledButtons.push_back(button);
}

} // namespace quarn::config
