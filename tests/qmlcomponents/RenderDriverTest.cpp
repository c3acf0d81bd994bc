#include "qmlcomponents/TRenderDriver.h"

#include "support/EventLoopWait.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::qmlcomponents {
namespace {

// Notes what the driver hands the scene graph.
class TObservedRenderDriver : public TRenderDriver {
public:
    int paintNodeUpdates = 0;
    int nodesReturned = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override
    {
        QSGNode* node = TRenderDriver::updatePaintNode(oldNode, data);
        ++paintNodeUpdates;
        nodesReturned += node ? 1 : 0;
        return node;
    }
};

TEST(RenderDriver, RendersOneFramePerTickWithoutANodeOfItsOwn)
{
    QQuickWindow window;
    window.resize(64, 64);
    auto* driver = new TObservedRenderDriver();
    driver->setParentItem(window.contentItem());
    window.show();
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(testsupport::waitUntil([&] { return swapped.count() > 0; }));
    // Nothing changes any more: without ticks the window stays still.
    testsupport::waitUntil([] { return false; }, 100);
    swapped.clear();
    testsupport::waitUntil([] { return false; }, 100);
    ASSERT_EQ(swapped.count(), 0);

    // Each tick waits for its frame; the driver is synchronised in every one of them.
    const int updatesBefore = driver->paintNodeUpdates;
    for (int tick = 1; tick <= 10; ++tick) {
        const int framesBefore = swapped.count();
        driver->polish();
        window.requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil([&] { return swapped.count() > framesBefore; })) << "tick " << tick;
        EXPECT_GE(driver->paintNodeUpdates - updatesBefore, tick);
    }
    // The update the last polish scheduled may draw one frame more; after that the window is still again.
    testsupport::waitUntil([] { return false; }, 100);
    EXPECT_GE(swapped.count(), 10);
    EXPECT_LE(swapped.count(), 11);
    const int settled = swapped.count();
    testsupport::waitUntil([] { return false; }, 100);
    EXPECT_EQ(swapped.count(), settled);
    EXPECT_EQ(driver->nodesReturned, 0);
}

} // namespace
} // namespace quarn::qmlcomponents
