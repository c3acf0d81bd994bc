// The map: creatures walking, clicks and keys that look, walk and fight, the minimap.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

namespace quarn::client::tests {
namespace {

class MapWorldTest : public ClientWorldTest {
protected:
    // Measures the drawn map again, after the window or the map's scale changed.
    void measureMap()
    {
        QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmap"));
        ASSERT_NE(map, nullptr);
        mapArea = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
        fieldSize = mapArea.width() / 15;
    }
};

// The images shown inside `item` that show a picture: an image without a source draws nothing.
QStringList shownImageSources(QQuickItem* item)
{
    QStringList sources;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickImage") && !child->property("source").toUrl().isEmpty())
            sources << child->property("source").toUrl().toString();
        sources << shownImageSources(child);
    }
    return sources;
}

TEST_F(MapWorldTest, AMonsterWalksAcrossTheView)
{
    // The world's own monsters roam beyond the view of the second character: this one roams in the room beside the
    // player.
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "ember hound" }, { "kind", "monster" }, { "outfit", 35 },
        { "start", worldPosition(1000, 1001, 7) }, { "roam", 2 } });
    description.insert("creatures", creatures);
    QJsonObject timing = description.value("timing").toObject();
    timing.insert("creatureStepMs", 400);
    description.insert("timing", timing);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The monster's own colours (no outfit colours of its own): where they are in two pictures tells where it is.
    std::set<QRgb> hound = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> moving
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_MOVING);
    hound.insert(moving.begin(), moving.end());
    ASSERT_FALSE(hound.empty());
    const QRect view = mapArea.toRect();
    const int minimumPixels = static_cast<int>(fieldSize * fieldSize / 8);
    std::optional<QPointF> first;
    ASSERT_TRUE(waitUntil(
        [&] {
            first = centreOfColours(window->grabWindow(), view, hound, minimumPixels);
            return first.has_value();
        },
        10000))
        << "the monster never showed";
    // The first picture shows it in the room beside the player, at most two fields from its start.
    const QPointF start = mapArea.center() + QPointF(-2 * fieldSize, 2 * fieldSize);
    EXPECT_LE(std::abs(first->x() - start.x()), 2.6 * fieldSize);
    EXPECT_LE(std::abs(first->y() - start.y()), 2.6 * fieldSize);
    std::optional<QPointF> later;
    ASSERT_TRUE(waitUntil(
        [&] {
            later = centreOfColours(window->grabWindow(), view, hound, minimumPixels);
            return later.has_value() && QLineF(*first, *later).length() > fieldSize / 2;
        },
        15000))
        << "the monster stayed at " << first->x() << "," << first->y() << "\n"
        << worldLogText();
}

// A monster roams across the lowest row of the view. When it steps out of the view, it stands on its new field below
// the view at once, yet it is drawn in the lowest row for the whole step: a right click on its picture there, inside the
// square it is picked by, offers its menu, and its Attack reaches the world.
TEST_F(MapWorldTest, AMonsterSteppingOutOfTheViewIsAimedAtWhereItIsDrawn)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    // The player stands at (1002, 999): the view's lowest row is 1004.
    creatures.append(QJsonObject { { "name", "fen stoat" }, { "kind", "monster" }, { "outfit", 35 },
        { "start", worldPosition(1008, 1004, 7) }, { "roam", 1 } });
    description.insert("creatures", creatures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const uint32_t stoatId = creatureNamed(QStringLiteral("fen stoat"));
    ASSERT_NE(stoatId, 0u);
    const auto stoat = client->getCurrentGameSession()->getCreatureStorage()->getCreature(stoatId);
    ASSERT_NE(stoat, nullptr);
    std::set<QRgb> looks = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> moving
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_MOVING);
    looks.insert(moving.begin(), moving.end());
    constexpr int lowestViewRow = 1004;
    // The player stands at the view's centre: the map pixels of a point, on the window.
    const worldmap::TWorldMapCoordinate centre(1002, 999, 7);
    const double scale = fieldSize / 32;
    const auto onWindow = [&](int32_t x, int32_t y) {
        return mapArea.center() + QPointF((x - centre.x * 32 - 16) * scale, (y - centre.y * 32 - 16) * scale);
    };
    const QString attack = qtTrId("context_attack");
    int attempts = 0;
    bool offered = false;
    QElapsedTimer trying;
    trying.start();
    while (!offered && attempts < 3 && trying.elapsed() < 90000) {
        // Just after it stepped out: its field lies below the view, the square it is picked by still partly in it.
        const bool steppingOut = waitUntil(
            [&] {
                return stoat->getPosition().y == lowestViewRow + 1 && stoat->isMoving()
                    && stoat->getDisplacedSubfieldPosition().y <= (lowestViewRow + 1) * 32 - 24;
            },
            20000);
        if (!steppingOut)
            continue;
        const worldmap::TWorldMapSubfieldCoordinate square = stoat->getDisplacedSubfieldPosition();
        const QRect inView = QRectF(onWindow(square.x, square.y), QSizeF(fieldSize, fieldSize)).toRect()
            & mapArea.toRect().adjusted(0, 0, -1, -1);
        // Where its picture is drawn inside that square.
        const std::optional<QPointF> drawn
            = centreOfColours(window->grabWindow(), inView, looks, static_cast<int>(fieldSize * fieldSize / 32));
        if (!drawn)
            continue;
        ++attempts;
        clickAt(drawn->toPoint(), Qt::RightButton);
        const std::map<QString, QQuickItem*> lines = drawnContextMenuLines(qtTrId("context_look"));
        offered = lines.count(attack) == 1;
        if (offered)
            ASSERT_NO_FATAL_FAILURE(clickItem(lines.at(attack)));
        else
            QTest::keyClick(window, Qt::Key_Escape);
    }
    ASSERT_GT(attempts, 0) << "the stoat never stepped out of the view\n" << worldLogText();
    EXPECT_TRUE(offered) << attempts << " right clicks on the stepping stoat offered no Attack";
    const QString stoatHex = QStringLiteral("0x%1").arg(stoatId, 8, 16, QChar('0'));
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::any_of(worldLog.begin(), worldLog.end(), [&](const QString& line) {
                return line.startsWith("attack fen stoat") || line == "attack refused: " + stoatHex;
            });
        },
        10000))
        << worldLogText();
}

// Another player comes into view with a direction, a skull, a party shield and a vocation the protocol does not
// declare, and in the same packet the world's text. Then the player is teleported, and the full map around his new
// field, in a packet of its own, holds the other player as a known creature: the map is drawn around the new field
// with its objects, the other player stands at his field facing the way a new creature faces (north) and is listed
// in the battle list, with neither a skull nor a shield drawn, and the text after him shows.
TEST_F(MapWorldTest, APlayerWithUndeclaredDirectionSkullPartyAndVocationShowsWithNoneOfThemAndCostsNoLaterMap)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    const QString name = QStringLiteral("Hale Brackenridge");
    const QString arrival = QStringLiteral("Hale Brackenridge steps out of the mist.");
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    // Two fields west and two south of the player's start, in the room beside him; then the player stands two fields
    // south of him.
    events.append(QJsonObject { { "do", "appear" }, { "after", 3000 },
        { "creature",
            QJsonObject { { "name", name }, { "kind", "player" }, { "outfit", 21 },
                { "start", worldPosition(1000, 1001, 7) }, { "direction", 9 }, { "skull", 200 }, { "party", 99 },
                { "vocation", 7 } } },
        { "mode", 19 }, { "text", arrival } });
    events.append(QJsonObject { { "do", "teleport" }, { "after", 4500 }, { "to", worldPosition(1000, 1003, 7) } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const uint32_t id = creatureNamed(name);
    ASSERT_NE(id, 0u) << worldLogText();
    EXPECT_TRUE(worldLog.contains(name + " appears at (1000,1001,7)")) << worldLogText();
    // The world's text came right after him: it shows over the map.
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto texts = client->getCurrentGameSession()->getTextStorage();
            return texts->isGameMessageVisible() && texts->getGameMessageText() == arrival;
        },
        5000));

    // The full map after the teleport is drawn around the new field: the column seven fields west of it, which the
    // map held no field of before, shows its ground.
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == worldmap::TWorldMapCoordinate(1000, 1003, 7); },
        10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("teleport to (1000,1003,7)")) << worldLogText();
    const std::set<QRgb> ground
        = colours(appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);
    ASSERT_FALSE(ground.empty());
    EXPECT_TRUE(waitUntil([&] { return pixelsIn(window->grabWindow(), fieldArea(-7, 0), ground) > 20; }, 5000))
        << "the ground of the column that came into view";

    // The rat's look has one picture per direction, each in a colour of its own.
    const auto& idle = client->getAppearancesManager()
                           ->getAppearanceType(appearances::EAppearanceKind::OUTFIT, 21)
                           .getFrameGroupSpriteInfo(appearances::EFrameGroup::OUTFIT_IDLE);
    std::array<std::set<QRgb>, 4> facing;
    for (uint32_t direction = 0; direction < 4; ++direction)
        for (const auto& sprite : idle.getPatternSprites({ direction, 0, 0 }))
            facing[direction].insert(
                syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
    std::set<QRgb> anyDirection;
    for (const std::set<QRgb>& colours : facing)
        anyDirection.insert(colours.begin(), colours.end());
    const QPointF fieldCentre = mapArea.center() + QPointF(0, -2 * fieldSize);
    const QRect field
        = QRectF(fieldCentre - QPointF(fieldSize / 2, fieldSize / 2), QSizeF(fieldSize, fieldSize)).toRect();
    std::array<int, 4> pixels {};
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage picture = window->grabWindow();
            for (size_t direction = 0; direction < 4; ++direction)
                pixels[direction] = pixelsIn(picture, field, facing[direction]);
            return pixels[0] > fieldSize * fieldSize / 8;
        },
        10000))
        << "pixels facing north, east, south, west: " << pixels[0] << ", " << pixels[1] << ", " << pixels[2] << ", "
        << pixels[3];
    EXPECT_LT(pixels[1] + pixels[2] + pixels[3], pixels[0] / 8);

    // Over him on the map: his name, no skull, no shield.
    QQuickItem* overlay = gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmapCreatureHUDOverlay"));
    ASSERT_NE(overlay, nullptr);
    QQuickItem* hud = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item : overlay->childItems()) {
                const QObject* info = item->property("creatureHUDInfo").value<QObject*>();
                if (item->isVisible() && info && info->property("name").toString() == name)
                    hud = item;
            }
            return hud != nullptr;
        },
        5000));
    std::map<QString, QQuickItem*> hudTexts;
    collectShownTexts(hud, hudTexts);
    EXPECT_EQ(hudTexts.count(name), 1u);
    EXPECT_TRUE(hud->property("creatureHUDInfo")
                    .value<QObject*>()
                    ->property("horizontalCreatureIcons")
                    .toStringList()
                    .isEmpty());
    EXPECT_TRUE(shownImageSources(hud).isEmpty()) << shownImageSources(hud).join(", ").toStdString();

    // In the battle list: his row with his name and look, no skull, no shield.
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* list = lists.primaryBattleList()->widgetQuickItem();
    const auto sceneRect
        = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem* rows = list->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
    ASSERT_NE(rows, nullptr);
    QQuickItem* row = nullptr;
    // He came last and is listed last, below the rows the fresh list has room for: the player scrolls down to him
    // with clicks at the foot of the list's scroll bar.
    ASSERT_TRUE(waitUntil(
        [&] {
            row = findShownItemWith(list, QStringLiteral("battleListRow"), "creatureID", static_cast<int>(id));
            if (row && sceneRect(rows).contains(sceneRect(row)))
                return true;
            if (QQuickItem* bar = findShownItem(list, QStringLiteral("battleListScrollBar"))) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                    bar->mapToScene(QPointF(bar->width() / 2, bar->height() * 0.85)).toPoint());
                QTest::qWait(200);
            }
            return false;
        },
        10000))
        << battleListNames(*lists.primaryBattleList()).join(", ").toStdString();
    std::map<QString, QQuickItem*> rowTexts;
    collectShownTexts(row, rowTexts);
    EXPECT_EQ(rowTexts.count(name), 1u);
    EXPECT_TRUE(shownImageSources(row).isEmpty()) << shownImageSources(row).join(", ").toStdString();
    const QRect rowArea = sceneRect(row).toAlignedRect();
    EXPECT_TRUE(waitUntil([&] { return pixelsIn(window->grabWindow(), rowArea, anyDirection) > 20; }, 5000))
        << "his look in the row";

    // The world's text, which came right after him, shows in the Server Log too.
    ASSERT_NO_FATAL_FAILURE(openServerLog());
    QQuickItem* line = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (line = shownChatLineWith(arrival)) != nullptr; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), line) > 50; }, 5000))
        << "the text is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("undeclared-marks.png")));
}

// The world's creatures carry no mark, so the map has no frame to draw around their fields; a mark colour of 0 would
// frame each of them in black.
TEST_F(MapWorldTest, TheWorldsUnmarkedCreaturesStandWithoutAFrame)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    std::shared_ptr<creatures::TCreature> bertram;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& [id, creature] : client->getCurrentGameSession()->getCreatureStorage()->getCreatures())
                if (creature->getName() == "Bertram Quillsby")
                    bertram = creature;
            return bertram != nullptr;
        },
        10000));
    EXPECT_EQ(bertram->getPermanentMarkColour().alpha(), 0);
    EXPECT_TRUE(bertram->getWorldMapFrameColours().empty());
    EXPECT_TRUE(bertram->getFrameColours().empty());
}

// The world's scripted fight reaches the hunting figures: with automatic loot tracking on, the first kill asks the
// world for its market prices once, and after the logout the character's impact section holds the largest hit.
TEST_F(MapWorldTest, TheScriptedFightAsksForMarketPricesOnceAndTheLargestHitIsStored)
{
    QJsonObject description = builtInWorldForWindow();
    int largestHit = 0;
    int lastHitAfter = 0;
    QJsonArray events = description.value("events").toArray();
    for (int i = 0; i < events.size(); ++i) {
        QJsonObject event = events[i].toObject();
        if (event.value("do").toString() == "impact" && event.value("kind").toString() == "damageDealt") {
            largestHit = std::max(largestHit, event.value("value").toInt());
            lastHitAfter = std::max(lastHitAfter, event.value("after").toInt());
        }
        // The world kills once a minute; here a second kill comes soon after the first.
        if (event.value("do").toString() == "kill") {
            event["every"] = 8000;
            events[i] = event;
        }
    }
    description["events"] = events;
    ASSERT_GT(largestHit, 0) << "the world scripts hits";
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto tracking = std::dynamic_pointer_cast<cyclopedia::TItemTrackingStorage>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getItemTrackingStorage());
    ASSERT_NE(tracking, nullptr);
    tracking->setAutoTrackThreshold(1);

    // The fight runs until every hit has come and a kill has asked for the prices.
    ASSERT_TRUE(waitUntil(
        [&] {
            return worldLog.contains(QStringLiteral("impact %1 of kind 1").arg(largestHit))
                && worldLog.contains(QStringLiteral("market statistics"));
        },
        lastHitAfter + 15000))
        << worldLogText();
    const auto prices = client->getItemPriceStorage();
    EXPECT_TRUE(waitUntil([&] { return prices->hasMarketPrices(); }, 5000));
    // A later kill finds the prices and asks no more.
    const int kills = worldLog.filter(QStringLiteral("kill ")).size();
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("kill ")).size() > kills; }, 15000))
        << worldLogText();

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.count(QStringLiteral("market statistics")), 1) << worldLogText();
    QDirIterator files(QDir(bench.installation.basePath()).filePath("characterdata"), { "impactanalyser.json" },
        QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "the character's impact section was written";
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object().value("maxDamageImpact").toInt(), largestHit);
}

TEST_F(MapWorldTest, ClicksOnTheMapLookAtTheClickedFieldAtEverySizeAndScaleAndAPlainClickWalksThere)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* pane = client->controller<gamewindow::TGameWindowController>()->mapWindowPane();
    ASSERT_NE(pane, nullptr);

    // Window sizes, map heights and antialiasing modes (the retro mode draws at a whole multiple and scales down).
    struct TViewCase {
        QSize window;
        int mapHeight;
        int antialiasing;
    };
    const std::vector<TViewCase> views { { { 1280, 800 }, 352, 2 }, { { 1600, 1000 }, 704, 0 },
        { { 1000, 700 }, 300, 1 }, { { 1400, 900 }, 500, 2 } };
    // Grass, the pile of things, a wall and grass far off on the other side: offsets from the player's field and
    // the field each one is.
    struct TFieldCase {
        int dx;
        int dy;
        const char* field;
    };
    const std::vector<TFieldCase> fields { { -3, 0, "(999,999,7)" }, { 0, 2, "(1002,1001,7)" },
        { -2, -2, "(1000,997,7)" }, { -5, 3, "(997,1002,7)" }, { 3, 3, "(1005,1002,7)" } };
    std::set<double> scales;
    for (const TViewCase& view : views) {
        window->resize(view.window);
        bench.placeholder->setSize(view.window);
        bench.clientOptions->setIntOption(config::EClientOption::AntialiasingMode, view.antialiasing);
        bench.clientOptions->setIntOption(config::EClientOption::MapWindowHeight, view.mapHeight);
        QTest::qWait(300);
        ASSERT_NO_FATAL_FAILURE(measureMap());
        const double scale = pane->property("mapWindowScaleFactor").toDouble();
        scales.insert(scale);
        EXPECT_NEAR(mapArea.height(), 352 * scale, 1.0);
        for (const TFieldCase& field : fields) {
            const QString look = QStringLiteral("look at %1").arg(QLatin1String(field.field));
            const auto looked = [&] {
                return std::count_if(
                    worldLog.begin(), worldLog.end(), [&](const QString& line) { return line.startsWith(look); });
            };
            const auto before = looked();
            QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, fieldArea(field.dx, field.dy).center());
            EXPECT_TRUE(waitUntil([&] { return looked() == before + 1; }, 5000))
                << "shift+click at " << field.dx << "," << field.dy << " with the map at " << scale << " in "
                << view.window.width() << "x" << view.window.height() << "\n"
                << worldLogText();
        }
    }
    EXPECT_GE(scales.size(), 3u) << "the map was drawn at several scales";

    // Shift and a click on the player's own field looks at the player standing there: the look names the creature by
    // its stack position, and the world's answer shows.
    const QString lookAtPlayer = QStringLiteral("look at (1002,999,7): 99");
    const int playerLooks = worldLog.count(lookAtPlayer);
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, fieldArea(0, 0).center());
    ASSERT_TRUE(waitUntil([&] { return worldLog.count(lookAtPlayer) > playerLooks; }, 5000)) << worldLogText();
    const QString seen = QStringLiteral("You see yourself. You are a sorcerer.");
    EXPECT_TRUE(waitUntil(
        [&] {
            std::map<QString, QQuickItem*> texts;
            collectShownTexts(window->contentItem(), texts);
            return texts.count(seen) == 1;
        },
        5000))
        << worldLogText();

    // A plain left click on free grass walks there with the default mouse settings.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-3, 0).center());
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::any_of(
                worldLog.begin(), worldLog.end(), [](const QString& line) { return line.startsWith("path "); });
        },
        5000))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return viewport->getCenterField() == worldmap::TWorldMapCoordinate(999, 999, 7); }, 10000));
}

// The splitter under the action bars gives the map the room the player drags it and keeps that as the map's height;
// the map grows no taller than the largest map at 15:11 that the pane's width holds, so a drag further down leaves
// no band above and below the map, and the chat keeps the rest of the window.
TEST_F(MapWorldTest, TheSplitterGivesTheMapNoMoreRoomThanItsWidthFillsAndTheChatTheRest)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // A window narrower than it is high: its map's width ends its growth before the window's height does.
    const QSize size(1000, 1000);
    window->resize(size);
    bench.placeholder->setSize(size);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* pane = client->controller<gamewindow::TGameWindowController>()->mapWindowPane();
    QQuickItem* splitter = gameWindow->findChild<QQuickItem*>(QStringLiteral("mapChatSplitHandle"));
    QQuickItem* chat = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatPane"));
    QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    ASSERT_TRUE(pane && splitter && chat && map);
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto dragSplitterBy = [&](int dy) {
        const QPoint from = sceneRect(splitter).center().toPoint();
        movePointerTo(from);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(window, from + QPoint(0, dy * step / 10));
            QTest::qWait(20);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
        QTest::qWait(300);
    };
    const int border = pane->property("border").toInt();
    const double startHeight = sceneRect(map).height();
    EXPECT_NEAR(startHeight, 352, 1) << "the map's height a new character starts with";
    // The bar shows a grip in its middle, lighter than its ends, and says what it is for.
    const QImage shown = window->grabWindow();
    const QRectF bar = sceneRect(splitter);
    const auto lightness = [&](qreal x) { return QColor(shown.pixel(QPointF(x, bar.center().y()).toPoint())).lightness(); };
    EXPECT_GT(lightness(bar.center().x()), lightness(bar.left() + 4) + 40) << "a grip in the bar's middle";
    EXPECT_EQ(hoverForToolTip(splitter), QStringLiteral("Drag to give the map or the chat more room"));

    // A short drag: the map grows by it and keeps its 15:11, and the height is the one the options keep.
    ASSERT_NO_FATAL_FAILURE(dragSplitterBy(100));
    EXPECT_NEAR(sceneRect(map).height(), startHeight + 100, 10);
    EXPECT_NEAR(sceneRect(map).width() / sceneRect(map).height(), 480.0 / 352, 0.01);
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::abs(bench.clientOptions->getIntOption(config::EClientOption::MapWindowHeight)
                       - sceneRect(map).height())
                <= 1;
        },
        5000))
        << bench.clientOptions->getIntOption(config::EClientOption::MapWindowHeight);

    // Down to the window's bottom: the map fills the pane's width and the pane ends with the map.
    ASSERT_NO_FATAL_FAILURE(dragSplitterBy(size.height() - 20 - static_cast<int>(sceneRect(splitter).center().y())));
    QTest::qWait(300);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("map-splitter-dragged-down.png"));
    const QRectF shownPane = sceneRect(pane);
    const QRectF shownMap = sceneRect(map);
    EXPECT_NEAR(shownMap.width(), shownPane.width() - border, 3) << "the map as wide as its pane";
    EXPECT_LE(shownPane.height() - shownMap.height(), border + 2)
        << "the pane " << shownPane.height() << " high around a map " << shownMap.height() << " high";
    EXPECT_GT(sceneRect(chat).height(), chat->property("minimumHeight").toReal() + 100)
        << "the chat keeps the height the map cannot use";
}

TEST_F(MapWorldTest, ArrowKeysWalkThePlayerAndABlockedFieldSnapsHimBack)
{
    // A stone the server keeps walkers off, which the client's appearances let them onto: only the server's snap
    // back stops the player there.
    QJsonObject description = builtInWorldForWindow();
    QJsonArray fields = description.value("fields").toArray();
    fields.append(QJsonObject {
        { "at", worldPosition(1004, 999, 7) }, { "things", QJsonArray { QJsonObject { { "id", 103 } } } } });
    description.insert("fields", fields);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // A held arrow key walks on after the keyboard delay. On a loaded machine the test's release can come that late
    // after its press, so the delay is set far beyond it: each click is then exactly one step.
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NE(viewport, nullptr);
    const auto centreIs = [&](int x, int y) {
        const auto centre = viewport->getCenterField();
        return centre.x == x && centre.y == y && centre.z == 7;
    };
    ASSERT_TRUE(waitUntil([&] { return centreIs(1002, 999); }, 10000));
    const std::set<QRgb> grass
        = colours(appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);

    // Each arrow key is one step the server is asked for and answers; the second and third run into the stone, and
    // the player, refused twice, still walks where the next key leads.
    struct TStepCase {
        Qt::Key key;
        const char* asked;
        const char* logged;
        int xAfter;
        int yAfter;
    };
    const char* const refused = "snap back at (1003,999,7), (1004,999,7) is blocked";
    const std::vector<TStepCase> steps { { Qt::Key_Right, "step east", "move (1002,999,7) -> (1003,999,7)", 1003, 999 },
        { Qt::Key_Right, "step east", refused, 1003, 999 }, { Qt::Key_Right, "step east", refused, 1003, 999 },
        { Qt::Key_Up, "step north", "move (1003,999,7) -> (1003,998,7)", 1003, 998 } };
    for (const TStepCase& step : steps) {
        const int stepsAsked = worldLog.count(step.asked);
        const int answers = worldLog.count(step.logged);
        QTest::keyClick(window, step.key);
        ASSERT_TRUE(waitUntil([&] { return worldLog.count(step.logged) > answers; }, 10000)) << step.logged << "\n"
                                                                                               << worldLogText();
        EXPECT_EQ(worldLog.count(step.asked), stepsAsked + 1) << step.logged;
        // The view follows the player to his field, where his outfit covers the grass.
        const QRect centreField = fieldArea(0, 0);
        EXPECT_TRUE(waitUntil(
            [&] {
                return centreIs(step.xAfter, step.yAfter)
                    && pixelsIn(window->grabWindow(), centreField, grass)
                    < centreField.width() * centreField.height() / 4;
            },
            5000))
            << step.logged;
        QTest::qWait(300);
    }
    EXPECT_FALSE(worldLog.contains("move (1003,999,7) -> (1004,999,7)")) << worldLogText();
    EXPECT_TRUE(centreIs(1003, 998));

    // Escape in the world and the Stop button stop the player: each time the world hears the cancel.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("cancel") == 1; }, 5000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gameWindow, QStringLiteral("inventoryStopButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("cancel") == 2; }, 5000)) << worldLogText();
    EXPECT_TRUE(worldLog.filter("unhandled client message").isEmpty()) << worldLogText();
}

// The striker beside the start is used on something: a plain click on it starts the target selection, and a click
// on the lit torch two fields east of it sends the use of the one on the other.
TEST_F(MapWorldTest, AClickedStrikerPicksItsTargetAndIsUsedOnIt)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto targets = client->controller<gamewindow::TGameWindowController>()->getTargetSelectionController();
    ASSERT_NE(targets, nullptr);
    ASSERT_FALSE(targets->isSelecting());

    // The striker lies at (1001, 1000, 7), one field left of and below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-1, 1).center());
    ASSERT_TRUE(waitUntil([&] { return targets->isSelecting(); }, 5000)) << worldLogText();
    // The lit torch at (1004, 1000, 7).
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 1).center());
    const QString used = QStringLiteral("use 3462 at (1001,1000,7) with 2920 at (1004,1000,7)");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(used); }, 5000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !targets->isSelecting(); }, 5000));
    EXPECT_EQ(worldLog.filter(QStringLiteral("use 3462")).size(), 1) << worldLogText();
}

// Ctrl+B opens the primary battle list with the creatures around the player; Space attacks the first attackable
// creature in the list's order and Ctrl+Space the one before it; the list moves into a second column.
// The minimap in the world: the fields the player has seen are explored in the tile the sprite resolver is handed,
// and the marker the world places through its cyclopedia map data is kept with the player's markers.
TEST_F(MapWorldTest, TheExploredFieldsReachTheMinimapAndTheWorldsMarkerIsKept)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(window, Qt::Key_Down);
        QTest::qWait(400);
    }
    const auto markers = client->getMinimapMarkerStorage();
    ASSERT_TRUE(waitUntil([&] { return markers->getMarker({ 1002, 1004, 7 }) != nullptr; }, 10000)) << worldLogText();
    const auto marker = markers->getMarker({ 1002, 1004, 7 });
    EXPECT_EQ(marker->icon, 6);
    EXPECT_EQ(marker->description, QStringLiteral("Lamplighters' hall"));
    EXPECT_TRUE(marker->lastModified.isValid());

    const auto player = client->getCurrentGameSession()->getPlayerCreature().lock();
    ASSERT_NE(player, nullptr);
    const worldmap::TWorldMapCoordinate position = player->getPosition();
    std::shared_ptr<minimap::TMinimapTile> tile;
    int explored = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = client->getMinimapTileManager()->getTile(minimap::TMinimapTile::tileIdOf(position));
            explored = 0;
            for (int dy = -5; tile && dy <= 5; ++dy)
                for (int dx = -7; dx <= 7; ++dx)
                    if (tile->getColor({ position.x + dx, position.y + dy, position.z }) != QColor(0, 0, 0))
                        ++explored;
            return explored > 50;
        },
        10000))
        << explored << " explored fields around the player";

    // The sidebar's minimap panel stands in the first column and shows the world's marker beside the player.
    auto* minimap = dynamic_cast<gamewindow::TMinimapController*>(
        client->controller<gamewindow::TSidebarPanelsManager>()->panel(0));
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(minimap->panelQuickItem(), nullptr);
    EXPECT_TRUE(minimap->panelQuickItem()->isVisible());
    EXPECT_EQ(minimap->panelQuickItem()->parentItem(),
        client->controller<gamewindow::TSidebarManager>()->sidebars().at(0)->upperPane());
    ASSERT_NE(minimap->markerOverlay(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return minimap->markerOverlay()->shownMarker({ 1002, 1004, 7 }) != nullptr; }, 5000));
}

} // namespace
} // namespace quarn::client::tests
