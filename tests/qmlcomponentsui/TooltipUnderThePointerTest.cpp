#include "QmlTestRegistration.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"

#include "support/EventLoopWait.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using quarn::qmlcomponents::TTooltipAreaQuickItem;
using quarn::testsupport::waitUntil;

namespace {

// Two areas side by side and one in the top right corner, with tooltips of 100 x 40, in a
// window on the X server; the test moves the real pointer.
class TooltipUnderThePointer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quarn::qmlcomponents::testing::registerBuildingBlocks(); }

    void SetUp() override
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                          "import com.brakkon.qmlcomponents 1.0\n"
                          "Window {\n"
                          "  x: 100; y: 100; width: 400; height: 300\n"
                          "  property Component box: Component { Rectangle { width: 100; height: 40 } }\n"
                          "  TooltipArea { objectName: 'left'; x: 0; y: 150; width: 200; height: 150; delegate: box }\n"
                          "  TooltipArea { objectName: 'right'; x: 200; y: 150; width: 200; height: 150;"
                          "    delegate: box }\n"
                          "  TooltipArea { objectName: 'corner'; x: 250; y: 0; width: 150; height: 100;"
                          "    delegate: box; delayInMs: 50 }\n"
                          "}\n",
            QUrl(QStringLiteral("qrc:/pointerprobe.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(m_window, nullptr) << component.errorString().toStdString();
        putPointerAt({ -50, -50 });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), 30000));
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), 30000));
    }

    TTooltipAreaQuickItem* area(const char* name)
    {
        auto* found = m_window->findChild<TTooltipAreaQuickItem*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Warps the X pointer; the server reports the move to the window like a hand on the mouse.
    void putPointerAt(QPoint windowPoint)
    {
        QCursor::setPos(m_window->mapToGlobal(windowPoint));
        QTest::qWait(20);
    }

    static QQuickItem* instanceOf(TTooltipAreaQuickItem* item)
    {
        return item->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(TooltipUnderThePointer, RestingPointerShowsOneTooltipAtATimeAfterTheDelay)
{
    TTooltipAreaQuickItem* left = area("left");
    TTooltipAreaQuickItem* right = area("right");
    QElapsedTimer elapsed;
    elapsed.start();
    putPointerAt({ 120, 200 });
    ASSERT_TRUE(waitUntil([&] { return left->isTooltipVisible(); }, 3000));
    // The delay runs on a coarse timer, which the platform may fire up to 5 % early.
    EXPECT_GE(elapsed.elapsed(), 475);
    ASSERT_NE(instanceOf(left), nullptr);
    EXPECT_EQ(instanceOf(left)->position(), QPointF(120, 160));

    // Over the other area the first tooltip goes at once, the second comes after its delay.
    elapsed.restart();
    putPointerAt({ 330, 250 });
    // The pointer's move reaches the window in its own time on a loaded machine: well within the second's delay.
    EXPECT_TRUE(waitUntil([&] { return !left->isTooltipVisible(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return right->isTooltipVisible(); }, 3000));
    EXPECT_GE(elapsed.elapsed(), 475);
    EXPECT_FALSE(left->isTooltipVisible());
    ASSERT_NE(instanceOf(right), nullptr);
    EXPECT_EQ(instanceOf(right)->position(), QPointF(300, 210)); // pushed left by the window's edge

    // A pointer that leaves the area takes its tooltip along.
    putPointerAt({ 330, 120 });
    EXPECT_TRUE(waitUntil([&] { return !right->isTooltipVisible(); }, 3000));
}

TEST_F(TooltipUnderThePointer, TooltipOverThePointerFollowsItUntilItLeavesTheArea)
{
    TTooltipAreaQuickItem* corner = area("corner");
    putPointerAt({ 350, 10 });
    ASSERT_TRUE(waitUntil([&] { return corner->isTooltipVisible(); }, 3000));
    QQuickItem* instance = instanceOf(corner);
    ASSERT_NE(instance, nullptr);
    // Pushed left and down by the window's edges, it covers the pointer: the area holds the mouse.
    EXPECT_EQ(instance->position(), QPointF(300, 0));
    EXPECT_EQ(m_window->mouseGrabberItem(), corner);

    putPointerAt({ 280, 30 });
    EXPECT_TRUE(waitUntil([&] { return instance->position() == QPointF(280, 0); }, 3000)) << "follows the pointer";
    ASSERT_TRUE(corner->isTooltipVisible());
    EXPECT_EQ(instanceOf(corner), instance);

    putPointerAt({ 150, 30 });
    EXPECT_TRUE(waitUntil([&] { return !corner->isTooltipVisible(); }, 2000));
    EXPECT_NE(m_window->mouseGrabberItem(), corner);
}

} // namespace
