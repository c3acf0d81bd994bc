#pragma once
// The message of the exception an action throws, for tests that compare it with the expected text.

#include <functional>
#include <string>

namespace quarn::testsupport {

// "no exception" when the action throws none.
std::string errorOf(const std::function<void()>& action);

} // namespace quarn::testsupport
