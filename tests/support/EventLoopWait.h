#pragma once
// Lets a test run the Qt event loop until something has happened.

#include <functional>

namespace quarn::testsupport {

// Processes events until `condition` holds or `timeoutMs` ran out; returns whether it holds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Lets `ms` pass and then handles events once more, so every timer due by then has fired even when the process was
// not scheduled during the wait (QTest::qWait stops without handling events once its time is up).
void settleTimers(int ms);

} // namespace quarn::testsupport
