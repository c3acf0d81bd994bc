// The shared building blocks in one real window: each shows, and each answers the player as its
// users expect (clicks, keys, the right button, dragging), drawn by the X server's OpenGL.
#include "QmlTestRegistration.h"

#include "support/EventLoopWait.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
#include <functional>
#include <memory>

using quarn::testsupport::waitUntil;

namespace {

// Builds the gallery window anew for each test, so a property changed by one test does not reach
// the next; the QML types are registered once for the suite. Tests find blocks by object name and
// send them mouse and key events in window coordinates.
class BuildingBlocksGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quarn::qmlcomponents::testing::registerBuildingBlocks(); }

    void SetUp() override
    {
        // The helper must be in the root context before the component is created, because the
        // gallery's bindings look it up by name.
        m_balances.insert(QStringLiteral("totalGoldBalance"), 12345);
        m_engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balances);
        QQmlComponent component(&m_engine,
            QUrl::fromLocalFile(QStringLiteral(QUARN_SOURCE_DIR "/tests/qmlcomponentsui/BuildingBlocksGallery.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use
        // m_window without checking it again.
        ASSERT_NE(m_window, nullptr) << component.errorString().toStdString();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), 30000));
        // An item gets active focus only in an active window, and the combo box test sends its key
        // to the focused item. The 30 seconds are an upper limit; the waits return as soon as the
        // state is reached.
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), 30000));
    }

    // A missing name is a non-fatal failure and gives null, so a caller that wants to stop there
    // needs its own ASSERT.
    QQuickItem* item(const char* name)
    {
        auto* found = m_window->findChild<QQuickItem*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A point of an item, in window coordinates.
    static QPoint at(QQuickItem* target, qreal x, qreal y) { return target->mapToScene({ x, y }).toPoint(); }
    static QPoint centreOf(QQuickItem* target) { return at(target, target->width() / 2, target->height() / 2); }
    // Rounds outwards to whole pixels, so blended edges are included: an item at x 10.4 with width
    // 10.2 gives 11 pixels from 10 on.
    static QRect rectOf(QQuickItem* target)
    {
        return target->mapRectToScene(QRectF(0, 0, target->width(), target->height())).toAlignedRect();
    }

    QImage grab()
    {
        // Two frames, so that a change made just before is on screen.
        QTest::qWait(50);
        return m_window->grabWindow();
    }

    // Members are destroyed in reverse order: first the window, then the engine that runs its
    // bindings, last the map the engine's context points to. Another order would leave the QML
    // side with a dead object.
    QQmlPropertyMap m_balances;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(BuildingBlocksGallery, EveryBlockShowsAndTheWindowIsNotBlank)
{
    for (const char* name : { "button", "iconButton", "radioButton", "menuOptionCheckBox", "comboBox", "textArea",
             "progressBar", "dialogTabBar", "mapLayersSlider", "tableView", "frame1PixelDown", "frame2PixelUpFilled",
             "frame2PixelUpFilledWithCaption", "panel2PixelUpFilledWithCaption", "horizontalSeparator",
             "disabledOverlay", "guiHelp", "gauge", "graph", "currencyView", "currentBalanceView", "itemSelectionGrid",
             "sidebarWidget" }) {
        QQuickItem* block = item(name);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->isVisible()) << name;
        EXPECT_GT(block->width(), 0) << name;
        EXPECT_GT(block->height(), 0) << name;
    }
    // Samples every second pixel in both directions, a quarter of the picture. A window filled
    // with one colour would give a single entry, far from the more than 20 required.
    const QImage picture = grab();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    EXPECT_NE(picture.pixel(centreOf(item("button"))), QColor("#101010").rgb());
}

TEST_F(BuildingBlocksGallery, GridClickGivesTypeAndTier)
{
    QQuickItem* grid = item("itemSelectionGrid");
    QSignalSpy clicked(grid, SIGNAL(clicked(int, int)));
    const int slot = grid->property("slotSize").toInt();
    EXPECT_EQ(grid->property("count").toInt(), 3);
    // Aims at the middle of the second cell, behind a one pixel edge: with slots of 34 pixels x
    // would be 52, and that cell would run from 35 to 69. The later click at half a slot hits the
    // first cell.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at(grid, 1 + slot * 1.5, 1 + slot / 2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 3300);
    EXPECT_EQ(clicked[0][1].toInt(), 2);
    EXPECT_EQ(grid->property("selectedTypeID").toInt(), 3300);
    EXPECT_EQ(grid->property("selectedUpgradeTier").toInt(), 2);
    // Choosing another cell must signal again, and its tier of 0 shows that the tier of the
    // earlier choice is not carried over.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at(grid, 1 + slot / 2, 1 + slot / 2));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[1][0].toInt(), 3031);
    EXPECT_EQ(clicked[1][1].toInt(), 0);
}

TEST_F(BuildingBlocksGallery, ComboTellsAChoiceOfThePlayerOnly)
{
    QQuickItem* combo = item("comboBox");
    QSignalSpy activated(combo, SIGNAL(activated(int)));
    // Changes made by code must stay silent. Going back to 0 gives the key press a known start, so
    // Down leads to 1, and the exact count of 1 after it also proves that this second change sent
    // nothing.
    combo->setProperty("currentIndex", 2);
    EXPECT_EQ(activated.count(), 0);
    combo->setProperty("currentIndex", 0);
    combo->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Down);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 1);
    EXPECT_EQ(combo->property("currentIndex").toInt(), 1);
}

TEST_F(BuildingBlocksGallery, GaugeAsksForItsMenuOnARightClick)
{
    QQuickItem* gauge = item("gauge");
    QSignalSpy menu(gauge, SIGNAL(contextMenuRequested()));
    // The left click comes first to show that the signal depends on the button and not on just any
    // click.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(gauge));
    EXPECT_EQ(menu.count(), 0);
    QTest::mouseClick(m_window.get(), Qt::RightButton, {}, centreOf(gauge));
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(BuildingBlocksGallery, GraphOfSixtyValuesStaysInsideItsFrame)
{
    QQuickItem* graph = item("graph");
    auto* plot = graph->property("plotArea").value<QQuickItem*>();
    ASSERT_NE(plot, nullptr);
    const QRect frame = rectOf(graph);
    const QRect plotRect = rectOf(plot);
    // The line's light blue, also where it is blended with the grey panel at its edges; nothing else in
    // or around the graph is that blue.
    ASSERT_EQ(graph->property("lineColor").value<QColor>(), QColor("#40c0f0"));
    // The line's own colour has red 64, green 192 and blue 240, so its differences are 176 and
    // 128. Blended half and half with a grey of 128 it is 96, 160, 184 and still passes with 88
    // and 64. A pure grey has differences of 0 and fails.
    auto isLine = [](QRgb pixel) {
        const QColor colour(pixel);
        return colour.blue() - colour.red() > 40 && colour.green() - colour.red() > 20;
    };
    // Where a line that leaves the frame would show.
    const QRect surroundings = frame.adjusted(-20, -20, 20, 20);
    // Declared outside the probe so that the failure text and the last check see the values of the
    // final grab.
    int columnsWithLine = 0;
    int linePixelsOutside = 0;
    // Each try starts from zero, since waitUntil() may call it many times. Line pixels inside the
    // frame but outside the plot count neither as a column nor as outside.
    auto probe = [&] {
        const QImage picture = grab();
        columnsWithLine = 0;
        linePixelsOutside = 0;
        for (int x = surroundings.left(); x <= surroundings.right(); ++x) {
            bool inColumn = false;
            for (int y = surroundings.top(); y <= surroundings.bottom(); ++y) {
                if (!isLine(picture.pixel(x, y)))
                    continue;
                if (!frame.contains(x, y))
                    ++linePixelsOutside;
                else if (plotRect.contains(x, y))
                    inColumn = true;
            }
            columnsWithLine += inColumn ? 1 : 0;
        }
        // Nine tenths of the columns are enough; the integer division rounds down, so a plot 101
        // pixels wide needs 90.
        return columnsWithLine >= plotRect.width() * 9 / 10;
    };
    // The canvas paints on a later frame.
    EXPECT_TRUE(waitUntil(probe)) << columnsWithLine << " of " << plotRect.width() << " columns";
    // Means something only after the wait above: a canvas not yet painted would have no pixels
    // outside either.
    EXPECT_EQ(linePixelsOutside, 0);
}

TEST_F(BuildingBlocksGallery, TableRowClickChoosesTheRow)
{
    QQuickItem* table = item("tableView");
    QSignalSpy clicked(table, SIGNAL(rowClicked(int)));
    QSignalSpy doubleClicked(table, SIGNAL(rowDoubleClicked(int)));
    QQuickItem* rows = item("tableRows");
    const int rowHeight = table->property("rowHeight").toInt();
    // Measured from the rows' own item: with rows 20 pixels high y is 30, the middle of the row
    // with index 1.
    const QPoint secondRow = at(rows, 20, rowHeight * 1.5);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, secondRow);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(table->property("currentRow").toInt(), 1);
    // Uses a row other than the current one, so the reported 2 cannot be left over from the click
    // before.
    QTest::mouseDClick(m_window.get(), Qt::LeftButton, {}, at(rows, 20, rowHeight * 2.5));
    ASSERT_GE(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked[0][0].toInt(), 2);
}

// The texts a table's rows show, top to bottom.
QStringList rowTexts(QQuickItem* rows)
{
    QStringList texts;
    // A std::function, because the lambda calls itself. It walks depth first in child order.
    // isVisible() is also false below a hidden parent, so descending into hidden items adds no
    // text.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* parent) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->isVisible() && child->metaObject()->indexOfProperty("text") >= 0)
                texts << child->property("text").toString();
            collect(child);
        }
    };
    collect(rows);
    return texts;
}

TEST_F(BuildingBlocksGallery, TableShowsTheRolesOfAnItemModelAndThePropertiesOfAListOfObjects)
{
    QQuickItem* table = item("tableView");
    QQuickItem* rows = item("tableRows");
    // Waits because the row items may be created after the window is shown; the texts found so far
    // go into the failure message.
    EXPECT_TRUE(waitUntil([&] { return rowTexts(rows).contains(QStringLiteral("Gorse Ember")); }, 5000))
        << rowTexts(rows).join('|').toStdString();

    // A list of objects, as the hotkey options hand out their rows: each row shows its object's property.
    QObject lurker;
    lurker.setObjectName(QStringLiteral("Reed Lurker"));
    QObject crawler;
    crawler.setObjectName(QStringLiteral("Fen Crawler"));
    table->setProperty(
        "columns", QVariantList { QVariantMap { { "role", "objectName" }, { "caption", "Name" }, { "width", 180 } } });
    // The list carries bare pointers to the two local objects; the table does not keep them alive.
    table->setProperty("model", QVariant::fromValue(QList<QObject*> { &lurker, &crawler }));
    EXPECT_TRUE(waitUntil(
        [&] {
            const QStringList texts = rowTexts(rows);
            return texts.contains(QStringLiteral("Reed Lurker")) && texts.contains(QStringLiteral("Fen Crawler"));
        },
        5000))
        << rowTexts(rows).join('|').toStdString();
    // The window outlives this test body, the two objects do not. Clearing the model here keeps
    // the table from holding pointers to destroyed objects.
    table->setProperty("model", QVariant());
}

TEST_F(BuildingBlocksGallery, TooLowBalanceRecoloursTheAmount)
{
    QQuickItem* currency = item("currencyView");
    auto* amount = currency->property("amountText").value<QQuickItem*>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->property("text").toString(), "3,000");
    const QColor normal = amount->property("color").value<QColor>();
    // Counts pixels with much red and little green: #ff8080 has red 255 and green 128 and counts,
    // while white has green 255 and does not.
    auto reddishPixels = [&] {
        const QImage picture = grab();
        const QRect rect = rectOf(amount);
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor colour(picture.pixel(x, y));
                count += colour.red() > 180 && colour.green() < 140 ? 1 : 0;
            }
        return count;
    };
    // The zero before the change gives the later count its meaning: red pixels can then come only
    // from the recolouring.
    EXPECT_EQ(reddishPixels(), 0);
    currency->setProperty("tooLowBalance", true);
    EXPECT_NE(amount->property("color").value<QColor>(), normal);
    EXPECT_EQ(amount->property("color").value<QColor>(), QColor("#ff8080"));
    EXPECT_GT(reddishPixels(), 0);

    // The balance view reads the helper's property by name.
    auto* balance = item("currentBalanceView")->property("amountText").value<QQuickItem*>();
    EXPECT_EQ(balance->property("text").toString(), "12,345");
    // Inserting an existing key again updates the bindings that read it, so the new text is there
    // without a wait.
    m_balances.insert(QStringLiteral("totalGoldBalance"), 7);
    EXPECT_EQ(balance->property("text").toString(), "7");
}

TEST_F(BuildingBlocksGallery, SidebarWidgetTalksToItsControllerByName)
{
    QQuickItem* widget = item("sidebarWidget");
    // Stands in for the widget's controller and notes the widget's requests in its log property,
    // separated by spaces, which the checks below compare.
    QObject* controller = m_window->findChild<QObject*>(QStringLiteral("probeController"));
    ASSERT_NE(controller, nullptr);
    const int header = widget->property("headerHeight").toInt();
    const int handle = widget->property("resizeHandleHeight").toInt();

    // Sizes as the controller sets and reads them.
    widget->setProperty("initialContentHeight", 500);
    // Setting the property alone is not enough, the method applies it. A wish of 500 is cut to
    // 200, while 80 fits and stays.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "applyInitialContentHeight"));
    EXPECT_EQ(widget->property("maximizedContentHeight").toInt(), 200);
    widget->setProperty("initialContentHeight", 80);
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "applyInitialContentHeight"));
    EXPECT_EQ(widget->property("maximizedContentHeight").toInt(), 80);
    EXPECT_EQ(widget->property("initialHeight").toInt(), header + 80 + handle);
    // The least height leaves 30 for the content between caption bar and handle.
    EXPECT_EQ(widget->property("minHeight").toInt(), header + 30 + handle);
    EXPECT_EQ(widget->height(), header + 80 + handle);
    EXPECT_EQ(widget->property("identifier").toInt(), -1);

    // The resize handle: the vertical-resize cursor while over it, a larger content while dragged down.
    QSignalSpy resizing(widget, SIGNAL(manuallyResizing()));
    QQuickItem* resizeHandle = item("sidebarWidgetResizeHandle");
    const QPoint handlePoint = centreOf(resizeHandle);
    // Starts 20 pixels above the handle, so that the next move really enters it and triggers the
    // cursor request.
    QTest::mouseMove(m_window.get(), handlePoint - QPoint(0, 20));
    QTest::mouseMove(m_window.get(), handlePoint);
    ASSERT_TRUE(waitUntil([&] { return controller->property("log").toString().contains("cursor:true"); }));
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, handlePoint);
    // Five moves of 6 pixels add up to 30, which turns the content height of 80 into 110.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m_window.get(), handlePoint + QPoint(0, 6 * step));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, handlePoint + QPoint(0, 30));
    // One signal is enough, as the number of signals per drag is not part of what is checked.
    EXPECT_GE(resizing.count(), 1);
    EXPECT_EQ(widget->property("maximizedContentHeight").toInt(), 110);

    // Dragging the caption bar onto a sidebar column asks to move there.
    controller->setProperty("log", QString());
    QQuickItem* dragArea = item("sidebarWidgetDragArea");
    const QPoint start = at(dragArea, 20, dragArea->height() / 2);
    const QPoint target = centreOf(item("sidebarColumn"));
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
    // Moves in tenths of the way, as a drag needs movement and not one jump; the tenth step lands
    // exactly on the target.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_window.get(), start + (target - start) * step / 10);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, target);
    // The exact text also rules out a second move request during the drag.
    EXPECT_EQ(controller->property("log").toString(), "drag:true move:3");

    // Minimise shows the caption bar only; close asks the controller.
    controller->setProperty("log", QString());
    QSignalSpy maximizedChanged(widget, SIGNAL(maximizedChanged()));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item("sidebarWidgetMinimiseButton")));
    EXPECT_EQ(maximizedChanged.count(), 1);
    EXPECT_FALSE(widget->property("maximized").toBool());
    // Exactly the header's height, so neither content nor resize handle takes up room any more.
    EXPECT_EQ(widget->height(), header);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item("sidebarWidgetCloseButton")));
    // The log was cleared before minimising, so this also shows that minimising wrote nothing to
    // it.
    EXPECT_EQ(controller->property("log").toString(), "close");
}

} // namespace
