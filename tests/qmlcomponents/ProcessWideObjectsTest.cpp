/*
 * Checks the lens help registry on an instance of its own, then the objects that the whole process
 * shares. The second test reads the shared objects in their initial state, so it relies on nothing
 * having changed them earlier in the same process.
 */
#include "qmlcomponents/RendererClockService.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "qmlcomponents/TTooltipAreaGlobal.h"
#include "support/TFakeClockService.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::qmlcomponents;

TEST(TLenshelpRegistry, ItemsFollowTheSwitch)
{
    TLenshelpRegistry registry;
    QQuickItem before;
    ASSERT_TRUE(before.isVisible());
    // Registering applies the current state of the switch at once: off hides and disables the
    // item, on shows and enables it.
    registry.registerItem(&before);
    EXPECT_FALSE(before.isVisible());
    EXPECT_FALSE(before.isEnabled());

    registry.setLenshelpEnabled(true);
    EXPECT_TRUE(before.isVisible() && before.isEnabled());
    QQuickItem after;
    after.setVisible(false);
    registry.registerItem(&after);
    EXPECT_TRUE(after.isVisible() && after.isEnabled());

    registry.setLenshelpEnabled(false);
    EXPECT_FALSE(before.isVisible() || before.isEnabled());
    EXPECT_FALSE(after.isVisible() || after.isEnabled());
    EXPECT_FALSE(registry.isLenshelpEnabled());

    // The result is the number of entries removed, so a repeat gives 0. Switching on afterwards no
    // longer reaches the item.
    EXPECT_EQ(registry.unregisterItem(&after), 1u);
    EXPECT_EQ(registry.unregisterItem(&after), 0u);
    registry.setLenshelpEnabled(true);
    EXPECT_FALSE(after.isVisible());
    registry.unregisterItem(&before);
}

TEST(ProcessWideObjects, ExistBeforeUseWithTheirInitialState)
{
    EXPECT_FALSE(lenshelpRegistry().isLenshelpEnabled());
    EXPECT_EQ(&lenshelpRegistry(), &lenshelpRegistry());
    EXPECT_EQ(&tooltipAreaGlobal(), &tooltipAreaGlobal());
    EXPECT_EQ(tooltipAreaGlobal().parent(), nullptr);
    QSignalSpy closed(&tooltipAreaGlobal(), &TTooltipAreaGlobal::closeTooltips);
    emit tooltipAreaGlobal().closeTooltips();
    EXPECT_EQ(closed.count(), 1);

    EXPECT_EQ(rendererClockService(), nullptr);
    // The accessor returns a reference to the shared pointer, so assigning to it installs the
    // clock for the whole process. The reset below restores the empty state.
    rendererClockService() = std::make_shared<quarn::testsupport::TFakeClockService>(42);
    EXPECT_EQ(rendererClockService()->nanoseconds(), 42);
    rendererClockService().reset();
}
