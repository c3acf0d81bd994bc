/*
 * Drives a highlight timer through starts, stops and expiry while recording its signals. A
 * protected start makes the highlight withstand ordinary stops until a forced stop or the timeout
 * ends it. The protection outlasts the timeout, whose signal carries it so that the listener can
 * pass it back to stop.
 */
#include "shared/THighlightTimer.h"
#include "support/EventLoopWait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using quarn::testsupport::waitUntil;
using shared::THighlightTimer;

TEST(THighlightTimer, ProtectedHighlightIgnoresUnforcedStops)
{
    // Long enough that expiry cannot interfere with the test.
    THighlightTimer timer(600000);
    QSignalSpy changed(&timer, &THighlightTimer::changed);
    timer.start(true);
    // An unprotected start signals again but does not lift the protection, as the ignored stop
    // below shows.
    timer.start(false);
    EXPECT_TRUE(timer.isHighlighted());
    EXPECT_EQ(changed.count(), 2);

    timer.stop(false);
    EXPECT_TRUE(timer.isHighlighted());
    EXPECT_EQ(changed.count(), 2);

    timer.stop(true);
    EXPECT_FALSE(timer.isHighlighted());
    EXPECT_EQ(changed.count(), 3);

    // No longer protected: an ordinary stop works, and it signals even when idle.
    timer.start(false);
    timer.stop(false);
    timer.stop(false);
    EXPECT_FALSE(timer.isHighlighted());
    // Three signals so far, plus one for the start and one for each of the two stops.
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(timer.property("highlighted"), QVariant(false));
}

TEST(THighlightTimer, ExpiryEndsTheHighlightAndCarriesTheProtection)
{
    THighlightTimer timer(1);
    std::vector<bool> highlightedAtSignal;
    QObject::connect(&timer, &THighlightTimer::changed, [&] { highlightedAtSignal.push_back(timer.isHighlighted()); });
    std::vector<std::pair<bool, bool>> timeouts;
    QObject::connect(&timer, &THighlightTimer::timeout,
        [&](bool isProtected) { timeouts.emplace_back(isProtected, timer.isHighlighted()); });

    timer.start(true);
    ASSERT_TRUE(waitUntil([&] { return !timeouts.empty(); }));
    // Protected, and already no longer highlighted when the timeout is signalled.
    EXPECT_EQ(timeouts.front(), std::make_pair(true, false));
    EXPECT_EQ(highlightedAtSignal, (std::vector<bool> { true, false }));

    // The flag stays until a stop clears it, as the owner does with the carried flag.
    timer.stop(false);
    // Still two: the protected timer ignored the stop and emitted nothing.
    EXPECT_EQ(highlightedAtSignal.size(), 2u);
    // Passes true, which forces the stop and clears the protection, so the next timeout carries
    // false.
    timer.stop(timeouts.front().first);
    timer.start(false);
    ASSERT_TRUE(waitUntil([&] { return timeouts.size() == 2; }));
    EXPECT_FALSE(timeouts.back().first);
}
