// Objects: dragging, containers, the journal, the stash and the depot search.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <QWheelEvent>

#include <algorithm>
#include <set>

namespace quarn::client::tests {
namespace {

class ObjectsWorldTest : public ClientWorldTest {
protected:
    // The built-in world in a window of `size` with English texts, the player at the start.
    void enterBuiltInWorldAtSize(const QSize& size)
    {
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
        window->resize(size);
        bench.placeholder->setSize(size);
        ASSERT_NO_FATAL_FAILURE(enterWorld());
        ASSERT_NO_FATAL_FAILURE(waitForStartField());
    }

    // The built-in world in a window as high as the screen (the depot search's filters and list stand below the
    // first column's panels), the player at the start and the depot search opened from the locker.
    void enterAndOpenDepotSearch(QQuickItem*& widget, QQuickItem*& column)
    {
        ASSERT_NO_FATAL_FAILURE(enterBuiltInWorldAtSize(QSize(1280, 1024)));
        ASSERT_NO_FATAL_FAILURE(openDepotSearchFromTheLocker(widget, column));
    }

    // Opens the depot locker's window from its menu; `search` becomes the window's depot search button.
    void openTheDepotLockersWindow(QQuickItem*& search)
    {
        // The locker stands at (1001, 996, 7), three fields above the player and one to the left, clear of the roof
        // east of it.
        clickAt(fieldArea(-1, -3).center(), Qt::RightButton);
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
        ASSERT_TRUE(waitUntil(
            [&] { return (search = findShownItem(window->contentItem(), QStringLiteral("containerSearchButton"))); },
            10000))
            << worldLogText();
    }

    // Opens the depot locker's window from its menu, the depot search from that window, and closes the locker's
    // window once the column has room; `widget` is the depot search, `column` the sidebar column that holds it.
    void openDepotSearchFromTheLocker(QQuickItem*& widget, QQuickItem*& column)
    {
        QQuickItem* search = nullptr;
        ASSERT_NO_FATAL_FAILURE(openTheDepotLockersWindow(search));
        ASSERT_NO_FATAL_FAILURE(clickItem(search));
        ASSERT_TRUE(
            waitUntil([&] { return (widget = findShownItem(window->contentItem(), "depotSearchWidget")); }, 10000))
            << worldLogText();
        EXPECT_TRUE(worldLog.contains("depot search opened")) << worldLogText();
        // The locker's window makes room for the widget. The widget joins the column at its top and lies over the
        // locker's window until the column has laid its widgets out anew; when the column is full it scrolls to the
        // widget, its newest, and the player scrolls back up to the locker's window. The close button is clicked once
        // nothing covers it. The new layout may make the widget's item anew: it is looked up again once the window is
        // gone.
        QQuickItem* locker = findShownItem(window->contentItem(), QStringLiteral("containerWindow"));
        ASSERT_NE(locker, nullptr);
        QQuickItem* lockerClose = findShownItem(locker, QStringLiteral("sidebarWidgetCloseButton"));
        ASSERT_NE(lockerClose, nullptr);
        column = locker;
        while (column && column->objectName() != QStringLiteral("sidebarLowerView"))
            column = column->parentItem();
        ASSERT_NE(column, nullptr);
        // Beside the view, in the column.
        QQuickItem* scrollBar
            = dialogtest::findItems(column->parentItem(), QStringLiteral("sidebarLowerScrollBar")).value(0);
        ASSERT_NE(scrollBar, nullptr);
        // The widget holds the keys: the column shows it at once, though the pointer rests on the locker's window,
        // and comes to rest within the second after.
        QQuickItem* searchCaption = findShownItem(widget, QStringLiteral("sidebarWidgetHeader"));
        ASSERT_NE(searchCaption, nullptr);
        const auto sceneArea
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        ASSERT_TRUE(waitUntil(
            [&] { return widget->y() > 0 && sceneArea(column).contains(sceneArea(searchCaption)); }, 5000));
        testsupport::settleTimers(1200);
        ASSERT_TRUE(waitUntil(
            [&] {
                // A click at the top of the column's scroll bar scrolls it to its start.
                if (scrollBar->isVisible() && column->property("contentY").toReal() > 0)
                    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                        scrollBar->mapToScene(QPointF(scrollBar->width() / 2, 1)).toPoint());
                QQuickItem* top = topmostItemAtCentreOf(lockerClose);
                return top == lockerClose || lockerClose->isAncestorOf(top);
            },
            10000))
            << openContainerWindowsText();
        ASSERT_NO_FATAL_FAILURE(clickItem(lockerClose));
        ASSERT_TRUE(waitUntil(
            [&] {
                widget = findShownItem(window->contentItem(), "depotSearchWidget");
                return !findShownItem(window->contentItem(), QStringLiteral("containerWindow")) && widget;
            },
            10000))
            << openContainerWindowsText() << worldLogText();
        // The widget came while the pointer rested on the locker's window: the column shows it once the pointer leaves.
        QTest::mouseMove(window, mapArea.center().toPoint());
    }

    // Where each shown container window stands and what lies at its close button's centre: a window that will not
    // close says why.
    std::string openContainerWindowsText() const
    {
        QString text;
        for (QQuickItem* open : dialogtest::findItems(window->contentItem(), QStringLiteral("containerWindow"))) {
            if (!open->isVisible())
                continue;
            const QRectF area = open->mapRectToScene(QRectF(0, 0, open->width(), open->height()));
            text += QString("container window at %1,%2 %3x%4 opacity %5")
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .arg(open->opacity());
            if (QQuickItem* close = findShownItem(open, QStringLiteral("sidebarWidgetCloseButton"))) {
                const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
                QQuickItem* top = topmostItemAtCentreOf(close);
                text += QString(", close button at %1,%2 enabled %3, topmost there: %4 \"%5\"")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(close->isEnabled())
                            .arg(top->metaObject()->className())
                            .arg(top->objectName());
            } else {
                text += ", no close button shown";
            }
            text += '\n';
        }
        return text.toStdString();
    }

    // The depot search's category "All" picked in its box, which lists every type held.
    void pickAllInTheDepotSearch(QQuickItem* widget)
    {
        QQuickItem* all = nullptr;
        ASSERT_NO_FATAL_FAILURE(openDepotSearchCategories(widget, qtTrId("market_category_all"), all));
        ASSERT_NO_FATAL_FAILURE(clickItem(all));
    }
    // Opens the depot search's category box with a click; `entry` becomes the entry of its list that reads `text`,
    // which the wheel over the list has brought into the window: a list taller than the window starts where the
    // pointer is.
    void openDepotSearchCategories(QQuickItem* widget, const QString& text, QQuickItem*& entry)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("marketCategoryBox"))));
        ASSERT_TRUE(waitUntil([&] { return (entry = shownChoice(window->contentItem(), text)); }, 5000))
            << text.toStdString();
        // The list is placed once it has opened.
        QTest::qWait(200);
        // The entry lies in the list's content, which lies in the list.
        QQuickItem* list = entry->parentItem() ? entry->parentItem()->parentItem() : nullptr;
        ASSERT_NE(list, nullptr);
        const auto areaOf
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF shown(QPointF(0, 0), window->size());
        for (int notch = 0; notch < 10 && !shown.contains(areaOf(entry)); ++notch) {
            turnWheelAt(areaOf(list).center(), areaOf(entry).top() < 0 ? -1 : 1);
            QTest::qWait(50);
        }
        ASSERT_TRUE(shown.contains(areaOf(entry))) << text.toStdString() << " lies at " << areaOf(entry).y();
    }
    // Notches of the mouse wheel at `scenePoint`, towards the player for positive ones, as the window gets them from
    // the mouse.
    void turnWheelAt(const QPointF& scenePoint, int notches)
    {
        QWheelEvent wheel(scenePoint, window->mapToGlobal(scenePoint.toPoint()), QPoint(), QPoint(0, -120 * notches),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    // The object types the depot search's list shows.
    static std::set<int> listedTypes(QQuickItem* widget)
    {
        std::set<int> types;
        for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
            if (item->isVisible())
                types.insert(item->property("typeId").toInt());
        return types;
    }
    // The depot search's row of `typeId` once its list shows it: the type's picture, then its name.
    void waitForListedType(QQuickItem* widget, int typeId, QQuickItem*& type)
    {
        ASSERT_TRUE(waitUntil(
            [&] { return (type = findShownItemWith(widget, QStringLiteral("marketItem"), "typeId", typeId)); }, 5000));
        ASSERT_GE(type->childItems().size(), 2);
    }
    // The gold coins, found by their name in the depot search's list and searched with one click.
    void searchTheCoins(QQuickItem* widget, QQuickItem* column)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("marketNameFilter"))));
        typeText(QStringLiteral("gold coin"));
        QQuickItem* coins = nullptr;
        ASSERT_NO_FATAL_FAILURE(waitForListedType(widget, 3031, coins));
        QQuickItem* coinsName = coins->childItems().at(1);
        // Once the list has laid the found type out.
        QPointF coinsCentre;
        QRectF widgetArea;
        ASSERT_TRUE(waitUntil(
            [&] {
                coinsCentre = coinsName->mapToScene(QPointF(coinsName->width() / 2, coinsName->height() / 2));
                widgetArea = widget->mapRectToScene(QRectF(0, 0, widget->width(), widget->height()));
                return widgetArea.contains(coinsCentre)
                    && column->mapRectToScene(QRectF(0, 0, column->width(), column->height())).contains(coinsCentre);
            },
            5000))
            << "the found type is shown: it lies at " << coinsCentre.x() << "," << coinsCentre.y()
            << ", the widget at " << widgetArea.x() << "," << widgetArea.y() << " " << widgetArea.width() << "x"
            << widgetArea.height();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, coinsCentre.toPoint());
        ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search type 3031"); }, 10000)) << worldLogText();
    }
};

// The stack of 37 coins two fields south of the player is dragged one field east: with Ctrl on the drop the amount
// dialog asks, Return moves the whole stack, and the field's context menu inspects it as the world describes it.
TEST_F(ObjectsWorldTest, ADraggedStackAsksForTheAmountAndItsInspectionShowsTheWorldsLines)
{
    // Bertram roams next to the stack, and his outfit would cover it: he stands still further west.
    const QJsonObject description = builtInWorldForWindow(
        { { "Bertram Quillsby", QJsonObject { { "start", worldPosition(1000, 1003, 7) }, { "roam", 0 } } } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The stack's field is drawn unlike the empty field east of it. Pictures are compared with themselves, not
    // with sprite colours: the torches' light tints the fields around them.
    const auto fieldPicture = [&](int dx, int dy) { return window->grabWindow().copy(fieldArea(dx, dy)); };
    const auto mostlyUnlike = [](const QImage& a, const QImage& b) {
        int unlike = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                unlike += a.pixel(x, y) != b.pixel(x, y);
        return unlike > a.width() * a.height() * 3 / 4;
    };
    QImage stack;
    QImage east;
    ASSERT_TRUE(waitUntil(
        [&] {
            stack = fieldPicture(0, 2);
            east = fieldPicture(1, 2);
            return !stack.isNull() && mostlyUnlike(stack, east);
        },
        10000))
        << "the stack is drawn before it is dragged";
    const auto storage = client->getCurrentGameSession()->getWorldMapStorage();
    ASSERT_NE(storage, nullptr);
    const auto holdsCoins = [&](int x) {
        const auto field = storage->getField(worldmap::TWorldMapCoordinate(x, 1001, 7));
        return field
            && std::any_of(field->getAppearanceInstances().begin(), field->getAppearanceInstances().end(),
                [](const auto& instance) { return instance->getAppearanceType().id == 3031; });
    };
    ASSERT_TRUE(holdsCoins(1002));
    ASSERT_FALSE(holdsCoins(1003));

    const QPoint from = fieldArea(0, 2).center();
    const QPoint to = fieldArea(1, 2).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ControlModifier, to);
    const auto amount = client->controller<gamewindow::TSelectObjectAmountDialogController>();
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->getQmlItem() && amount->getQmlItem()->isVisible(); }, 5000))
        << worldLogText();
    EXPECT_EQ(amount->maxAmount(), 37u);
    QTest::keyClick(window, Qt::Key_Return);
    const QString moved = QStringLiteral("move 3031 from (1002,1001,7) to (1003,1001,7), 37");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(moved); }, 5000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("move 3031")).size(), 1) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return holdsCoins(1003) && !holdsCoins(1002); }, 5000))
        << "the client follows the move";
    EXPECT_TRUE(waitUntil(
        [&] { return mostlyUnlike(fieldPicture(1, 2), east) && mostlyUnlike(fieldPicture(0, 2), stack); }, 5000))
        << "both fields are drawn anew";

    // The context menu's inspect entry of the new field.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, to);
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_inspect_object")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("inspect 3031 at (1003,1001,7)")); }, 5000))
        << worldLogText();
    const auto inspection = client->controller<gamewindow::TInspectObjectDialogController>();
    ASSERT_NE(inspection, nullptr);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            entry = inspection->getQmlItem()
                ? dialogtest::findItems(inspection->getQmlItem(), QStringLiteral("inspectObjectEntry")).value(0)
                : nullptr;
            return entry && entry->isVisible();
        },
        5000));
    QQuickItem* name = dialogtest::findItems(entry, QStringLiteral("inspectObjectName")).value(0);
    QQuickItem* lines = dialogtest::findItems(entry, QStringLiteral("inspectObjectInformation")).value(0);
    ASSERT_TRUE(name && lines);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("gold coin"));
    const QString information = lines->property("text").toString();
    for (const char* shown : { "Minted in:", "Lanternfall", "Weight:", "0.10 oz each" })
        EXPECT_TRUE(information.contains(QLatin1String(shown))) << shown << " in " << information.toStdString();

    // Drawn: the coins in the entry's picture and the lines' glyphs.
    QQuickItem* picture = entry->childItems().value(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), picture) > 100; }, 5000))
        << "the entry shows the inspected stack";
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), lines), 50) << "the world's lines are drawn";
}

// The weathered chest south-west of the start opens in a window beside the inventory panel; both draw their objects
// in their sprites' colours. The torch dragged from the chest onto the backpack's slot goes into the backpack, and
// the window's close button closes the chest at the world.
TEST_F(ObjectsWorldTest, TheChestOpensInAWindowAndATorchDraggedOntoTheBackpackGoesIntoIt)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The chest lies at (998, 1002, 7), four fields left of the player and three below; its context menu opens it.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-4, 3).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    QString opened;
    ASSERT_TRUE(waitUntil(
        [&] {
            opened = worldLog.filter(QStringLiteral("open weathered chest at (998,1002,7) as container ")).value(0);
            return !opened.isEmpty();
        },
        10000))
        << worldLogText();
    const QString containerId = opened.section(' ', -1);
    QQuickItem* chest = nullptr;
    const auto typesIn = [&](QQuickItem* container) {
        std::vector<int> types;
        for (const auto& [slot, item] : containerSlots(container))
            types.push_back(item->property("typeID").toInt());
        return types;
    };
    const std::vector<int> chestContents { 3031, 2921, 3506, 0, 0, 0, 0, 0 };
    ASSERT_TRUE(waitUntil(
        [&] {
            chest = findShownItem(window->contentItem(), QStringLiteral("containerWindow"));
            return chest && typesIn(chest) == chestContents;
        },
        10000));
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    ASSERT_TRUE(waitUntil([&] { return backpackSlot->property("typeID").toInt() == 2854; }, 5000));

    // Drawn: the middle of each object's slot in its sprites' colours. A sprite from a PNG sheet is half transparent,
    // blended over what lies below it: the slot's own picture, which an empty slot shows, or the picture under an
    // object of some value, which shows at the slot's edge.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const auto middle = [](QQuickItem* item) {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(area.center() - QPointF(area.width() / 6, area.height() / 6), area.size() / 3).toRect();
    };
    const auto slotItems = containerSlots(chest);
    const QRgb emptySlot = shown.pixel(middle(slotItems.at(5)).center());
    const auto showsObject = [&](QQuickItem* slot, uint16_t typeId) {
        const QRgb edge = shown.pixel(slot->mapToScene(QPointF(0, 0)).toPoint());
        std::set<QRgb> drawn;
        for (const auto& sprite : client->getAppearancesManager()
                                      ->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)
                                      .getFrameGroupSpriteInfo(appearances::EFrameGroup::OBJECT_INITIAL)
                                      .sprites) {
            if (!sprite)
                continue;
            drawn.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
            const QRgb translucent = syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, false);
            const double alpha = qAlpha(translucent) / 255.0;
            for (const QRgb under : { emptySlot, edge }) {
                const auto blend
                    = [&](int over, int below) { return static_cast<int>(over * alpha + below * (1 - alpha) + 0.5); };
                drawn.insert(qRgb(blend(qRed(translucent), qRed(under)), blend(qGreen(translucent), qGreen(under)),
                    blend(qBlue(translucent), qBlue(under))));
            }
        }
        const QRect area = middle(slot);
        return pixelsIn(shown, area, drawn) > area.width() * area.height() / 2;
    };
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(showsObject(slotItems.at(slot), static_cast<uint16_t>(chestContents[slot])))
            << "chest slot " << slot;
    EXPECT_TRUE(showsObject(backpackSlot, 2854)) << "the backpack on the inventory panel";

    // The torch, dragged onto the backpack's slot.
    const QPoint from = middle(slotItems.at(1)).center();
    const QPoint to = middle(backpackSlot).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList moves = worldLog.filter(QStringLiteral("move 2921 from "));
            return moves.size() == 1 && moves.first().endsWith(QStringLiteral(" to (65535,3,0), 1"));
        },
        5000))
        << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return typesIn(chest) == std::vector<int> { 3031, 3506, 0, 0, 0, 0, 0, 0 };
        },
        5000))
        << "the chest's window follows";
    EXPECT_EQ(worldLog.filter(QStringLiteral("refused")).size(), 0) << worldLogText();

    QQuickItem* close = findShownItem(chest, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(close, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("close container ") + containerId); }, 5000))
        << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] { return findShownItem(window->contentItem(), QStringLiteral("containerWindow")) == nullptr; }, 5000));
}

// The backpack opens from its inventory slot and the coin satchel in it from its slot, on its first of four pages
// ("previous" cannot be pressed there). On the second page the stack of ten coins, dragged into the backpack's empty
// slot, is the one the world moves: its slots count over the whole satchel.
TEST_F(ObjectsWorldTest, AStackDraggedFromTheSatchelsSecondPageIsTheOneThatMoves)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* backpackSlot = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
            return backpackSlot && backpackSlot->property("typeID").toInt() == 2854;
        },
        10000));
    const auto openFrom = [&](QQuickItem* slot, const QString& name) {
        const QPointF centre = slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2));
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window"))) << name.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !worldLog.filter("open " + name + " at ").isEmpty(); }, 10000))
            << worldLogText();
    };
    ASSERT_NO_FATAL_FAILURE(openFrom(backpackSlot, "backpack"));
    QQuickItem* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpack = shownContainerWindow(window->contentItem(), "Backpack");
            return backpack && containerSlots(backpack).size() == 8
                && containerSlots(backpack).at(2)->property("typeID").toInt() == 2854;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(openFrom(containerSlots(backpack).at(2), "coin satchel"));
    const QString satchelId = worldLog.filter("open coin satchel at ").value(0).section(' ', -1);
    QQuickItem* satchel = nullptr;
    QQuickItem* pageText = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            satchel = shownContainerWindow(window->contentItem(), "Coin Satchel");
            pageText = satchel ? findShownItem(satchel, QStringLiteral("containerPageText")) : nullptr;
            return pageText && pageText->property("text").toString() == "Page 1 of 4";
        },
        10000))
        << (pageText ? pageText->property("text").toString().toStdString() : std::string("no page text"));
    QQuickItem* previous = findShownItem(satchel, QStringLiteral("containerPreviousPageButton"));
    QQuickItem* next = findShownItem(satchel, QStringLiteral("containerNextPageButton"));
    ASSERT_TRUE(previous && next);
    EXPECT_FALSE(previous->isEnabled()) << "no page before the first";
    EXPECT_TRUE(next->isEnabled());

    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("seek in container " + satchelId + " from 8"); }, 10000))
        << worldLogText();
    const auto countIn = [](QQuickItem* slot) { return slot->property("cumulativeCount").toInt(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            return pageText->property("text").toString() == "Page 2 of 4"
                && countIn(containerSlots(satchel).at(1)) == 10;
        },
        10000));
    EXPECT_TRUE(previous->isEnabled());
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("satchel-page-2-world.png")));

    // The page's second slot holds the stack of ten; it goes into the backpack's first empty slot.
    const auto centreOf
        = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    const QPoint from = centreOf(containerSlots(satchel).at(1));
    const QPoint to = centreOf(containerSlots(backpack).at(3));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    // A dragged stack moves whole unless a key asks for an amount.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    const QString backpackId = worldLog.filter("open backpack at ").value(0).section(' ', -1);
    const QString moved = QString("move 3031 from (65535,%1,9) (9) to (65535,%2,3), 10")
                              .arg(64 + satchelId.toInt())
                              .arg(64 + backpackId.toInt());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(moved); }, 5000)) << worldLogText();
    // The world puts the stack first into the backpack; the satchel's page closes up behind it.
    EXPECT_TRUE(waitUntil(
        [&] {
            return containerSlots(backpack).at(0)->property("typeID").toInt() == 3031
                && countIn(containerSlots(backpack).at(0)) == 10 && countIn(containerSlots(satchel).at(1)) == 11;
        },
        5000));
    EXPECT_EQ(worldLog.filter(QStringLiteral("refused")).size(), 0) << worldLogText();
}

// A plain left click opens a bag, as its type's default action: the worn backpack opens in a window of its own, and
// the coin satchel clicked in that window opens in its place, in a window of 1280 by 720, whose column it fills. Neither
// click is taken for a look.
TEST_F(ObjectsWorldTest, ALeftClickOpensTheWornBackpackAndTheSatchelInIt)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorldAtSize(QSize(1280, 720)));
    // Beside the battle list, the skills, VIP and spell list widgets fill the column.
    for (const char* name : { "buttonBarButton_skills", "buttonBarButton_vip", "buttonBarButton_spells" }) {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, name)); }, 5000)) << name;
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        QTest::qWait(300);
    }
    QQuickItem* backpackSlot = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
            return backpackSlot && backpackSlot->property("typeID").toInt() == 2854;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(backpackSlot));
    QQuickItem* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpack = shownContainerWindow(window->contentItem(), "Backpack");
            return !worldLog.filter("open backpack at (65535,3,0)").isEmpty() && backpack
                && containerSlots(backpack).size() == 8
                && containerSlots(backpack).at(2)->property("typeID").toInt() == 2854;
        },
        10000))
        << worldLogText();

    // The player looks into the backpack a while before opening the satchel.
    QTest::qWait(1500);
    ASSERT_NO_FATAL_FAILURE(clickItem(containerSlots(backpack).at(2)));
    ASSERT_TRUE(waitUntil(
        [&] {
            return !worldLog.filter("open coin satchel at ").isEmpty()
                && shownContainerWindow(window->contentItem(), "Coin Satchel");
        },
        10000))
        << worldLogText();
    // The satchel took the backpack's window: the player steps back up through its parent. The window shows the
    // satchel's first page whole, its two rows of slots above the page bar that came with it, once the pointer has left
    // the column.
    QTest::mouseMove(window, mapArea.center().toPoint());
    QQuickItem* satchel = shownContainerWindow(window->contentItem(), "Coin Satchel");
    QQuickItem* grid = findShownItem(satchel, QStringLiteral("containerSlotGrid"));
    QQuickItem* pageBar = findShownItem(satchel, QStringLiteral("containerFooter"));
    ASSERT_TRUE(grid && pageBar);
    const auto sceneArea
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem* view = satchel;
    while (view && view->objectName() != QStringLiteral("sidebarLowerView"))
        view = view->parentItem();
    ASSERT_NE(view, nullptr);
    const auto slotsCut = [&] {
        QStringList cut;
        for (const auto& [slot, item] : containerSlots(satchel))
            if (!sceneArea(grid).contains(sceneArea(item)) || sceneArea(item).bottom() > sceneArea(pageBar).top())
                cut << QString::number(slot);
        return cut;
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            return containerSlots(satchel).size() == 8 && slotsCut().isEmpty()
                && sceneArea(view).contains(sceneArea(pageBar));
        },
        5000))
        << "slots cut: " << slotsCut().join(' ').toStdString() << "; the grid ends at " << sceneArea(grid).bottom()
        << ", the page bar lies from " << sceneArea(pageBar).top() << " to " << sceneArea(pageBar).bottom()
        << ", the view ends at " << sceneArea(view).bottom();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("satchel-in-place.png"));
    EXPECT_EQ(shownContainerWindow(window->contentItem(), "Backpack"), nullptr);
    EXPECT_EQ(worldLog.filter(QStringLiteral("look at (65535,")).size(), 0) << worldLogText();

    // A double click on the worn backpack opens it once more, in one window beside the satchel's.
    ASSERT_NO_FATAL_FAILURE(clickQuickly(backpackSlot, 2, 100));
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter("open backpack at (65535,3,0)").size() == 3; }, 10000))
        << worldLogText();
    const auto backpackWindows = [&] {
        int shown = 0;
        for (QQuickItem* open : dialogtest::findItems(window->contentItem(), QStringLiteral("containerWindow"))) {
            QObject* controller = open->property("widgetController").value<QObject*>();
            shown += open->isVisible() && controller && controller->property("caption").toString() == "Backpack";
        }
        return shown;
    };
    EXPECT_TRUE(waitUntil([&] { return backpackWindows() > 0; }, 5000));
    // Windows come one per turn of the event loop: a second would be there by now.
    QTest::qWait(500);
    EXPECT_EQ(backpackWindows(), 1) << worldLogText();
    EXPECT_NE(shownContainerWindow(window->contentItem(), "Coin Satchel"), nullptr);
}

// A plain click on the journal beside the start uses it (its type's default action): the world hands out its text,
// the edit-text dialog shows the journal and takes the typed lines, Return breaking the line and OK sending them back
// whole; the next use shows the lines the journal now holds, and Tab and Return send them by the keys alone.
TEST_F(ObjectsWorldTest, UsingTheJournalOpensItsTextOkSendsTheWrittenLinesAndTheJournalKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The journal lies at (1003, 1000, 7), one field right of and below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(1, 1).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "editTextDialog")); }, 10000))
        << worldLogText();
    const QStringList opened = worldLog.filter(QStringLiteral("edit text "));
    ASSERT_EQ(opened.size(), 1) << worldLogText();
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral(": journal at (1003,1000,7)"))) << opened.first().toStdString();
    const QString textId = opened.first().section(' ', 2, 2).chopped(1);

    // The dialog is drawn on its frame.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const QRect dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, dialogArea, qRgb(0x1c, 0x28, 0x38), 2),
        dialogArea.width() * dialogArea.height() / 4);

    // The typed line is drawn in the text area.
    QQuickItem* area = findShownItem(dialog, "editTextArea");
    ASSERT_NE(area, nullptr);
    const int empty = pixelsOffBackground(shown, area);
    typeText(QStringLiteral("low tide"));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), area) > empty + 50; }, 5000));
    QTest::keyClick(window, Qt::Key_Return);
    typeText(QStringLiteral("at dusk"));
    QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
    typeText(QStringLiteral("fog"));
    QTest::qWait(300);
    EXPECT_TRUE(worldLog.filter(QStringLiteral(" written: ")).isEmpty()) << worldLogText();
    ASSERT_EQ(findShownItem(window->contentItem(), "editTextDialog"), dialog) << "Return breaks the line";
    EXPECT_EQ(area->property("text").toString(), QStringLiteral("low tide\nat dusk\nfog"));
    QQuickItem* chatInput = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(chatInput, nullptr);
    EXPECT_EQ(chatInput->property("text").toString(), QString()) << "nothing typed reached the chat";
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, "editTextOkButton")));
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.contains(QStringLiteral("text %1 written: low tide\nat dusk\nfog").arg(textId)); },
        10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "editTextDialog") == nullptr; }, 5000));

    // Used again, the journal shows the line written in it, ready to be written on.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(1, 1).center());
    ASSERT_TRUE(waitUntil(
        [&] {
            dialog = findShownItem(window->contentItem(), "editTextDialog");
            return dialog && worldLog.filter(QStringLiteral("edit text ")).size() == 2;
        },
        10000))
        << worldLogText();
    area = findShownItem(dialog, "editTextArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->property("text").toString(), QStringLiteral("low tide\nat dusk\nfog"));
    EXPECT_FALSE(area->property("readOnly").toBool());
    QTest::qWait(100);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), area), empty + 50) << "the kept line is drawn";
    // By the keys alone: Tab leaves the text for OK, which Return presses.
    const QString secondTextId = worldLog.filter(QStringLiteral("edit text ")).last().section(' ', 2, 2).chopped(1);
    typeText(QStringLiteral(" ebb"));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] {
            return worldLog.contains(
                QStringLiteral("text %1 written: low tide\nat dusk\nfog ebb").arg(secondTextId));
        },
        10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "editTextDialog") == nullptr; }, 5000));

    // Escape leaves it unwritten.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(1, 1).center());
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "editTextDialog"); }, 10000));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "editTextDialog") == nullptr; }, 5000));
    EXPECT_EQ(worldLog.filter(QStringLiteral(" written: ")).size(), 2) << worldLogText();
}

// The supply stash south-west of the start holds 500 coins and three torches. The retrieve dialog offers all 500
// coins, and the world puts them into the backpack's five free slots; a torch then finds the backpack full, and the
// world's refusal shows in a message box.
TEST_F(ObjectsWorldTest, TheSupplyStashHandsOutAllItsCoinsAndShowsWhyATorchFindsNoRoom)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The stash stands at (996, 1001, 7), six fields left of and two below the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, 2));
    QQuickItem* stash = nullptr;
    const auto slotOf = [&](int typeId) {
        QQuickItem* found = nullptr;
        if (QQuickItem* grid = stash ? findShownItem(stash, QStringLiteral("stashSlotGrid")) : nullptr)
            for (QQuickItem* area : dialogtest::findItems(grid, QStringLiteral("containerSlotDropArea")))
                if (area->parentItem()->isVisible() && area->parentItem()->property("typeID").toInt() == typeId)
                    found = area->parentItem();
        return found;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            stash = findShownItem(window->contentItem(), QStringLiteral("stashDialog"));
            return slotOf(3031) && slotOf(2921);
        },
        10000))
        << worldLogText();
    const auto amount = client->controller<gamewindow::TSelectObjectAmountDialogController>();
    const auto retrieveAll = [&](int typeId, uint32_t stowed) {
        QQuickItem* slot = slotOf(typeId);
        ASSERT_NE(slot, nullptr);
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
            slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2)).toPoint());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_stash_open_retrieve_dialog")));
        ASSERT_TRUE(waitUntil([&] { return amount->getQmlItem() && amount->getQmlItem()->isVisible(); }, 5000));
        EXPECT_EQ(amount->maxAmount(), stowed);
        QTest::keyClick(window, Qt::Key_Return);
    };
    ASSERT_NO_FATAL_FAILURE(retrieveAll(3031, 500));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("retrieve 500 of 3031 from the stash"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotOf(3031) == nullptr; }, 10000)) << "the stash gave all its coins";
    EXPECT_TRUE(worldLog.filter(QStringLiteral("refused")).isEmpty()) << worldLogText();

    ASSERT_NO_FATAL_FAILURE(retrieveAll(2921, 3));
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000))
        << worldLogText();
    EXPECT_EQ(message->property("text").toString(), "You cannot put more objects in this container.");
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("stash-refusal-world.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(slotOf(2921) != nullptr) << "the torches stay in the stash";
}

// The depot locker north of the start offers the depot search in its window: the widget lists the types of depot,
// stash and inbox (every one under "All"), a searched type shows where its pieces lie, each place named and each of
// its stacks with its count, the stash's 500 coins too (the pictures are kept as depot-search.png and
// depot-search-stash.png), the retrieve button takes the depot's first stack into the backpack, and the other
// stack, dragged onto the backpack, goes into it too; so does the inbox's, dragged onto the backpack's window.
TEST_F(ObjectsWorldTest, TheDepotLockersSearchFindsTheCoinsAndRetrievesAStackFromTheDepot)
{
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndOpenDepotSearch(widget, column));

    // "All" lists every type the depot search offers, the coins among them.
    ASSERT_NO_FATAL_FAILURE(pickAllInTheDepotSearch(widget));
    EXPECT_TRUE(waitUntil([&] { return listedTypes(widget).count(3031) == 1; }, 5000)) << "All lists the coins";

    // The gold coins, found by name and searched.
    ASSERT_NO_FATAL_FAILURE(searchTheCoins(widget, column));
    const QRectF widgetArea = widget->mapRectToScene(QRectF(0, 0, widget->width(), widget->height()));

    // Two stacks of 100 coins in the depot, 500 in the stash and 5 in the inbox.
    const auto locationText = [&](int location) {
        QQuickItem* button = findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(location));
        return button ? button->property("text").toString() : QString();
    };
    const auto depotSlots = [&] {
        QList<QQuickItem*> slotItems;
        for (QQuickItem* slot : dialogtest::findItems(widget, QStringLiteral("depotSearchSlot")))
            if (slot->isVisible())
                slotItems << slot;
        return slotItems;
    };
    ASSERT_TRUE(waitUntil([&] { return locationText(0) == "100" && depotSlots().size() == 2; }, 10000))
        << locationText(0).toStdString();
    EXPECT_EQ(locationText(1), "500");
    EXPECT_EQ(locationText(2), "5");
    QQuickItem* name = findShownItem(widget, QStringLiteral("depotSearchObjectName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "gold coin");
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("depot-search.png"));
    // The three places lie whole inside the widget, each told by its picture beside its count.
    for (int location = 0; location < 3; ++location) {
        QQuickItem* button = findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(location));
        ASSERT_NE(button, nullptr) << location;
        EXPECT_TRUE(widgetArea.contains(button->mapRectToScene(QRectF(0, 0, button->width(), button->height()))))
            << location;
        QQuickItem* icon = findShownItem(button, QStringLiteral("depotSearchLocationIcon"));
        ASSERT_NE(icon, nullptr) << location;
        EXPECT_GT(pixelsOffBackground(shown, icon), 20) << "the place's picture is drawn: " << location;
    }
    for (QQuickItem* slot : depotSlots())
        EXPECT_GT(pixelsOffBackground(shown, slot), 40) << "a stack is drawn on its slot";
    EXPECT_GT(pixelsOffBackground(shown, name), 20) << "the type's name is drawn";
    // The chosen place is named below the three, with what it holds.
    const auto placeName = [&] {
        QQuickItem* text = findShownItem(widget, QStringLiteral("depotSearchLocationName"));
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_EQ(placeName(), "Depot: 100 pieces");
    // Each stack of the chosen place reads what it holds: the stash's one entry all its 500 pieces.
    const auto slotTexts = [&] {
        QStringList texts;
        for (QQuickItem* slot : depotSlots())
            if (QQuickItem* text = findShownItem(slot, QStringLiteral("containerSlotText")))
                texts << text->property("text").toString();
        return texts;
    };
    const struct {
        int location;
        QString named;
        QStringList stacks;
    } places[] = { { 1, "Supply Stash: 500 pieces", { "500" } }, { 2, "Inbox: 5 pieces", { "5" } },
        { 0, "Depot: 100 pieces", { "80", "20" } } };
    for (const auto& place : places) {
        ASSERT_NO_FATAL_FAILURE(
            clickItem(findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(place.location))));
        EXPECT_TRUE(waitUntil([&] { return placeName() == place.named && slotTexts() == place.stacks; }, 5000))
            << placeName().toStdString() << ": " << slotTexts().join(' ').toStdString();
        if (place.location == 1)
            window->grabWindow().save(
                QDir(QCoreApplication::applicationDirPath()).filePath("depot-search-stash.png"));
    }
    ASSERT_TRUE(waitUntil([&] { return depotSlots().size() == 2; }, 5000));

    QQuickItem* retrieve = findShownItem(widget, QStringLiteral("depotSearchRetrieve"));
    ASSERT_NE(retrieve, nullptr);
    ASSERT_TRUE(retrieve->isEnabled());
    ASSERT_NO_FATAL_FAILURE(clickItem(retrieve));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search retrieve 80 of 3031 from the depot"); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return locationText(0) == "20" && depotSlots().size() == 1; }, 10000))
        << locationText(0).toStdString();

    // The depot's other stack, dragged onto the backpack on the inventory panel, goes into the backpack.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    const auto centreOf
        = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    const auto dragAlong = [&](QPoint from, QPoint to) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(window, from + (to - from) * step / 10);
            QTest::qWait(10);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    };
    dragAlong(centreOf(depotSlots().at(0)), centreOf(backpackSlot));
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.contains("depot search move 20 of 3031 from the depot to (65535,3,0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return locationText(0) == "0" && depotSlots().isEmpty(); }, 10000))
        << locationText(0).toStdString();
    EXPECT_TRUE(worldLog.filter(QStringLiteral("refused")).isEmpty()) << worldLogText();

    // The backpack's window, opened from its menu, shows both stacks first: the dragged one, then the retrieved one.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centreOf(backpackSlot));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    QQuickItem* backpack = nullptr;
    const auto stackIn = [&](int slot) {
        const auto slotItems = backpack ? containerSlots(backpack) : std::map<int, QQuickItem*> {};
        const auto found = slotItems.find(slot);
        return found == slotItems.end() || found->second->property("typeID").toInt() != 3031
            ? 0
            : found->second->property("cumulativeCount").toInt();
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            backpack = shownContainerWindow(window->contentItem(), "Backpack");
            return stackIn(0) == 20 && stackIn(1) == 80;
        },
        10000))
        << worldLogText();
    QTest::qWait(100);
    const QImage inBackpack = window->grabWindow();
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_GT(pixelsOffBackground(inBackpack, containerSlots(backpack).at(slot)), 40)
            << "the stack is drawn in the backpack: " << slot;

    // The inbox's stack, dragged onto the backpack's window, goes into the backpack as well.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("depotSearchLocation2"))));
    ASSERT_TRUE(waitUntil([&] { return placeName() == "Inbox: 5 pieces" && depotSlots().size() == 1; }, 5000))
        << placeName().toStdString();
    const auto backpackSlots = containerSlots(backpack);
    ASSERT_FALSE(backpackSlots.empty());
    dragAlong(centreOf(depotSlots().at(0)), centreOf(backpackSlots.rbegin()->second));
    const QRegularExpression intoBackpack(
        QStringLiteral("^depot search move 5 of 3031 from the inbox to \\(65535,(6[4-9]|7[0-9]),\\d+\\)$"));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(intoBackpack).isEmpty(); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return locationText(2) == "0" && depotSlots().isEmpty(); }, 10000))
        << locationText(2).toStdString();
}

// A found stack's menu looks at it: the world is asked about the depot's first found stack and the window shows what
// the world answers. The inbox's only stack retrieved, the inbox holds none of the coins: Retrieve rests, its tooltip
// says what the place holds, and a click on it asks the world for nothing.
TEST_F(ObjectsWorldTest, AFoundStacksLookNamesItAndRetrieveRestsOnceItsPlaceHoldsNone)
{
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndOpenDepotSearch(widget, column));
    ASSERT_NO_FATAL_FAILURE(searchTheCoins(widget, column));
    const auto locationText = [&](int location) {
        QQuickItem* button = findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(location));
        return button ? button->property("text").toString() : QString();
    };
    const auto foundStacks = [&] {
        QList<QQuickItem*> stacks;
        for (QQuickItem* slot : dialogtest::findItems(widget, QStringLiteral("depotSearchSlot")))
            if (slot->isVisible())
                stacks << slot;
        return stacks;
    };
    ASSERT_TRUE(waitUntil([&] { return locationText(0) == "100" && foundStacks().size() == 2; }, 10000))
        << locationText(0).toStdString();

    clickAt(placedCentre(foundStacks().at(0)), Qt::RightButton);
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_look")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("look at (65535,32,0): 3031"); }, 10000)) << worldLogText();
    const auto shows = [&](const QString& text) {
        std::map<QString, QQuickItem*> texts;
        collectShownTexts(window->contentItem(), texts);
        return texts.count(text) == 1;
    };
    EXPECT_TRUE(waitUntil([&] { return shows(QStringLiteral("You see 80 gold coins.")); }, 10000)) << worldLogText();

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("depotSearchLocation2"))));
    QQuickItem* retrieve = findShownItem(widget, QStringLiteral("depotSearchRetrieve"));
    ASSERT_NE(retrieve, nullptr);
    ASSERT_TRUE(waitUntil([&] { return foundStacks().size() == 1 && retrieve->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(retrieve));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search retrieve 5 of 3031 from the inbox"); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return locationText(2) == "0" && foundStacks().isEmpty(); }, 10000))
        << locationText(2).toStdString();
    EXPECT_TRUE(waitUntil([&] { return !retrieve->isEnabled(); }, 5000)) << "Retrieve rests while the inbox holds none";
    const QPoint retrieveCentre = placedCentre(retrieve);
    movePointerTo(retrieveCentre + QPoint(1, 1));
    movePointerTo(retrieveCentre);
    QString tip;
    EXPECT_TRUE(waitUntil([&] { return (tip = shownToolTipText()) == QStringLiteral("Inbox: 0 pieces"); }, 5000))
        << tip.toStdString();
    const int linesBefore = worldLog.size();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, retrieveCentre);
    QTest::qWait(500);
    EXPECT_EQ(worldLog.mid(linesBefore).filter(QStringLiteral("depot search retrieve")), QStringList())
        << worldLogText();
    EXPECT_TRUE(worldLog.filter(QStringLiteral("refused")).isEmpty()) << worldLogText();
}

// "All" lists every object type that can be searched, each with what the depot, the stash and the inbox hold of it;
// a name finds the torch, and once the name is cleared "All" shows again. One click on a type searches it, and the
// place shown is one that holds it.
TEST_F(ObjectsWorldTest, TheDepotSearchListsEveryHeldTypeWithItsCountAndShowsThePlaceThatHoldsTheFoundOne)
{
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndOpenDepotSearch(widget, column));

    // The listed types and the count each shows (the stack's text, empty for a single piece).
    const auto listed = [&] {
        std::map<int, QString> types;
        for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
            if (item->isVisible() && !item->childItems().isEmpty())
                types[item->property("typeId").toInt()] = item->childItems()
                                                              .at(0)
                                                              ->property("alternativeSlotString")
                                                              .toString()
                                                              .split(QChar(0x9c))
                                                              .value(0);
        return types;
    };
    ASSERT_NO_FATAL_FAILURE(pickAllInTheDepotSearch(widget));
    // The depot holds 100 gold coins, a torch and a backpack, the stash 500 gold coins and 3 torches, the inbox 5
    // gold coins and a journal.
    const std::map<int, QString> held { { 3031, "605" }, { 2921, "4" }, { 2854, "" }, { 3508, "" } };
    const auto holdsAll = [&] {
        const std::map<int, QString> shown = listed();
        for (const auto& [type, count] : held)
            if (shown.count(type) == 0 || shown.at(type) != count)
                return false;
        return true;
    };
    EXPECT_TRUE(waitUntil(holdsAll, 5000)) << "shown: " << [&] {
        QStringList shown;
        for (const auto& [type, count] : listed())
            shown << QStringLiteral("%1=%2").arg(type).arg(count);
        return shown.join(' ').toStdString();
    }();

    QQuickItem* nameField = findShownItem(widget, QStringLiteral("marketNameFilter"));
    ASSERT_NE(nameField, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(nameField));
    typeText(QStringLiteral("torch"));
    EXPECT_TRUE(waitUntil([&] { return listed() == std::map<int, QString> { { 2921, "4" } }; }, 5000));
    for (int typed = 0; typed < 5; ++typed)
        QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil(holdsAll, 5000)) << "the cleared name shows All again";

    // The journal lies in the inbox only: found by its name, one click searches it and the inbox shows.
    typeText(QStringLiteral("journal"));
    QQuickItem* journal = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForListedType(widget, 3508, journal));
    QQuickItem* journalName = journal->childItems().at(1);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QPointF centre
                = journalName->mapToScene(QPointF(journalName->width() / 2, journalName->height() / 2));
            return column->mapRectToScene(QRectF(0, 0, column->width(), column->height())).contains(centre);
        },
        5000))
        << "the journal's row is in view";
    ASSERT_NO_FATAL_FAILURE(clickItem(journalName));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search type 3508"); }, 10000)) << worldLogText();
    const auto placeName = [&] {
        QQuickItem* text = findShownItem(widget, QStringLiteral("depotSearchLocationName"));
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_TRUE(waitUntil([&] { return placeName() == "Inbox: 1 piece"; }, 10000)) << placeName().toStdString();
}

// The depot search's trader box, picked under "All": "Rashid", one of the traders the box always offers, buys none of
// the held types, so the list empties; "All Traders" lists every held type again.
TEST_F(ObjectsWorldTest, TheDepotSearchsTraderBoxLeavesOnlyTheTypesThatTraderBuys)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndOpenDepotSearch(widget, column));
    ASSERT_NO_FATAL_FAILURE(pickAllInTheDepotSearch(widget));
    const std::set<int> held { 2854, 2921, 3031, 3508 };
    const auto holdsAll = [&] {
        const std::set<int> shown = listedTypes(widget);
        return std::includes(shown.begin(), shown.end(), held.begin(), held.end());
    };
    const auto shownTypes = [&] {
        QStringList shown;
        for (const int type : listedTypes(widget))
            shown << QString::number(type);
        return shown.join(' ').toStdString();
    };
    ASSERT_TRUE(waitUntil(holdsAll, 5000)) << shownTypes();

    QQuickItem* traders = findShownItem(widget, QStringLiteral("depotSearchTrader"));
    ASSERT_NE(traders, nullptr);
    ASSERT_TRUE(sceneArea(column).contains(sceneArea(traders))) << "the trader box lies in the column's view";
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(traders, QStringLiteral("Rashid")));
    EXPECT_TRUE(waitUntil([&] { return listedTypes(widget).empty(); }, 5000)) << shownTypes();
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(traders, QStringLiteral("All Traders")));
    EXPECT_TRUE(waitUntil(holdsAll, 5000)) << shownTypes();
}

// A right click on a listed type, on its picture or on its name, opens the type's menu and leaves the list: the type
// is not searched. The torch's menu offers its cyclopedia page and the loot list, and once added it offers its
// removal.
TEST_F(ObjectsWorldTest, ARightClickOnAListedTypeOfTheDepotSearchOpensItsMenuWithoutSearchingIt)
{
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndOpenDepotSearch(widget, column));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("marketNameFilter"))));
    typeText(QStringLiteral("torch"));
    QQuickItem* torch = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForListedType(widget, 2921, torch));
    const QRectF columnArea = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
    const QString cyclopedia = qtTrId("context_open_in_cyclopedia");
    const QString addToLootList = qtTrId("context_add_to_loot_blackwhitelist");
    const QString removeFromLootList = qtTrId("context_remove_from_loot_blackwhitelist");
    const struct {
        const char* part;
        int child;
        QStringList offered;
        QString chosen;
    } clicks[] = {
        { "picture", 0, { addToLootList, cyclopedia }, addToLootList },
        { "name", 1, { cyclopedia, removeFromLootList }, QString() },
    };
    for (const auto& click : clicks) {
        QQuickItem* part = torch->childItems().at(click.child);
        QPointF centre;
        ASSERT_TRUE(waitUntil(
            [&] {
                centre = part->mapToScene(QPointF(part->width() / 2, part->height() / 2));
                return columnArea.contains(centre);
            },
            5000))
            << "the torch's " << click.part << " is in view";
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
        const std::map<QString, QQuickItem*> lines = drawnContextMenuLines(cyclopedia);
        QStringList shown;
        for (const auto& line : lines)
            shown << line.first;
        EXPECT_EQ(shown.join(" | ").toStdString(), click.offered.join(" | ").toStdString()) << click.part;
        if (click.chosen.isEmpty())
            QTest::keyClick(window, Qt::Key_Escape);
        else if (lines.count(click.chosen) == 1)
            ASSERT_NO_FATAL_FAILURE(clickItem(lines.at(click.chosen)));
        EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "contextMenu") == nullptr; }, 5000))
            << click.part;
    }
    QTest::qWait(300);
    EXPECT_FALSE(worldLog.contains("depot search type")) << worldLogText();
    EXPECT_NE(findShownItem(widget, QStringLiteral("marketItemList")), nullptr) << "the list of types stays";
}

// In a 1280x720 window: the depot locker's search button names what it does, and its tooltip goes with the click
// while the pointer rests there. The depot search opens below the locker's window: its categories are a box whose
// list takes the click where it lies over the panels above the widget (the player does not walk off), and the types
// held show right below the name and the category, in view with the widget's top; "Gold" lists the coins. The wheel
// over the box scrolls the column, which shows the filters whole below the types.
TEST_F(ObjectsWorldTest, TheDepotSearchShowsItsTypesBelowItsNameInASmallWindowAndTheWheelOverItScrollsTheColumn)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorldAtSize(QSize(1280, 720)));
    const auto sceneArea
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };

    QQuickItem* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheDepotLockersWindow(search));
    // Once the column has placed the locker's window.
    QTest::qWait(300);
    EXPECT_EQ(hoverForToolTip(search), qtTrId("container_depot_search_tooltip"));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneArea(search).center().toPoint());
    QQuickItem* widget = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (widget = findShownItem(window->contentItem(), "depotSearchWidget")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return shownToolTipText().isEmpty(); }, 2000)) << shownToolTipText().toStdString();
    QQuickItem* column = widget;
    while (column && column->objectName() != QStringLiteral("sidebarLowerView"))
        column = column->parentItem();
    ASSERT_NE(column, nullptr);
    const auto spans = [&](QQuickItem* item) {
        const QRectF area = sceneArea(item);
        return std::to_string(area.top()) + " to " + std::to_string(area.bottom());
    };
    // The search holds the keys for the player to type a name: the column shows it at once, its caption bar and its
    // name field in view, while the pointer still rests on the locker's button.
    QQuickItem* nameField = findShownItem(widget, QStringLiteral("marketNameFilter"));
    QQuickItem* searchCaption = findShownItem(widget, QStringLiteral("sidebarWidgetHeader"));
    ASSERT_TRUE(nameField && searchCaption);
    // Once the column has laid it out below the battle list and the locker's window.
    const auto searchInView = [&] {
        return widget->y() > 0 && sceneArea(column).contains(sceneArea(searchCaption))
            && sceneArea(column).contains(sceneArea(nameField));
    };
    EXPECT_TRUE(waitUntil(searchInView, 3000)) << "the caption lies " << spans(searchCaption) << ", the name field "
                                               << spans(nameField) << ", the view " << spans(column);
    // Longer than a tooltip waits to show: it stays away while the pointer rests.
    QTest::qWait(800);
    EXPECT_EQ(shownToolTipText().toStdString(), "");
    EXPECT_TRUE(searchInView()) << "the search stays in view";

    QTest::mouseMove(window, mapArea.center().toPoint());
    // Where the column shows the new widget's caption, the wheel over it brings the widget's top up to the column's.
    QQuickItem* categories = findShownItem(widget, QStringLiteral("marketCategoryBox"));
    ASSERT_NE(categories, nullptr);
    QQuickItem* caption = findShownItem(widget, QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(caption, nullptr);
    const auto canScroll = [&] {
        return column->property("contentY").toReal() < column->property("contentHeight").toReal() - column->height();
    };
    for (int notch = 0; notch < 20 && sceneArea(caption).top() > sceneArea(column).top() && canScroll(); ++notch) {
        ASSERT_TRUE(sceneArea(column).contains(sceneArea(caption).center()))
            << "the caption lies " << spans(caption) << ", the column's view " << spans(column);
        turnWheelAt(sceneArea(caption).center(), 1);
        QTest::qWait(50);
    }
    ASSERT_TRUE(sceneArea(column).contains(sceneArea(categories)))
        << "the category box lies " << spans(categories) << ", the column's view " << spans(column);

    QQuickItem* all = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDepotSearchCategories(widget, qtTrId("market_category_all"), all));
    EXPECT_FALSE(sceneArea(widget).intersects(sceneArea(all))) << "the list opens over the panels above the widget";
    ASSERT_NO_FATAL_FAILURE(clickItem(all));
    EXPECT_TRUE(waitUntil(
        [&] { return categories->property("displayText").toString() == qtTrId("market_category_all"); }, 5000))
        << categories->property("displayText").toString().toStdString();
    QQuickItem* coins = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForListedType(widget, 3031, coins));
    EXPECT_TRUE(waitUntil([&] { return sceneArea(column).contains(sceneArea(coins)); }, 5000))
        << "the coins lie at " << sceneArea(coins).y() << ", the column's view ends at " << sceneArea(column).bottom();
    QTest::qWait(300);
    EXPECT_TRUE(worldLog.filter(QRegularExpression(QStringLiteral("^move "))).isEmpty())
        << "the click on the list reached nothing below it: " << worldLogText();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("depot-search-small-window.png"));

    // "Gold" lists the three coins, as the category's name says.
    QQuickItem* gold = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDepotSearchCategories(widget, qtTrId("market_category_gold"), gold));
    ASSERT_NO_FATAL_FAILURE(clickItem(gold));
    EXPECT_TRUE(waitUntil(
        [&] {
            return listedTypes(widget) == std::set<int> { 3031, 3035, 3043 };
        },
        5000))
        << [&] {
               QStringList shown;
               for (const int type : listedTypes(widget))
                   shown << QString::number(type);
               return shown.join(' ').toStdString();
           }();

    // The wheel over the category box scrolls the column; at the column's end the widget's filters show whole.
    const qreal top = column->property("contentY").toReal();
    ASSERT_GT(column->property("contentHeight").toReal() - column->height(), top) << "the column has more to show";
    turnWheelAt(sceneArea(categories).center(), 1);
    EXPECT_TRUE(waitUntil([&] { return column->property("contentY").toReal() > top; }, 2000))
        << "the column stays at " << top;
    // Beside the view, in the column.
    QQuickItem* scrollBar
        = dialogtest::findItems(column->parentItem(), QStringLiteral("sidebarLowerScrollBar")).value(0);
    ASSERT_NE(scrollBar, nullptr);
    // A click at the lower end of the column's scroll bar scrolls it to its end.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        scrollBar->mapToScene(QPointF(scrollBar->width() / 2, scrollBar->height() - 1)).toPoint());
    ASSERT_TRUE(waitUntil(
        [&] {
            return column->property("contentY").toReal()
                >= column->property("contentHeight").toReal() - column->height() - 1;
        },
        5000));
    for (const char* filter : { "marketShowLockerOnly", "marketClassification", "marketTier", "depotSearchTrader" }) {
        QQuickItem* item = findShownItem(widget, QString::fromLatin1(filter));
        ASSERT_NE(item, nullptr) << filter;
        EXPECT_TRUE(sceneArea(column).contains(sceneArea(item))) << filter;
    }
}

} // namespace
} // namespace quarn::client::tests
