// The sidebar columns in the game window under the test's X server: column 0 at the window's right
// edge with a widget in it (the picture is kept as sidebar-column.png in the test's build
// directory), a second column opened by its button, and the widget dragged into it by the mouse.
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "gamewindow/map/TMapWindowController.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/sidebarbase/SidebarTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TSidebarManager;

namespace {

// Drives a sidebar in a shown window with simulated mouse events and checks the outcome through
// scene rectangles, item parents, panel numbers and signals. SetUp builds the game screen, map and
// sidebar manager and places one widget in the first column, so every test starts from that
// layout. The map window reports its unused width to the manager by signal. The column() helper
// looks up an existing id, so column 1 may be asked for only after its button has opened it.
// Layout follows events, hence the waits before anything is measured.
class SidebarColumnsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    SidebarColumnsWindow()
        : TDialogWindowTest(QSize(1280, 800))
    {
    }

    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; the macro makes this
        // one stop too, before it uses a window that was not prepared.
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        fixture.controller->showGameScreen();
        mapWindow = std::make_unique<gamewindow::TMapWindowController>(fixture.controller->mapWindowPane(),
            fixture.options, std::make_shared<input::TMouseInputToGameActionMapper>());
        manager = std::make_unique<TSidebarManager>(&engine, fixture.item("rightSidebarPlaceholder"),
            fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
            fixture.item("leftSidebarManager"));
        // Connected before onUnusedWidthChanged() is called below, so that a width announced by
        // that call already reaches the manager.
        QObject::connect(mapWindow.get(), &gamewindow::TMapWindowController::unusedWidthChanged, manager.get(),
            &TSidebarManager::onUnusedWidthChanged);
        widget = std::make_unique<gamewindow::sidebartest::TTestSidebarWidget>(&engine);
        widget->widgetQuickItem()->setProperty("caption", QStringLiteral("Harbour Watch"));
        // The tests rely on this 120: it is the middle term of the widget's expected height and
        // must still be the content height after a drag.
        widget->setInitialContentHeight(120);
        manager->addWidgetToFirstSidebarWithRoom(widget.get());
        mapWindow->onUnusedWidthChanged();
        QTest::qWait(100);
    }

    QQuickItem* column(gamewindow::TSidebarID id) const { return manager->sidebars().at(id)->sidebarQuickItem(); }

    // Members are destroyed in reverse order: the widget first, then the manager, then the map
    // window, and last the fixture whose items they were built on.
    gamewindowtest::TGameWindowFixture fixture { engine, window };
    std::unique_ptr<gamewindow::TMapWindowController> mapWindow;
    std::unique_ptr<TSidebarManager> manager;
    std::unique_ptr<gamewindow::sidebartest::TTestSidebarWidget> widget;
};

TEST_F(SidebarColumnsWindow, ColumnZeroHoldsTheWidgetAtTheWindowsRightEdge)
{
    const QImage picture = window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-column.png"));

    // The column fills the window's height at its right edge; the buttons and the map lie left of it.
    const QRect columnRect = sceneRect(column(0));
    // QRect::right() is left + width - 1, the last pixel inside: in a window 1280 wide it is 1279.
    EXPECT_EQ(columnRect.right(), window.width() - 1);
    EXPECT_EQ(columnRect.top(), 0);
    EXPECT_EQ(columnRect.height(), window.height());
    const QRect buttonsRect = sceneRect(fixture.item("rightSidebarManager"));
    EXPECT_GT(buttonsRect.width(), 0);
    // For the same reason, right() + 1 equal to the neighbour's left() means the two touch with
    // neither gap nor overlap.
    EXPECT_EQ(buttonsRect.right() + 1, columnRect.left());
    EXPECT_LE(sceneRect(fixture.controller->mapWindowPane()).right(), buttonsRect.left());

    // The widget sits at the top of the lower pane, as wide as the pane, as high as its parts.
    QQuickItem* item = widget->widgetQuickItem();
    const QRect paneRect = sceneRect(manager->sidebars().at(0)->lowerPane());
    const QRect widgetRect = sceneRect(item);
    EXPECT_EQ(widgetRect.topLeft(), paneRect.topLeft());
    EXPECT_EQ(widgetRect.width(), paneRect.width());
    // Header and handle heights are read from the item, so a change of style does not break the
    // sum; only the content's 120 is fixed.
    EXPECT_EQ(widgetRect.height(),
        item->property("headerHeight").toInt() + 120 + item->property("resizeHandleHeight").toInt());
    EXPECT_EQ(column(0)->property("remainingHeight").toInt(), paneRect.height() - widgetRect.height());

    // Drawn: the caption bar in its colour, the widget's frame fill below it.
    QQuickItem* header = item->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(header, nullptr);
    const QRect headerRect = sceneRect(header);
    // More than four full rows' worth of header pixels must have the bar's colour, which leaves
    // the rest to the caption and whatever else is drawn there.
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, headerRect, qRgb(0x4a, 0x4a, 0x4a), 0), headerRect.width() * 4);
    // Inset by 4 pixels at both sides and below the header; with 100 rows it ends before the 120
    // rows of content do, so borders and the handle stay out of the count.
    const QRect content(widgetRect.left() + 4, headerRect.bottom() + 4, widgetRect.width() - 8, 100);
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, content, qRgb(0x36, 0x36, 0x36), 0),
        content.width() * content.height() / 2);
}

TEST_F(SidebarColumnsWindow, ASecondColumnOpensByItsButtonAndTakesTheDraggedWidget)
{
    QQuickItem* openButton = fixture.item("rightSidebarManager")->findChild<QQuickItem*>("openSidebarButton");
    ASSERT_NE(openButton, nullptr);
    ASSERT_TRUE(openButton->isEnabled());
    click(openButton);
    // Fatal on timeout, because the lines below look up column 1.
    ASSERT_TRUE(testsupport::waitUntil([&] { return manager->sidebars().size() == 2; }, 2000));
    QTest::qWait(100);
    // The new column opens between column 0 and the map.
    EXPECT_EQ(sceneRect(column(1)).right() + 1, sceneRect(column(0)).left());
    EXPECT_TRUE(fixture.item("rightSidebarManager")->findChild<QQuickItem*>("closeSidebarButton")->isEnabled());

    // Grab the caption bar and drop it on column 1.
    QQuickItem* header = widget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    const QPoint start = header->mapToScene(QPointF(30, header->height() / 2)).toPoint();
    const QPoint target = sceneRect(column(1)).center();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step) {
        // Multiplying before dividing keeps the steps even: with 200 pixels to go, step 1 is at 10
        // and step 20 exactly on the target, where the button is then released.
        QTest::mouseMove(&window, start + (target - start) * step / 20);
        QTest::qWait(10);
    }
    // Checked while the button is still down: the column under the pointer accepts the drop and
    // the one the widget came from does not. After the release the flag must be off again.
    EXPECT_TRUE(manager->sidebars().at(1)->acceptsWidgetDrops());
    EXPECT_FALSE(manager->sidebars().at(0)->acceptsWidgetDrops());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, target);
    QTest::qWait(50);

    EXPECT_EQ(widget->parentSidebarId(), 1);
    // The id alone would not prove the move; the item itself must have been reparented into the
    // new column's lower pane.
    EXPECT_EQ(widget->widgetQuickItem()->parentItem(), manager->sidebars().at(1)->lowerPane());
    EXPECT_FALSE(manager->sidebars().at(1)->acceptsWidgetDrops());
    EXPECT_EQ(widget->maximizedContentHeight(), 120);
}

TEST_F(SidebarColumnsWindow, APanelDraggedByItsGripMovesAboveTheOthers)
{
    std::vector<std::unique_ptr<gamewindow::sidebartest::TTestSidebarPanel>> panels;
    for (int i = 0; i < 3; ++i) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                          "QuarnSidebarPanel { Rectangle { width: 176; height: 40; color: \"#806040\" } }",
            QUrl(QStringLiteral("qrc:/sidebarpanel.qml")));
        // create() returns null when the QML does not load; the cast passes the null on and the
        // assertion prints the component's error.
        auto* item = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(item, nullptr) << component.errorString().toStdString();
        panels.push_back(std::make_unique<gamewindow::sidebartest::TTestSidebarPanel>());
        panels.back()->attachQuickItem(item);
        manager->addPanel(panels.back().get());
    }
    // Laid out, and the placing announced, before the player's move.
    QTest::qWait(250);
    QQuickItem* upper = manager->sidebars().at(0)->upperPane();
    QQuickItem* last = panels[2]->panelQuickItem();
    const int panelHeight = static_cast<int>(last->height());
    EXPECT_EQ(panelHeight, last->property("gripHeight").toInt() + 40);
    // Panels stack in the order they were added, so two lie above the last: if each were 50 high,
    // they would start at 0, 50 and 100.
    EXPECT_EQ(static_cast<int>(last->y()), 2 * panelHeight);
    // The widgets follow below the panels.
    EXPECT_EQ(sceneRect(widget->widgetQuickItem()).top(), sceneRect(upper).bottom() + 1);

    QSignalSpy moved(panels[0].get(), &gamewindow::TSidebarPanelControllerBase::positionInSidebarChanged);
    // The spies start only after the initial placing, otherwise its signals could end the wait
    // below before the drag had any effect.
    QSignalSpy arrangement(manager.get(), &TSidebarManager::panelConfigurationChanged);
    QQuickItem* grip = last->findChild<QQuickItem*>(QStringLiteral("sidebarPanelGrip"));
    ASSERT_NE(grip, nullptr);
    const QPoint start = grip->mapToScene(QPointF(60, grip->height() / 2)).toPoint();
    // Five pixels below the pane's top is inside the first panel, near its upper edge, so the drop
    // goes before it. Both points use x = 60, which makes the drag vertical.
    const QPoint target = upper->mapToScene(QPointF(60, 5)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&window, start + (target - start) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, target);
    // The new arrangement may be announced some time after the release, so the test waits for the
    // signal before it reads the numbers.
    ASSERT_TRUE(testsupport::waitUntil([&] { return arrangement.count() > 0; }, 2000));
    QTest::qWait(50);

    // The dragged panel took the smallest number, the others moved down by one place.
    EXPECT_EQ(panels[2]->identifier(), 1);
    // The order 0, 1, 2 has become 2, 0, 1: the numbers start at 1 and the y positions are 0, one
    // and two panel heights.
    EXPECT_EQ(panels[0]->identifier(), 2);
    EXPECT_EQ(panels[1]->identifier(), 3);
    EXPECT_EQ(static_cast<int>(last->y()), 0);
    EXPECT_EQ(static_cast<int>(panels[0]->panelQuickItem()->y()), panelHeight);
    EXPECT_EQ(static_cast<int>(panels[1]->panelQuickItem()->y()), 2 * panelHeight);
    // A lower bound, since the position may be announced more than once during a drag.
    EXPECT_GE(moved.count(), 1);
}

} // namespace
