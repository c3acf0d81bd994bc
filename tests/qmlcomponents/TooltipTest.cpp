/*
 * Drives tooltip areas in a real window with simulated input and direct calls, and checks when a
 * tooltip opens, where it stands and what closes it. The fixture loads a window from inline QML,
 * and tests fetch its areas by object name and read an open tooltip as the area's direct QObject
 * child. Placement follows the global cursor, so tests that check a position set the cursor before
 * the tooltip opens. Tests of the delay wait in the event loop, while calls to show and hide are
 * checked at once.
 */
#include "QmlTestRegistration.h"
#include "qmlcomponents/TTooltipAreaGlobal.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"

#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::testsupport::waitUntil;

namespace {

// A window with two areas whose tooltips are 100 x 40 rectangles, and a text Tooltip.
class TooltipAreas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quarn::qmlcomponents::testing::registerBuildingBlocks(); }

    void SetUp() override { load(400); }

    // Replaces the window with a new one of the given width. Areas fetched before the call are
    // destroyed with the old window, so they must be fetched again. The first area waits 30 ms to
    // keep the tests short; the second sets no delay and uses its type's default.
    void load(int windowWidth)
    {
        // Deletes the old window first, so areas of two windows never exist side by side.
        m_window.reset();
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                         "import com.brakkon.qmlcomponents 1.0\n"
                                         "Window {\n"
                                         "  width: %1; height: 300\n"
                                         "  property Component box: Component { Rectangle { width: 100; height: 40 } }\n"
                                         "  TooltipArea { objectName: 'first'; x: 0; y: 0; width: 200; height: 150;"
                                         "    delegate: box; delayInMs: 30 }\n"
                                         "  TooltipArea { objectName: 'second'; x: 200; y: 150; width: 200; height: 150;"
                                         "    delegate: box }\n"
                                         "  Tooltip { objectName: 'text'; x: 0; y: 150; width: 200; height: 150 }\n"
                                         "}\n")
                              .arg(windowWidth)
                              .toUtf8(),
            QUrl(QStringLiteral("qrc:/tooltipprobe.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(m_window, nullptr) << component.errorString().toStdString();
        m_window->show();
        // Mapping window points to the screen and delivering pointer input both depend on the
        // window being up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), 30000));
    }

    // Records a failure and returns null when the name or the type doesn't fit. ASSERT can't be
    // used here because the function returns a value.
    template <class T = TTooltipAreaQuickItem> T* area(const char* name)
    {
        // Items declared in a Window are the window's QObject children, shown by its content item.
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // QCursor works in screen coordinates, so the window point is translated first.
    void putCursorAt(QPoint windowPoint) { QCursor::setPos(m_window->mapToGlobal(windowPoint)); }

    // The open tooltip is a QObject child of its area although its parent item is the window's
    // content item; childItems() of the area would miss it. Returns null when there is none.
    static QQuickItem* instanceOf(TTooltipAreaQuickItem* item)
    {
        const auto children = item->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        return children.isEmpty() ? nullptr : children.first();
    }

    // Objects released with deleteLater stay children until their deletion event is delivered;
    // this delivers the pending ones for all objects.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before the window so that it is destroyed after it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(TooltipAreas, ShownTooltipStandsAboveEverythingAtTheCursor)
{
    TTooltipAreaQuickItem* first = area("first");
    putCursorAt({ 150, 100 });
    first->showTooltip();

    ASSERT_TRUE(first->isTooltipVisible());
    QQuickItem* instance = instanceOf(first);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->parentItem(), m_window->contentItem());
    EXPECT_EQ(instance->z(), 9999);
    // The lower left corner stands at the cursor: x is 150, and y is 100 less the tooltip's height
    // of 40.
    EXPECT_EQ(instance->position(), QPointF(150, 60));
}

TEST_F(TooltipAreas, PlacementKeepsTheTooltipInsideTheWindow)
{
    // The grabbed flag says whether the area must hold the mouse, which is expected just when the
    // tooltip lies over the cursor.
    struct TCase {
        int windowWidth;
        QPoint cursor;
        QPointF expected;
        bool grabbed;
    };
    // The wanted place is the cursor's x and its y less 40, then moved inside. For 350, 200 in a
    // window 400 wide, x is limited to 400 - 100 = 300 and y is 160. In a window 80 wide the limit
    // would be -20, so x becomes 0. For y 10 the result -30 becomes 0.
    const std::vector<TCase> cases = {
        { 400, { 350, 200 }, { 300, 160 }, false }, // right edge: pushed left
        { 80, { 50, 200 }, { 0, 160 }, false }, // narrower than the tooltip: from x 0
        { 400, { 50, 10 }, { 50, 0 }, false }, // top edge: pushed down, the cursor on its left edge is outside
        { 400, { 350, 10 }, { 300, 0 }, true }, // top right corner: covers the cursor, which the area grabs
        { 80, { 50, 10 }, { 0, 0 }, true }, // narrow window, top edge: covers the cursor as well
        { 400, { 350, 40 }, { 300, 0 }, false }, // the cursor on the tooltip's lower edge is outside it
        { 400, { 0, 20 }, { 0, 0 }, false }, // on its left edge as well
    };
    for (const TCase& c : cases) {
        load(c.windowWidth);
        TTooltipAreaQuickItem* first = area("first");
        putCursorAt(c.cursor);
        first->showTooltip();
        ASSERT_TRUE(first->isTooltipVisible());
        EXPECT_EQ(instanceOf(first)->position(), c.expected) << c.cursor.x() << "," << c.cursor.y();
        EXPECT_EQ(m_window->mouseGrabberItem() == first, c.grabbed)
            << c.cursor.x() << "," << c.cursor.y();
        first->hideTooltip();
        // Hiding must give the mouse back, or the area would go on receiving events meant for
        // other items.
        EXPECT_NE(m_window->mouseGrabberItem(), first);
    }
}

TEST_F(TooltipAreas, KeyWhileWaitingCancelsTheWait)
{
    TTooltipAreaQuickItem* first = area("first");
    QSignalSpy hoverEnter(first, &TTooltipAreaQuickItem::hoverEnter);
    QTest::mouseMove(m_window.get(), QPoint(100, 100));
    ASSERT_EQ(hoverEnter.count(), 1);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // Sent straight to the item, so the result doesn't depend on keyboard focus.
    QCoreApplication::sendEvent(first, &key);
    // Ten times the area's 30 ms delay, so a wait that was still running would have ended by now.
    QTest::qWait(300);
    EXPECT_FALSE(first->isTooltipVisible());
}

TEST_F(TooltipAreas, AtMostOneTooltipIsOpen)
{
    TTooltipAreaQuickItem* first = area("first");
    TTooltipAreaQuickItem* second = area("second");
    QSignalSpy firstVisible(first, &TTooltipAreaQuickItem::tooltipVisibleChanged);

    first->showTooltip();
    second->showTooltip();

    EXPECT_FALSE(first->isTooltipVisible());
    EXPECT_TRUE(second->isTooltipVisible());
    // One change for opening and one for being closed by the second area.
    EXPECT_EQ(firstVisible.count(), 2);
    // The closed instance may outlive the hide until its deferred deletion runs, so this comes
    // before the check for null.
    flushDeletes();
    EXPECT_EQ(instanceOf(first), nullptr);
}

TEST_F(TooltipAreas, TooltipAppearsAfterTheDelayWhenThePointerRests)
{
    TTooltipAreaQuickItem* first = area("first");
    QSignalSpy hoverEnter(first, &TTooltipAreaQuickItem::hoverEnter);
    first->setDelayInMs(500);
    // The simulated move below triggers the hover, but the place comes from the real cursor, so
    // both are set to the same point.
    putCursorAt({ 100, 100 });
    QElapsedTimer elapsed;
    // Started before the move, so the measured time can't be shorter than the actual wait. The
    // limit below is 500 ms less 5 %, which is 475.
    elapsed.start();
    QTest::mouseMove(m_window.get(), QPoint(100, 100));

    ASSERT_TRUE(waitUntil([&] { return first->isTooltipVisible(); }, 3000));
    // The delay runs on a coarse timer, which the platform may fire up to 5 % early.
    EXPECT_GE(elapsed.elapsed(), 475);
    EXPECT_EQ(hoverEnter.count(), 1);
    EXPECT_EQ(instanceOf(first)->position(), QPointF(100, 60));
}

TEST_F(TooltipAreas, OnlyRealPointerMovesHideTheTooltip)
{
    TTooltipAreaQuickItem* first = area("first");
    first->showTooltip();
    ASSERT_TRUE(first->isTooltipVisible());

    // Stands for a hover event with no pointer movement behind it: old and new position are equal
    // and the timestamp is 0. The second event differs in both respects.
    QHoverEvent synthetic(QEvent::HoverMove, QPointF(10, 10), QPointF(10, 10));
    synthetic.setTimestamp(0);
    QCoreApplication::sendEvent(first, &synthetic);
    EXPECT_TRUE(first->isTooltipVisible());

    QHoverEvent real(QEvent::HoverMove, QPointF(12, 10), QPointF(10, 10));
    real.setTimestamp(1234);
    QCoreApplication::sendEvent(first, &real);
    EXPECT_FALSE(first->isTooltipVisible());
    // The wait starts anew.
    EXPECT_TRUE(waitUntil([&] { return first->isTooltipVisible(); }, 2000));
}

TEST_F(TooltipAreas, ButtonsKeysWheelAndDisablingHideTheTooltip)
{
    TTooltipAreaQuickItem* first = area("first");
    // The click goes through the window, while the key and wheel events are sent directly to the
    // area. Disabling works without any event.
    const std::vector<std::function<void()>> hiders = {
        [&] { QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20)); },
        [&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(first, &key);
        },
        [&] {
            QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(first, &wheel);
        },
        [&] { first->setEnabled(false); },
    };
    for (size_t i = 0; i < hiders.size(); ++i) {
        // Needed because the last entry leaves the area disabled; with this line the entries can
        // be reordered freely.
        first->setEnabled(true);
        first->showTooltip();
        ASSERT_TRUE(first->isTooltipVisible()) << i;
        hiders[i]();
        // Checked without running the event loop, so hiding has to take effect within the call.
        EXPECT_FALSE(first->isTooltipVisible()) << i;
    }
}

// With autoShow off, a closed area accepts neither hover nor buttons and leaves them to other
// items. While its tooltip is open it accepts both, and hiding must undo that.
TEST_F(TooltipAreas, ManualModeTakesInputOnlyWhileShown)
{
    TTooltipAreaQuickItem* second = area("second");
    QSignalSpy changed(second, &TTooltipAreaQuickItem::autoShowChanged);
    second->setAutoShow(false);
    // The repeated value must not emit the signal again.
    second->setAutoShow(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(second->acceptHoverEvents());
    EXPECT_EQ(second->acceptedMouseButtons(), Qt::NoButton);

    // The point lies inside the second area, which spans x 200 to 400 and y 150 to 300, so a
    // working hover would start the wait.
    QTest::mouseMove(m_window.get(), QPoint(300, 200));
    QTest::qWait(700);
    EXPECT_FALSE(second->isTooltipVisible());

    second->showTooltip();
    EXPECT_TRUE(second->isTooltipVisible());
    EXPECT_TRUE(second->acceptHoverEvents());
    EXPECT_EQ(second->acceptedMouseButtons(), Qt::AllButtons);

    second->hideTooltip();
    EXPECT_FALSE(second->acceptHoverEvents());
    EXPECT_EQ(second->acceptedMouseButtons(), Qt::NoButton);
}

TEST_F(TooltipAreas, AnotherDelegateHidesWithoutClosingOthers)
{
    TTooltipAreaQuickItem* first = area("first");
    first->showTooltip();
    // Attached after the tooltip was opened, so signals sent by the opening itself aren't counted.
    QSignalSpy closing(&tooltipAreaGlobal(), &TTooltipAreaGlobal::closeTooltips);
    QSignalSpy delegateChanged(first, &TTooltipAreaQuickItem::delegateChanged);

    // Setting the current delegate again must leave the open tooltip alone.
    first->setDelegate(first->getDelegate());
    EXPECT_TRUE(first->isTooltipVisible());
    EXPECT_EQ(delegateChanged.count(), 0);

    QQmlComponent other(&m_engine);
    other.setData("import QtQuick 2.15\nItem { width: 5; height: 5 }", QUrl());
    first->setDelegate(&other);
    EXPECT_FALSE(first->isTooltipVisible());
    // Changing a delegate concerns this area only, so the signal shared by the areas must stay
    // silent.
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(delegateChanged.count(), 1);
}

TEST_F(TooltipAreas, DestroyedOrBrokenDelegateShowsNothing)
{
    TTooltipAreaQuickItem* first = area("first");
    {
        // Destroyed at the end of the block while still set as the delegate; showing afterwards
        // must cope with that and open nothing.
        QQmlComponent gone(&m_engine);
        gone.setData("import QtQuick 2.15\nItem { width: 5; height: 5 }", QUrl());
        first->setDelegate(&gone);
    }
    first->showTooltip();
    EXPECT_FALSE(first->isTooltipVisible());

    QQmlComponent broken(&m_engine);
    // This source compiles, and the unknown name fails only when the binding is evaluated, so an
    // instance exists and the tooltip opens.
    broken.setData("import QtQuick 2.15\nItem { width: nonsense.value }", QUrl(QStringLiteral("qrc:/broken.qml")));
    // Has to exist before the faulty delegates are used, since it can collect only messages logged
    // during its lifetime.
    quarn::testsupport::TLogMessageCollector critical;
    first->setDelegate(&broken);
    first->showTooltip();
    EXPECT_TRUE(first->isTooltipVisible()) << "a failing binding is a warning, not an error";
    first->hideTooltip();

    QQmlComponent notAType(&m_engine);
    // An unknown type already fails at compile time, so there is nothing to instantiate; the log
    // must name the type.
    notAType.setData("import QtQuick 2.15\nNoSuchThing {}", QUrl(QStringLiteral("qrc:/notatype.qml")));
    first->setDelegate(&notAType);
    first->showTooltip();
    EXPECT_FALSE(first->isTooltipVisible());
    EXPECT_TRUE(critical.text().contains("NoSuchThing")) << critical.text().toStdString();
}

TEST_F(TooltipAreas, TextTooltipShowsOnlyWithTextAndFollowsIt)
{
    auto* text = area<TTooltipQuickItem>("text");
    // No text has been set yet, so the request to show is ignored.
    text->showTooltip();
    EXPECT_FALSE(text->isTooltipVisible());

    text->setMaxWidth(120);
    text->setUseRichText(true);
    text->setText(QStringLiteral("Moonglass <b>lantern</b>"));
    text->showTooltip();
    ASSERT_TRUE(text->isTooltipVisible());
    QQuickItem* instance = instanceOf(text);
    ASSERT_NE(instance, nullptr);
    // The three settings made on the area reach the tooltip under its own property names; maxWidth
    // arrives as tooltipMaxWidth.
    EXPECT_EQ(instance->property("text").toString(), QStringLiteral("Moonglass <b>lantern</b>"));
    EXPECT_EQ(instance->property("tooltipMaxWidth").toInt(), 120);
    EXPECT_TRUE(instance->property("useRichText").toBool());
    EXPECT_GT(instance->width(), 8);
    EXPECT_LE(instance->width(), 120);

    // The instance pointer from above is used again: new text must reach the open tooltip without
    // reopening it.
    text->setText(QStringLiteral("Emberfall"));
    EXPECT_EQ(instance->property("text").toString(), QStringLiteral("Emberfall"));

    QSignalSpy textChanged(text, &TTooltipQuickItem::textChanged);
    text->setText(QStringLiteral("Emberfall"));
    EXPECT_EQ(textChanged.count(), 0);
    text->setText(QString());
    // Closes the tooltip so that the next call starts from a hidden state and tests the empty text
    // alone.
    text->hideTooltip();
    text->showTooltip();
    EXPECT_FALSE(text->isTooltipVisible());
}

} // namespace
