#pragma once
// Lets a test run the Qt event loop until something has happened.

#include <functional>

namespace quarn::testsupport {

// Processes events until `condition` holds or `timeoutMs` ran out; returns whether it holds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

} // namespace quarn::testsupport
