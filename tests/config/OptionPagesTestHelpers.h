#pragma once
// Helpers of the options page tests: every page type by name, and a store whose
// options all differ from their defaults.

#include "config/TClientOptions.h"
#include "config/TOptionPageQMLWrapperBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarn::config::testing {

struct TPageFactory {
    const char* name;
    std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()> create;
};

// One row per page type of the options dialog (the hotkeys page excepted).
const std::vector<TPageFactory>& allPageFactories();

// Every option changed to another valid value, the borderless flag set and one button hidden.
void changeEveryOption(TClientOptions& Options);

} // namespace quarn::config::testing
