// The game client's minimap markers: loaded once after start-up, written on the pass after a change and there again
// at the next start.

#include "TGameClientTestSupport.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

TEST(GameClientMinimap, MarkersAreWrittenAfterAChangeAndReturnAtTheNextStart)
{
    TGameClientTestBench bench;
    {
        TTestGameClient& client = bench.makeClient();
        client.initialize(0);
        const auto markers = client.getMinimapMarkerStorage();
        // The marker file (none yet) has been read before the player sets anything.
        ASSERT_TRUE(client.getMinimapDiskIO()->waitForDone());
        QCoreApplication::processEvents();
        markers->setMarker(
            { { 1001, 1002, 7 }, 4, QStringLiteral("Tinker's cart"), QDateTime::fromMSecsSinceEpoch(5) });
        markers->setMarker({ { 1003, 1002, 7 }, 5, QStringLiteral("Lamp post"), QDateTime::fromMSecsSinceEpoch(6) });
        EXPECT_TRUE(markers->isDirty());
        ASSERT_TRUE(waitUntil([&] { return !markers->isDirty(); })) << "written on a later pass";
        ASSERT_TRUE(client.getMinimapDiskIO()->waitForDone());
    }
    TTestGameClient& client = bench.makeClient();
    client.initialize(0);
    const auto markers = client.getMinimapMarkerStorage();
    ASSERT_TRUE(waitUntil([&] { return markers->getAllMarkers().size() == 2; }));
    EXPECT_EQ(markers->getMarker({ 1001, 1002, 7 })->description, QStringLiteral("Tinker's cart"));
    EXPECT_FALSE(markers->isDirty()) << "loading writes nothing";
}

} // namespace
} // namespace quarn::client::tests
