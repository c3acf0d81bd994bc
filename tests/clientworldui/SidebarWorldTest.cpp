// The sidebars: the button bar, the battle list, the layout and the widgets with the world's figures.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <functional>
#include <tuple>

namespace quarn::client::tests {
namespace {

class SidebarWorldTest : public ClientWorldTest {
protected:
    // Greets Orla beside the start and asks her to trade in the chat line, as a player does: `trade` is the trade
    // widget that opens in the column, `ok` its OK button.
    void openTheNpcsTrade(QQuickItem*& trade, QQuickItem*& ok)
    {
        ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
        ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"))));
        typeText(QStringLiteral("trade"));
        QTest::keyClick(window, Qt::Key_Return);
        ok = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (ok = findShownItem(window->contentItem(), "npcTradeOkButton")); }, 10000))
            << worldLogText();
        EXPECT_TRUE(worldLog.contains("trade with Orla Fenwick")) << worldLogText();
        trade = ok;
        while (trade && !trade->property("headerHeight").isValid())
            trade = trade->parentItem();
        ASSERT_NE(trade, nullptr);
    }

    // Drags the widget by its caption bar into the column.
    void dragWidgetInto(gamewindow::TSidebarWidgetControllerBase& widget, gamewindow::TSidebarID column)
    {
        const auto sidebars = client->controller<gamewindow::TSidebarManager>();
        QQuickItem* header = widget.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
        ASSERT_NE(header, nullptr);
        const QPoint start = header->mapToScene(QPointF(20, header->height() / 2)).toPoint();
        // The column's middle: a widget dropped on a column joins it below its other widgets.
        QQuickItem* columnItem = sidebars->sidebars().at(column)->sidebarQuickItem();
        const QPoint target
            = columnItem->mapToScene(QPointF(columnItem->width() / 2, columnItem->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(window, start + (target - start) * step / 20);
            QTest::qWait(10);
        }
        ASSERT_TRUE(waitUntil([&] { return sidebars->sidebars().at(column)->acceptsWidgetDrops(); }, 5000));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
        ASSERT_TRUE(waitUntil([&] { return widget.parentSidebarId() == column; }, 5000))
            << "dragged from " << start.x() << "," << start.y() << " to " << target.x() << "," << target.y()
            << ", the widget stands in column " << int(widget.parentSidebarId());
    }
};

// The frame colours of the named creature's row, empty when the list does not show it.
QStringList battleListFrames(const gamewindow::TBattleListController& list, const QString& name)
{
    const auto& rows = list.proxy();
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.index(row, 0).data(gamewindow::TBattleListDataModel::CreatureNameRole).toString() == name)
            return rows.index(row, 0)
                .data(gamewindow::TBattleListDataModel::FrameColorsOuterToInnerRole)
                .toStringList();
    return {};
}

TEST_F(SidebarWorldTest, TheBattleListShowsTheCreaturesAroundAndTheAttackKeysFollowItsOrder)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "bramble stoat" }, { "kind", "monster" }, { "outfit", 21 },
        { "start", worldPosition(1004, 1000, 7) } });
    creatures.append(QJsonObject {
        { "name", "ashen newt" }, { "kind", "monster" }, { "outfit", 35 }, { "start", worldPosition(1000, 1001, 7) } });
    // Just below the map's shown fields, in the row the client holds for what comes into view: no row for it.
    creatures.append(QJsonObject {
        { "name", "reed wisp" }, { "kind", "monster" }, { "outfit", 21 }, { "start", worldPosition(1002, 1005, 7) } });
    description.insert("creatures", creatures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    ASSERT_NE(client->controller<gamewindow::TSidebarWidgetsManager>(), nullptr);
    gamewindow::TBattleListControllerStorage* storage
        = &client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    // A new character's layout holds the primary battle list; Ctrl+B closes it and opens it again.
    ASSERT_TRUE(waitUntil([&] { return storage->primaryBattleList() != nullptr; }, 10000));
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return storage->primaryBattleList() == nullptr; }, 5000));
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    const QStringList npcs { "Orla Fenwick", "Bertram Quillsby" };
    const QStringList around = npcs + QStringList { "Bramble Stoat", "Ashen Newt" };
    QStringList shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = storage->primaryBattleList() ? battleListNames(*storage->primaryBattleList()) : QStringList();
            return std::all_of(around.begin(), around.end(), [&](const QString& name) { return shown.contains(name); });
        },
        10000))
        << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("Reed Wisp")) << shown.join(", ").toStdString();
    gamewindow::TBattleListController& list = *storage->primaryBattleList();
    ASSERT_NE(list.widgetQuickItem(), nullptr);
    EXPECT_TRUE(list.widgetQuickItem()->isVisible());
    EXPECT_EQ(list.parentSidebarId(), 0);
    // A fresh list opens tall enough to show three rows whole below its toolbar.
    const QQuickItem* rows = list.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_GE(rows->height(), 3 * list.widgetQuickItem()->property("rowHeight").toInt());

    // The first monster in the list's order is attacked, then the next one, then the first again (the world logs
    // the names as it keeps them, the list shows them capitalised).
    QStringList monsters;
    for (const QString& name : shown)
        if (!npcs.contains(name))
            monsters << name;
    ASSERT_GE(monsters.size(), 2);
    // Space attacks while the chat is switched off, as its button does.
    ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatModeButton"))));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.join('\n').contains("attack " + monsters[0], Qt::CaseInsensitive); }, 10000))
        << worldLogText();
    const QString targetFrame = creatures::attackTargetMarkColor.name();
    EXPECT_TRUE(waitUntil([&] { return battleListFrames(list, monsters[0]).contains(targetFrame); }, 5000))
        << battleListFrames(list, monsters[0]).join(", ").toStdString();
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.join('\n').contains("attack " + monsters[1], Qt::CaseInsensitive); }, 10000))
        << worldLogText();
    const int attacksBefore = worldLog.filter("attack " + monsters[0], Qt::CaseInsensitive).size();
    QTest::keyClick(window, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.filter("attack " + monsters[0], Qt::CaseInsensitive).size() > attacksBefore; }, 10000))
        << worldLogText();

    // The list's rows show the monsters' outfits.
    QQuickItem* item = list.widgetQuickItem();
    std::set<QRgb> outfits = colours(appearances::EAppearanceKind::OUTFIT, 21, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> newt
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    outfits.insert(newt.begin(), newt.end());
    QImage picture;
    QRect listArea;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            listArea
                = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & picture.rect();
            return !picture.isNull() && pixelsIn(picture, listArea, outfits) > 0;
        },
        5000))
        << picture.width() << "x" << picture.height() << ", the list at " << listArea.x() << "," << listArea.y();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("battle-list.png")));

    // A second column opens by the right side's "+" button, and the list is dragged into it by its caption bar.
    QQuickItem* rightSide = gameWindow->findChild<QQuickItem*>(QStringLiteral("rightSidebarManager"));
    ASSERT_NE(rightSide, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(rightSide->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"))));
    ASSERT_TRUE(waitUntil(
        [&] {
            return client->controller<gamewindow::TSidebarManager>()->numberOfSidebars(
                       gamewindow::TSidebarManager::rightSide)
                == 2;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(dragWidgetInto(list, 1));
    EXPECT_EQ(list.parentSidebarId(), 1);
}

TEST_F(SidebarWorldTest, TheButtonBarTogglesTheBattleListAndTheStoredLayoutComesBackAtTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_battleList")); }, 5000));
    // A new character's layout holds the primary battle list: the button closes it and opens it again.
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 5000));
    EXPECT_EQ(lists.primaryBattleList()->parentSidebarId(), 0);
    EXPECT_TRUE(waitUntil([&] { return button->property("checked").toBool(); }, 2000)) << "pressed while open";
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    EXPECT_FALSE(button->property("checked").toBool());

    // The character's stored layout: the list alone in a second column.
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    options->setSidebarWidgetsManagerOptions(
        { { {}, { { 1, config::TSidebarOptions::primaryBattleListInstance } } }, 0 });
    const auto inSecondColumn = [&] {
        return lists.primaryBattleList() && lists.primaryBattleList()->parentSidebarId() == 1
            && client->controller<gamewindow::TSidebarManager>()->numberOfSidebars(
                   gamewindow::TSidebarManager::rightSide)
            == 2;
    };
    ASSERT_TRUE(waitUntil(inSecondColumn, 5000));

    // Logged out and in again, the character finds it there.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(lists.primaryBattleList(), nullptr);
    EXPECT_EQ(
        client->controller<gamewindow::TSidebarManager>()->numberOfSidebars(gamewindow::TSidebarManager::rightSide), 1);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil(inSecondColumn, 10000));

    // The right-hand columns as drawn: the panels on top of the first, the list in the second.
    QImage picture;
    QQuickItem* panel = findShownItem(gameWindow, "buttonBarPanel");
    ASSERT_NE(panel, nullptr);
    QQuickItem* list = lists.primaryBattleList()->widgetQuickItem();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return !picture.isNull() && pixelsOffBackground(picture, panel) > 0
                && pixelsOffBackground(picture, list) > 0;
        },
        5000));
    EXPECT_NE(list->mapToScene(QPointF(0, 0)).x(), panel->mapToScene(QPointF(0, 0)).x()) << "two columns side by side";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sidebars.png")));
}

// A menu opened on a battle list row acts on that creature: once the creature is no longer listed (the world moves the
// player far away from the NPC) the menu closes.
TEST_F(SidebarWorldTest, TheMenuOfABattleListRowClosesWhenItsCreatureIsNoLongerListed)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "teleport" }, { "after", 15000 }, { "to", worldPosition(1014, 1012, 7) } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const uint32_t orla = creatureNamed(QStringLiteral("Orla Fenwick"));
    ASSERT_NE(orla, 0u);
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* list = lists.primaryBattleList()->widgetQuickItem();
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            return (
                row = findShownItemWith(list, QStringLiteral("battleListRow"), "creatureID", static_cast<int>(orla)));
        },
        10000));
    ASSERT_FALSE(worldLog.join('\n').contains("teleport to")) << "the menu opens before the player is moved";
    const QPoint at = placedCentre(row);
    clickAt(at, Qt::RightButton);
    ASSERT_FALSE(drawnContextMenuLines(qtTrId("context_talk")).empty()) << "the row's menu";
    ASSERT_TRUE(waitUntil(
        [&] { return !battleListNames(*lists.primaryBattleList()).contains(QStringLiteral("Orla Fenwick")); }, 20000))
        << worldLogText();
    EXPECT_TRUE(worldLog.join('\n').contains("teleport to (1014,1012,7)")) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("contextMenu")); }, 5000))
        << "the menu of a creature no longer listed stays open";
}

// The list sorted by distance reorders its rows while the player is moved: a click, and a pick in a row's menu, act on
// the creature the row showed when the button went down, not on the one that has come into the row before the release.
TEST_F(SidebarWorldTest, AClickOnABattleListRowActsOnTheCreatureItShowedWhenThePressBegan)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow({ { "Bertram Quillsby", QJsonObject { { "roam", 0 } } } });
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject {
        { "name", "amber moth" }, { "kind", "monster" }, { "outfit", 21 }, { "start", worldPosition(1004, 999, 7) } });
    creatures.append(QJsonObject { { "name", "bramble stoat" }, { "kind", "monster" }, { "outfit", 35 },
        { "start", worldPosition(998, 1000, 7) } });
    description.insert("creatures", creatures);
    // From the start the moth is nearest; beside Orla the stoat is, and the moth is farthest.
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "teleport" }, { "after", 20000 }, { "to", worldPosition(998, 999, 7) } });
    events.append(QJsonObject { { "do", "teleport" }, { "after", 50000 }, { "to", worldPosition(1002, 999, 7) } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* list = lists.primaryBattleList()->widgetQuickItem();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(list, QStringLiteral("battleListConfigure"))));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("battlelist_configure_menuentry_sortby_distance_ascending")));
    const uint32_t moth = creatureNamed(QStringLiteral("amber moth"));
    const uint32_t stoat = creatureNamed(QStringLiteral("bramble stoat"));
    ASSERT_TRUE(moth != 0 && stoat != 0);
    // The creature of the row drawn at a point of the window.
    const auto creatureShownAt = [&](const QPoint& at) {
        for (QQuickItem* row : dialogtest::findItems(list, QStringLiteral("battleListRow")))
            if (row->isVisible() && sceneArea(row).contains(at))
                return row->property("creatureID").toUInt();
        return 0u;
    };
    // Presses on the creature's row, holds the button until another creature is drawn there, and lets it go.
    const auto holdOnRowUntilAnotherComes = [&](uint32_t creature, Qt::MouseButton button) {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (row = findShownItemWith(list, "battleListRow", "creatureID", static_cast<int>(creature))); },
            10000));
        const QPoint at = placedCentre(row);
        movePointerTo(at);
        QTest::mousePress(window, button, Qt::NoModifier, at);
        // The world moves the player on its own clock, which a busy machine can put well behind the client's.
        EXPECT_TRUE(waitUntil([&] { return creatureShownAt(at) != creature && creatureShownAt(at) != 0; }, 45000))
            << worldLogText();
        QTest::mouseRelease(window, button, Qt::NoModifier, at);
    };

    ASSERT_FALSE(worldLog.join('\n').contains("teleport to")) << "the press begins before the player is moved";
    ASSERT_NO_FATAL_FAILURE(holdOnRowUntilAnotherComes(moth, Qt::LeftButton));
    EXPECT_TRUE(waitUntil([&] { return worldLog.join('\n').contains("attack amber moth"); }, 5000)) << worldLogText();

    ASSERT_FALSE(worldLog.join('\n').contains("teleport to (1002,999,7)")) << "the press begins before the way back";
    ASSERT_NO_FATAL_FAILURE(holdOnRowUntilAnotherComes(stoat, Qt::RightButton));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_attack")));
    EXPECT_TRUE(waitUntil([&] { return worldLog.join('\n').contains("attack bramble stoat"); }, 5000))
        << worldLogText();
    EXPECT_FALSE(worldLog.join('\n').contains("greet")) << worldLogText();
}

// The small buttons name what they do: the sidebar's "+" and its minus, the battle list's button bar button in
// both of its states (also right after the click that closed the list, with the pointer still on it) and the greyed
// leaderboard button, which says why it is greyed.
TEST_F(SidebarWorldTest, TheSidebarAndButtonBarButtonsNameWhatTheyDoAlsoWhenGreyed)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    // Each button is hovered afresh: the pointer leaves for the map's corner first, where no tooltip shows.
    const auto hover = [&](QQuickItem* item) {
        QTest::mouseMove(window, QPoint(5, 5));
        waitUntil([&] { return shownToolTipText().isEmpty(); }, 3000);
        return hoverForToolTip(item);
    };
    QQuickItem* rightSide = findShownItem(gameWindow, QStringLiteral("rightSidebarManager"));
    ASSERT_NE(rightSide, nullptr);
    QQuickItem* openColumn = rightSide->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"));
    QQuickItem* closeColumn = rightSide->findChild<QQuickItem*>(QStringLiteral("closeSidebarButton"));
    ASSERT_TRUE(openColumn && closeColumn);
    EXPECT_EQ(hover(openColumn),
        openColumn->isEnabled() ? qtTrId("sidebar_open_column_tooltip")
                                : qtTrId("sidebar_open_column_no_room_tooltip"));
    ASSERT_FALSE(closeColumn->isEnabled()) << "one right-hand column";
    EXPECT_EQ(hover(closeColumn), "No sidebar column to close on this side");

    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* battleList = findShownItem(gameWindow, QStringLiteral("buttonBarButton_battleList"));
    ASSERT_NE(battleList, nullptr);
    EXPECT_EQ(hover(battleList), "Close Battle List");
    ASSERT_NO_FATAL_FAILURE(clickItem(battleList));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return shownToolTipText() != "Close Battle List"; }, 3000))
        << "the shown tooltip follows the closed list";
    EXPECT_EQ(hover(battleList), "Open Battle List");

    QQuickItem* leaderboard = findShownItem(gameWindow, QStringLiteral("buttonBarButton_leaderboard"));
    ASSERT_NE(leaderboard, nullptr);
    ASSERT_FALSE(leaderboard->isEnabled()) << "no tournament world";
    EXPECT_EQ(hover(leaderboard), "The tournament leaderboard is only available on tournament worlds.");
}

// The button bar's lens help: once it is switched on, the pointer resting on a button, the minimap or a widget shows
// what lies there, and the next click only ends the help.
TEST_F(SidebarWorldTest, TheLensHelpExplainsWhatThePointerRestsOnAndTheNextClickOnlyEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    const auto shownText = [&](const char* name) {
        QQuickItem* text = findShownItem(gameWindow, QString::fromLatin1(name));
        return text ? text->property("text").toString() : QString();
    };
    // The panel that holds the texts lies whole inside the window, where the player sees it.
    const auto panelInView = [&] {
        QQuickItem* text = findShownItem(gameWindow, QStringLiteral("lenshelpContent"));
        QQuickItem* panel = text && text->parentItem() ? text->parentItem()->parentItem() : nullptr;
        return panel && QRectF(QPointF(0, 0), QSizeF(window->size())).contains(sceneArea(panel));
    };
    QQuickItem* lens = findShownItem(gameWindow, QStringLiteral("buttonBarButton_lenshelp"));
    QQuickItem* skills = findShownItem(gameWindow, QStringLiteral("buttonBarButton_skills"));
    QQuickItem* minimap = findShownItem(gameWindow, QStringLiteral("minimap"));
    ASSERT_TRUE(lens && skills && minimap);
    ASSERT_NO_FATAL_FAILURE(clickItem(lens));

    movePointerTo(sceneArea(skills).center().toPoint());
    EXPECT_TRUE(waitUntil([&] { return !shownText("lenshelpContent").isEmpty(); }, 5000))
        << "the lens help shows over the skills button";
    EXPECT_EQ(shownText("lenshelpCaption"), "Button Bar");
    EXPECT_EQ(shownText("lenshelpContent"), qtTrId("buttonbar_lenshelp_skills"));
    // Some frames later, once the window has laid out what changed.
    QTest::qWait(300);
    EXPECT_TRUE(panelInView()) << "the panel over the skills button is in view";

    movePointerTo(sceneArea(minimap).center().toPoint());
    EXPECT_TRUE(waitUntil([&] { return shownText("lenshelpContent") == qtTrId("minimap_lenshelp"); }, 5000))
        << shownText("lenshelpContent").toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(panelInView()) << "the panel over the minimap is in view";

    // A widget's spot lies over its rows, which take the pointer's hover for their own tooltips.
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = findShownItem(gameWindow, QStringLiteral("battleListRow"))); }, 10000));
    movePointerTo(sceneArea(row).center().toPoint());
    EXPECT_TRUE(waitUntil([&] { return shownText("lenshelpContent") == qtTrId("battlelist_lenshelp"); }, 5000))
        << shownText("lenshelpContent").toStdString();

    const bool skillsShown = findShownItem(gameWindow, QStringLiteral("skillsRows")) != nullptr;
    ASSERT_NO_FATAL_FAILURE(clickItem(skills));
    EXPECT_TRUE(waitUntil([&] { return shownText("lenshelpContent").isEmpty(); }, 5000)) << "the click ends the help";
    QTest::qWait(300);
    EXPECT_EQ(findShownItem(gameWindow, QStringLiteral("skillsRows")) != nullptr, skillsShown)
        << "the click that ends the help does not toggle the skills";
}

// The inventory's fight-mode buttons show one letter or digit each: their tooltips name the mode, and the greyed PvP
// button says what it is for too.
TEST_F(SidebarWorldTest, TheFightModeButtonsNameTheirModesAlsoTheGreyedPvpButton)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* inventory = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (inventory = findShownItem(gameWindow, QStringLiteral("inventoryPanel"))); }, 10000));
    const std::vector<std::pair<const char*, QString>> buttons { { "combatOffensiveButton", "Fight Offensively" },
        { "combatBalancedButton", "Fight Balanced" }, { "combatDefensiveButton", "Fight Defensively" },
        { "chaseButton", "Chase Opponent On/Off" }, { "secureModeButton", "Secure Mode On/Off" },
        { "pvpDoveButton", "Player Combat: Peaceful" }, { "pvpWhiteHandButton", "Player Combat: Defend Yourself" },
        { "pvpYellowHandButton", "Player Combat: Defend Others" },
        { "pvpRedFistButton", "Player Combat: Attack Anyone" },
        { "inventoryExpertButton", "Show or hide the PvP modes" } };
    for (const auto& [name, tooltip] : buttons) {
        QQuickItem* button = findShownItem(inventory, QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseMove(window, QPoint(5, 5));
        waitUntil([&] { return shownToolTipText().isEmpty(); }, 3000);
        EXPECT_EQ(hoverForToolTip(button), tooltip) << name;
    }
    EXPECT_FALSE(findShownItem(inventory, QStringLiteral("inventoryExpertButton"))->isEnabled())
        << "the world offers no PvP modes to switch";
}

// The player's layout outlives the session: a second right-hand column and a left-hand one opened by their buttons,
// the skills widget and the backpack's window dragged into the second column, the skills widget made taller; after a
// logout and a login (the world opens the carried backpack again) every column, widget and height is where it was.
TEST_F(SidebarWorldTest, TheChangedSidebarLayoutWithTheBackpacksWindowComesBackAfterALogoutAndALogin)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto sidebars = client->controller<gamewindow::TSidebarManager>();
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    const auto containers = client->controller<gamewindow::TContainerStorageController>();
    using gamewindow::TSidebarManager;

    // The columns, by the "+" buttons of each side.
    for (const char* side : { "rightSidebarManager", "leftSidebarManager" }) {
        QQuickItem* sideItem = gameWindow->findChild<QQuickItem*>(QString::fromLatin1(side));
        ASSERT_NE(sideItem, nullptr) << side;
        ASSERT_NO_FATAL_FAILURE(clickItem(sideItem->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"))));
    }
    ASSERT_TRUE(waitUntil(
        [&] {
            return sidebars->numberOfSidebars(TSidebarManager::rightSide) == 2
                && sidebars->numberOfSidebars(TSidebarManager::leftSide) == 1;
        },
        5000));

    // The skills widget from the button bar, into the second column by its caption bar.
    QQuickItem* skillsButton = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (skillsButton = findShownItem(gameWindow, "buttonBarButton_skills")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(skillsButton));
    gamewindow::TSidebarWidgetControllerBase* skills = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (skills = widgets->openWidget(config::EWidgetType::SKILLS)); }, 5000));
    if (skills->parentSidebarId() != 1) {
        ASSERT_NO_FATAL_FAILURE(dragWidgetInto(*skills, 1));
    }

    // The backpack's window from the backpack's menu; wherever it opened, it goes to the second column, below the
    // skills.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    ASSERT_TRUE(waitUntil([&] { return backpackSlot->property("typeID").toInt() == 2854; }, 5000));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
        backpackSlot->mapToScene(QPointF(backpackSlot->width() / 2, backpackSlot->height() / 2)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    gamewindow::TContainerController* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& windows = containers->containerWindows();
            backpack = windows.size() == 1 ? windows.begin()->second.get() : nullptr;
            return backpack && backpack->parentSidebarId() != gamewindow::noSidebarId;
        },
        10000))
        << worldLogText();
    const int backpackId = containers->containerWindows().begin()->first;
    if (backpack->parentSidebarId() != 1) {
        ASSERT_NO_FATAL_FAILURE(dragWidgetInto(*backpack, 1));
    }

    // The skills widget, 30 pixels lower by its handle.
    QQuickItem* handle = skills->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetResizeHandle"));
    ASSERT_NE(handle, nullptr);
    const int heightBefore = skills->maximizedContentHeight();
    // A window placed in a full column keeps the column on it for a second while it takes its height, which moves the
    // widgets above it: the handle is taken once it has come to rest, as a player takes it.
    const auto handleCentre
        = [&] { return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint(); };
    QPoint grip = handleCentre();
    QElapsedTimer resting;
    resting.start();
    ASSERT_TRUE(waitUntil(
        [&] {
            if (handleCentre() != grip) {
                grip = handleCentre();
                resting.restart();
            }
            return resting.elapsed() >= 1100;
        },
        10000));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(window, grip - QPoint(0, 5 * step));
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip - QPoint(0, 30));
    const int skillsHeight = skills->maximizedContentHeight();
    EXPECT_LT(skillsHeight, heightBefore);

    // Stored as it changed: the first column with a new character's battle list (open, it is battle list 0, which its
    // own settings mark as the primary one), the second with both, the left one empty.
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    const config::TSidebarOpenWidgets expected { { { { 1, 0 } }, { { 0, 0 }, { 8, backpackId } }, {} }, 1 };
    const auto layoutText = [](const config::TSidebarOpenWidgets& layout) {
        std::string text = std::to_string(layout.leftSidebarCount) + " left:";
        for (const auto& column : layout.sidebars) {
            text += " [";
            for (const auto& entry : column)
                text += " " + std::to_string(entry.first) + "/" + std::to_string(entry.second);
            text += " ]";
        }
        return text;
    };
    ASSERT_TRUE(waitUntil([&] { return options->sidebarWidgetsManagerOptions() == expected; }, 5000))
        << layoutText(options->sidebarWidgetsManagerOptions()) << " stored, not " << layoutText(expected);
    ASSERT_TRUE(waitUntil([&] { return options->skillsWidgetOptions().base.contentHeight == skillsHeight; }, 5000));

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(sidebars->numberOfSidebars(TSidebarManager::rightSide), 1);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    EXPECT_TRUE(worldLog.contains(QString("reopen backpack as container %1").arg(backpackId))) << worldLogText();

    // Found where it was, in the order it stood, at the height it had.
    const auto restored = [&] {
        skills = widgets->openWidget(config::EWidgetType::SKILLS);
        const auto& windows = containers->containerWindows();
        const auto found = windows.find(static_cast<container::TContainerID>(backpackId));
        backpack = found == windows.end() ? nullptr : found->second.get();
        return sidebars->numberOfSidebars(TSidebarManager::rightSide) == 2
            && sidebars->numberOfSidebars(TSidebarManager::leftSide) == 1 && skills && backpack
            && skills->parentSidebarId() == 1 && backpack->parentSidebarId() == 1
            && skills->identifier() < backpack->identifier() && windows.size() == 1;
    };
    ASSERT_TRUE(waitUntil(restored, 10000)) << worldLogText();
    EXPECT_EQ(skills->maximizedContentHeight(), skillsHeight);
    EXPECT_EQ(backpack->caption(), "Backpack");
    EXPECT_TRUE(waitUntil([&] { return options->sidebarWidgetsManagerOptions() == expected; }, 5000))
        << "the layout that came about is the one stored";

    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return !picture.isNull() && pixelsOffBackground(picture, skills->widgetQuickItem()) > 0
                && pixelsOffBackground(picture, backpack->widgetQuickItem()) > 0;
        },
        5000));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sidebar-layout-restored.png")));
}

// In a window of 1280 by 720 the battle list, the skills, the VIP list and the spell list, opened from the button bar,
// do not all fit in the one column. After a logout and a login the column shows them from its first widget, the battle
// list with its caption bar, and a sign at its lower end names the widgets out of view; a click on the sign brings the
// nearest of them into view.
TEST_F(SidebarWorldTest, AfterALoginAtTheSmallWindowSizeTheColumnShowsItsFirstWidgetAndNamesTheOneOutOfView)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // The bench's placeholder does not follow the window's size as the client window's does: it is given it.
    window->resize(1280, 720);
    bench.placeholder->setSize(QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    gamewindow::TBattleListControllerStorage& lists = widgets->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    for (const char* name : { "buttonBarButton_skills", "buttonBarButton_vip", "buttonBarButton_spells" }) {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, name)); }, 5000)) << name;
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        QTest::qWait(300);
    }
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(config::EWidgetType::SPELL_LIST) != nullptr; }, 5000));
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto stored = options->sidebarWidgetsManagerOptions().sidebars;
            return stored.size() == 1 && stored.front().size() == 4;
        },
        5000))
        << "the layout is stored";

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil(
        [&] { return lists.primaryBattleList() && widgets->openWidget(config::EWidgetType::SPELL_LIST); }, 10000));

    gamewindow::TSidebarController* column = client->controller<gamewindow::TSidebarManager>()->sidebars().at(0).get();
    QQuickItem* view = findShownItem(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView"));
    QQuickItem* sign = column->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetsBelowSign"));
    ASSERT_TRUE(view && sign);
    const auto signNames = [&] {
        QStringList names;
        for (QQuickItem* name : dialogtest::findItems(sign, QStringLiteral("sidebarSignName")))
            if (name->isVisible())
                names << name->property("text").toString().remove(',');
        return names;
    };
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto captionBarOf = [](gamewindow::TSidebarWidgetControllerBase* widget) {
        return widget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    };
    QQuickItem* battleListBar = captionBarOf(lists.primaryBattleList());
    ASSERT_NE(battleListBar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sign->isVisible(); }, 5000)) << "a sign names what is out of view";
    EXPECT_EQ(view->property("contentY").toReal(), 0.0);
    EXPECT_TRUE(sceneRect(view).contains(sceneRect(battleListBar))) << "the battle list's caption bar in view";
    // The widgets the sign names lie out of view, or under the sign; the first of them in the column is the nearest.
    gamewindow::TSidebarWidgetControllerBase* named = nullptr;
    for (const config::EWidgetType kind :
        { config::EWidgetType::SKILLS, config::EWidgetType::VIP, config::EWidgetType::SPELL_LIST }) {
        gamewindow::TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        if (signNames().contains(widget->widgetQuickItem()->property("caption").toString())) {
            EXPECT_GT(sceneRect(captionBarOf(widget)).bottom(), sceneRect(sign).top());
            if (!named)
                named = widget;
        }
    }
    ASSERT_NE(named, nullptr) << signNames().join(", ").toStdString();
    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return pixelsOffBackground(picture, sign) > 20;
        },
        3000))
        << "the sign is drawn: " << sign->isVisible() << " " << signNames().join(", ").toStdString();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("relogin-small-window.png"));

    ASSERT_NO_FATAL_FAILURE(clickItem(sign));
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(captionBarOf(named))); }, 5000))
        << "the click shows the nearest named widget; the column scrolled to " << view->property("contentY").toReal();
    EXPECT_TRUE(waitUntil(
        [&] { return !signNames().contains(named->widgetQuickItem()->property("caption").toString()); }, 2000));
}

// In a window of 1280 by 720 the player asks Orla to trade while the battle list stands in the one column, below the
// panels: the battle list cannot make room enough for the trade, so the column shows the trade whole, its amount
// slider with its knob and OK inside the view above the trade's lower edge, and the sign at the view's upper end names
// the battle list that left the view; a click on the name brings the battle list back.
TEST_F(SidebarWorldTest, AtTheSmallWindowSizeTheTradeOpensWholeAndTheColumnNamesTheBattleListAboveIt)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    window->resize(1280, 720);
    bench.placeholder->setSize(QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* trade = nullptr;
    QQuickItem* ok = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheNpcsTrade(trade, ok));
    QQuickItem* slider = findShownItem(trade, QStringLiteral("npcTradeAmountSlider"));
    ASSERT_NE(slider, nullptr);

    gamewindow::TSidebarController* column = client->controller<gamewindow::TSidebarManager>()->sidebars().at(0).get();
    QQuickItem* view = findShownItem(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView"));
    ASSERT_NE(view, nullptr);
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(trade)); }, 5000))
        << "the trade whole in view; the column scrolled to " << view->property("contentY").toReal();
    QTest::qWait(1200);
    const QRectF content = sceneRect(trade).adjusted(0, 0, 0, -trade->property("resizeHandleHeight").toReal());
    EXPECT_TRUE(sceneRect(view).contains(sceneRect(trade))) << "and it stays so";
    EXPECT_TRUE(content.contains(sceneRect(slider))) << "the slider above the trade's lower edge";
    QQuickItem* knob = slider->property("handle").value<QQuickItem*>();
    ASSERT_NE(knob, nullptr);
    EXPECT_TRUE(content.contains(sceneRect(knob))) << "its knob drawn whole, from " << sceneRect(knob).top() << " to "
                                                   << sceneRect(knob).bottom() << " above " << content.bottom();
    EXPECT_TRUE(content.contains(sceneRect(ok))) << "OK above the trade's lower edge";

    QQuickItem* above = column->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetsAboveSign"));
    ASSERT_NE(above, nullptr);
    const auto nameOnSign = [&]() -> QQuickItem* {
        for (QQuickItem* name : dialogtest::findItems(above, QStringLiteral("sidebarSignName")))
            if (name->isVisible() && name->property("text").toString().remove(',') == QStringLiteral("Battle List"))
                return name;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return above->isVisible() && nameOnSign(); }, 2000))
        << "the sign at the upper end names the battle list";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("trade-small-window.png"));
    QQuickItem* battleListBar
        = lists.primaryBattleList()->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(battleListBar, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(nameOnSign()));
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(battleListBar)); }, 5000))
        << "the click brings the battle list's caption bar back; the column scrolled to "
        << view->property("contentY").toReal();
}

// A knight's action bar uses a healing draught and a mana draught on the character by F1 and F2: each button shows
// the draught's picture, and the pointer resting on it reads the draught's name, which the world gave.
TEST_F(SidebarWorldTest, TheDefaultActionBarShowsTheDraughtsItUsesByTheirPicturesAndNames)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto slotOf = [&](int buttonId) -> QQuickItem* {
        for (QQuickItem* slot : dialogtest::findItems(gameWindow, QStringLiteral("actionBarButton"))) {
            const QObject* button = slot->property("button").value<QObject*>();
            if (slot->isVisible() && button && button->property("actionBarID").toUInt() == 1
                && button->property("actionButtonID").toInt() == buttonId)
                return slot;
        }
        return nullptr;
    };
    // The text of the tooltip shown over the window, empty while none shows.
    const auto shownTooltip = [&] {
        for (QQuickItem* child : window->contentItem()->childItems())
            if (child->isVisible() && child->property("tooltipMaxWidth").isValid())
                return child->property("text").toString();
        return QString();
    };
    ASSERT_TRUE(waitUntil([&] { return slotOf(2) != nullptr; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("names of 2 object kinds"); }, 10000)) << worldLogText();
    QTest::qWait(300);
    // The middle of a slot, clear of its key and amount.
    const auto middleOf = [&](const QImage& picture, QQuickItem* slot) {
        const QPointF centre = slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2));
        const qreal scale = picture.devicePixelRatio();
        return picture.copy(QRect((centre.toPoint() - QPoint(8, 8)) * scale, QSize(16, 16) * scale));
    };
    // None is carried, so both buttons are greyed alike: only their pictures tell them apart.
    const QImage picture = window->grabWindow();
    ASSERT_TRUE(slotOf(1) && slotOf(2));
    EXPECT_NE(middleOf(picture, slotOf(1)), middleOf(picture, slotOf(2))) << "each draught's picture is drawn";
    for (const auto& draught : { std::pair(1, "healing draught"), std::pair(2, "mana draught") }) {
        const QString name = QLatin1String(draught.second);
        SCOPED_TRACE(draught.second);
        QQuickItem* slot = slotOf(draught.first);
        ASSERT_NE(slot, nullptr);
        const QPoint centre = slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2)).toPoint();
        movePointerTo(centre + QPoint(1, 1));
        movePointerTo(centre);
        QString tooltip;
        EXPECT_TRUE(waitUntil([&] { return (tooltip = shownTooltip()).contains(name); }, 5000))
            << tooltip.toStdString();
        movePointerTo(QPoint(5, window->height() / 2));
        QTest::qWait(200);
    }
}

// The player clicks buttons of the button bar as soon as the pointer reaches them, before their tooltips' delay: each
// opens its widget in the column. No tooltip comes after the click while the pointer rests on the button, where it
// would lie over the Stop button and the panels above; once the pointer has left and come back, the tooltip shows
// again, naming what the next click does.
TEST_F(SidebarWorldTest, AClickBeforeATooltipsDelayLeavesNoTooltipToComeAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    struct Case {
        const char* button;
        config::EWidgetType widget;
        const char* tipAfterClick;
    };
    const Case cases[] = {
        { "buttonBarButton_analytics", config::EWidgetType::ANALYTICS_SELECTOR, "Close Analytics Selector" },
        { "buttonBarButton_skills", config::EWidgetType::SKILLS, "Close Skills" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, test.button)); }, 5000));
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(test.widget) != nullptr; }, 5000));
        // Past the delay twice over.
        QTest::qWait(1200);
        EXPECT_EQ(shownToolTipText().toStdString(), "") << "after the click";
        movePointerTo(QPoint(5, window->height() / 2));
        QTest::qWait(300);
        EXPECT_EQ(hoverForToolTip(button).toStdString(), test.tipAfterClick);
    }
}

// In a window of 1280 by 720 the player opens six widgets by the button bar below the battle list, and then asks Orla
// to trade: the column scrolls to the trade, and the sign at the view's upper end, naming the seven widgets above it,
// leaves it room to show whole, its amount slider and OK above its lower edge, the caption bar below the sign.
TEST_F(SidebarWorldTest, AtTheSmallWindowSizeTheTradeOpensWholeBelowTheNamesOfManyWidgets)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    window->resize(1280, 720);
    bench.placeholder->setSize(QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    ASSERT_TRUE(waitUntil([&] { return widgets->battleListStorage().primaryBattleList() != nullptr; }, 10000));
    for (const char* name : { "buttonBarButton_skills", "buttonBarButton_vip", "buttonBarButton_spells",
             "buttonBarButton_questTracker", "buttonBarButton_unjustified", "buttonBarButton_preyWidget" }) {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, name)); }, 5000)) << name;
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        QTest::qWait(300);
    }
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(config::EWidgetType::PREY) != nullptr; }, 5000));
    QQuickItem* trade = nullptr;
    QQuickItem* ok = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheNpcsTrade(trade, ok));
    QQuickItem* slider = findShownItem(trade, QStringLiteral("npcTradeAmountSlider"));
    QQuickItem* header = trade->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_TRUE(slider && header);

    gamewindow::TSidebarController* column = client->controller<gamewindow::TSidebarManager>()->sidebars().at(0).get();
    QQuickItem* view = findShownItem(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView"));
    QQuickItem* above = column->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetsAboveSign"));
    ASSERT_TRUE(view && above);
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QTest::qWait(1500);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("trade-in-a-full-column.png"));
    EXPECT_TRUE(sceneRect(view).contains(sceneRect(trade)))
        << "the trade from " << sceneRect(trade).top() << " to " << sceneRect(trade).bottom() << ", the view from "
        << sceneRect(view).top() << " to " << sceneRect(view).bottom();
    const QRectF content = sceneRect(trade).adjusted(0, 0, 0, -trade->property("resizeHandleHeight").toReal());
    EXPECT_TRUE(content.contains(sceneRect(slider))) << "the slider above the trade's lower edge";
    EXPECT_TRUE(content.contains(sceneRect(ok))) << "OK above the trade's lower edge";
    EXPECT_TRUE(above->isVisible()) << "the sign names the widgets above the trade";
    EXPECT_FALSE(sceneRect(above).intersects(sceneRect(header))) << "the sign leaves the trade's caption bar uncovered";
}

// The client draws its own cursors over the whole window: over the splitter between map and chat it shows its
// vertical resize arrow (hot spot 4, 9), and the default arrow again once the pointer left.
TEST_F(SidebarWorldTest, TheSplitterBetweenMapAndChatShowsTheClientsVerticalResizeArrow)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* splitter = gameWindow->findChild<QQuickItem*>(QStringLiteral("mapChatSplitHandle"));
    ASSERT_NE(splitter, nullptr);
    const auto hotSpot = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->hotSpot() : QPoint(-1, -1);
    };
    const QPoint centre = splitter->mapToScene(QPointF(splitter->width() / 2, splitter->height() / 2)).toPoint();
    QTest::mouseMove(window, centre - QPoint(0, 40));
    QTest::mouseMove(window, centre);
    EXPECT_TRUE(waitUntil([&] { return hotSpot() == QPoint(4, 9); }, 5000)) << hotSpot().x() << "," << hotSpot().y();
    QTest::mouseMove(window, centre + QPoint(0, 40));
    EXPECT_TRUE(waitUntil([&] { return hotSpot() == QPoint(0, 0); }, 5000)) << hotSpot().x() << "," << hotSpot().y();
}

TEST_F(SidebarWorldTest, TheGameScreenShowsTheCharactersStatusAndADeathAsksHowToGoOn)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "death" }, { "after", 6000 }, { "deathType", 0 }, { "fairFightFactor", 70 } });
    // A spell whose picture the strip holds, cooling with its group while the status shows. The strip is read here:
    // its image provider is registered only once a client has started.
    const QImage spellStrip(QStringLiteral(":/images/spells/spell-icons-20x20.png"));
    ASSERT_FALSE(spellStrip.isNull());
    const int spellPictures = spellStrip.width() / spellStrip.height();
    const game::TSpellInfoStorage spellTable;
    int coolingSpell = -1;
    for (auto spell = spellTable.begin(); spell != spellTable.end() && coolingSpell < 0; ++spell)
        if (spell->iconIndex < spellPictures)
            coolingSpell = spell->enumId;
    ASSERT_GE(coolingSpell, 0);
    events.append(QJsonObject { { "do", "groupCooldown" }, { "after", 4000 }, { "group", 1 }, { "delay", 60000 } });
    events.append(
        QJsonObject { { "do", "spellCooldown" }, { "after", 4000 }, { "spell", coolingSpell }, { "delay", 60000 } });
    // Burning and rooted in a resting area with its bonus; the world's character is hungry from the start.
    events.append(QJsonObject { { "do", "playerStates" }, { "after", 4000 }, { "states", QJsonArray { 1, 19 } } });
    events.append(QJsonObject {
        { "do", "restingArea" }, { "after", 4000 }, { "bonus", true }, { "text", "Rested by the hearth" } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // A fresh character's status bar stands at the top, the cooldown bar shows its nine groups at rest.
    QQuickItem* statusBar = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            statusBar = gameWindow->findChild<QQuickItem*>(QStringLiteral("statusBar"));
            return statusBar && statusBar->isVisible() && statusBar->width() > 0;
        },
        10000));
    EXPECT_EQ(
        client->controller<gamewindow::TStatusBarController>()->dialogAnchor(), gamewindow::TStatusBarController::Top);
    QQuickItem* hitpoints = dialogtest::findItems(statusBar, QStringLiteral("statusBarHitpoints")).value(0);
    ASSERT_NE(hitpoints, nullptr);
    EXPECT_TRUE(waitUntil([&] { return hitpoints->property("percent").toDouble() > 0.99; }, 5000))
        << hitpoints->property("percent").toDouble();
    QQuickItem* cooldownBar = client->controller<gamewindow::TGameWindowController>()->cooldownBarItem();
    ASSERT_NE(cooldownBar, nullptr);
    QList<QPointer<QQuickItem>> idleIcons;
    for (QQuickItem* icon : dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon")))
        idleIcons << icon;
    EXPECT_EQ(idleIcons.size(), 9);
    // The world's cooldowns reach the bar: the first group and the one spell cool down.
    QList<QQuickItem*> icons;
    EXPECT_TRUE(waitUntil(
        [&] {
            icons = dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon"));
            const auto cooling = std::count_if(icons.begin(), icons.end(),
                [](const QQuickItem* icon) { return icon->property("fraction").toDouble() > 0; });
            return icons.size() == 10 && cooling == 2;
        },
        10000))
        << worldLogText();
    // The group icons took the new list's values: they were not made anew.
    for (const QPointer<QQuickItem>& icon : idleIcons)
        EXPECT_TRUE(icon && icons.contains(icon.data()));
    // The status bar shows the character's states in the row's order (found anew: a placement pass reloads the bar).
    const QStringList stateIcons { ::quarn::shared::getPlayerStateFlagUrl(1),
        ::quarn::shared::getPlayerStateFlagUrl(19), ::quarn::shared::getPlayerStateFlagUrl(28),
        ::quarn::shared::getPlayerStateFlagUrl(29) };
    QStringList shownIcons;
    EXPECT_TRUE(waitUntil(
        [&] {
            shownIcons.clear();
            QQuickItem* bar = gameWindow->findChild<QQuickItem*>(QStringLiteral("statusBar"));
            if (!bar)
                return false;
            for (const QQuickItem* icon : dialogtest::findItems(bar, QStringLiteral("statusBarStateIcon")))
                shownIcons << icon->property("source").toUrl().toString();
            return shownIcons == stateIcons;
        },
        10000))
        << shownIcons.join(", ").toStdString() << "\n"
        << worldLogText();
    // The character's skills came with the player data.
    const auto playerData = client->getCurrentGameSession()->getPlayerData();
    ASSERT_NE(playerData, nullptr);
    EXPECT_EQ(playerData->getSkill(game::PLAYER_ENTRY_MAGIC_LEVEL).value, 42);
    // The hit-point and mana panel in the first sidebar column follows the same player.
    auto* panel = dynamic_cast<gamewindow::THitpointManabarController*>(
        client->controller<gamewindow::TSidebarPanelsManager>()->panel(2));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->panelQuickItem(), nullptr);
    EXPECT_EQ(panel->panelQuickItem()->parentItem(),
        client->controller<gamewindow::TSidebarManager>()->sidebars().at(0)->upperPane());
    EXPECT_TRUE(waitUntil([&] { return panel->maxHitpoints() > 0; }, 5000));
    EXPECT_EQ(panel->currentHitpoints(), panel->maxHitpoints());

    // Alt+F8 shows the frame-rate and latency overlay over the map.
    QQuickItem* indicator = client->controller<gamewindow::TGameWindowController>()->fpsLatencyIndicatorItem();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->isVisible());
    QTest::keyClick(window, Qt::Key_F8, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return indicator->isVisible(); }, 5000));
    QQuickItem* upperPane = gameWindow->findChild<QQuickItem*>(QStringLiteral("gamewindowUpperPane"));
    ASSERT_NE(upperPane, nullptr);
    EXPECT_TRUE(upperPane->mapRectToScene(QRectF(0, 0, upperPane->width(), upperPane->height()))
                    .contains(indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height()))));
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("status.png")));

    // The scripted death asks how to go on, and Return enters the world again.
    const auto death = client->controller<gamewindow::TDeathDialogController>();
    ASSERT_NE(death, nullptr);
    ASSERT_TRUE(waitUntil([&] { return death->getQmlItem() && death->getQmlItem()->isVisible(); }, 20000))
        << worldLogText();
    EXPECT_TRUE(worldLog.join('\n').contains("death of Corvin Ashgrove")) << worldLogText();
    QStringList labels;
    for (const gamewindow::TMessageDialogButton* button : death->getButtons())
        labels << button->getLabel();
    EXPECT_EQ(labels.size(), 3);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("death.png")));
    const int entries = worldLog.filter(QStringLiteral("enter world:")).size();
    // The dialog takes the keyboard when it has become visible, as the character list does.
    QTest::qWait(200);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("enter world:")).size() == entries + 1; }, 10000))
        << worldLogText();
    EXPECT_EQ(death->getQmlItem(), nullptr);
    EXPECT_TRUE(isInGame());
}

// Alt+S and Ctrl+P open the skills and the VIP list with the world's values; a VIP's login lights its row. Alt+L opens
// the spell list with the spells the sorcerer has learnt, each one he can cast.
TEST_F(SidebarWorldTest, TheSkillsVipAndSpellWidgetsShowTheWorldsValuesAndAVipLoginLightsItsRow)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "vipLogin" }, { "after", 9000 }, { "name", "Hobb Thistlewood" } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    ASSERT_NE(widgets, nullptr);

    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    gamewindow::TSkillsWidgetController* skills = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            skills
                = dynamic_cast<gamewindow::TSkillsWidgetController*>(widgets->openWidget(config::EWidgetType::SKILLS));
            return skills && skills->valueRow(game::PLAYER_ENTRY_MAGIC_LEVEL)->getValueString() == "42";
        },
        10000))
        << worldLogText();
    EXPECT_EQ(skills->valueRow(game::PLAYER_ENTRY_LEVEL)->getValueString(), "12");
    ASSERT_NE(skills->widgetQuickItem(), nullptr);
    EXPECT_TRUE(skills->widgetQuickItem()->isVisible());

    // The spell list, with its settings as a new character finds them, shows the learnt spells only.
    QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
    gamewindow::TSpellListWidgetController* spellList = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            spellList = dynamic_cast<gamewindow::TSpellListWidgetController*>(
                widgets->openWidget(config::EWidgetType::SPELL_LIST));
            return spellList && spellList->widgetQuickItem() && spellList->widgetQuickItem()->isVisible();
        },
        10000));
    const auto& spellRows = spellList->proxy();
    QStringList castable;
    for (int row = 0; row < spellRows.rowCount(); ++row)
        if (spellRows.index(row, 0).data(gamewindow::TSpellListDataModel::CastPossibleRole).toBool())
            castable << spellRows.index(row, 0).data(gamewindow::TSpellListDataModel::FormulaRawRole).toString();
    EXPECT_EQ(castable.size(), spellRows.rowCount());
    EXPECT_TRUE(castable.contains("exura")) << castable.join(", ").toStdString();
    EXPECT_TRUE(castable.contains("exori vis")) << castable.join(", ").toStdString();

    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    gamewindow::TVipWidgetController* vips = nullptr;
    const auto shownVips = [&] {
        QStringList names;
        for (int row = 0; vips && row < vips->proxy().rowCount(); ++row)
            names << vips->proxy().index(row, 0).data(gamewindow::TVipWidgetDataModel::VIP_NAME).toString();
        return names;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            vips = dynamic_cast<gamewindow::TVipWidgetController*>(widgets->openWidget(config::EWidgetType::VIP));
            return shownVips().size() == 3;
        },
        10000))
        << worldLogText();
    EXPECT_EQ(shownVips(), QStringList({ "Wendeline Marsh", "Hobb Thistlewood", "Dagna Reedwhistle" }));
    const auto hobbItem = [&]() -> QQuickItem* {
        for (QQuickItem* item : dialogtest::findItems(vips->widgetQuickItem(), QStringLiteral("vipName")))
            if (item->property("text").toString() == "Hobb Thistlewood")
                return item;
        return nullptr;
    };
    // The list view makes its rows when it next lays itself out, not when its model grows.
    ASSERT_TRUE(waitUntil([&] { return hobbItem() != nullptr; }, 5000));
    const QColor offline = hobbItem()->property("color").value<QColor>();

    // The scripted login: the row turns from the offline colour to the highlight and then to the online colour.
    ASSERT_TRUE(waitUntil([&] { return hobbItem()->property("color").value<QColor>() != offline; }, 20000))
        << worldLogText();
    EXPECT_TRUE(worldLog.join('\n').contains("vip login: Hobb Thistlewood"));
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vip.png")));
    const QColor online = hobbItem()->property("color").value<QColor>();
    const QColor wendeline = [&] {
        for (QQuickItem* item : dialogtest::findItems(vips->widgetQuickItem(), QStringLiteral("vipName")))
            if (item->property("text").toString() == "Wendeline Marsh")
                return item->property("color").value<QColor>();
        return QColor();
    }();
    EXPECT_TRUE(waitUntil([&] { return hobbItem()->property("color").value<QColor>() == wendeline; }, 5000))
        << "after the highlight the row shows online like the VIP that was online from the start";
    EXPECT_NE(online, wendeline) << "lit first";
}

// The world's boss tracking event reaches the boss tracker, which lists the tracked bosses by the static data's
// names and draws them.
TEST_F(SidebarWorldTest, TheBossTrackerListsTheBossesTheWorldTracks)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the boss tracker: this installation binds one. It opens the tracker in no particular
    // sidebar; the world tracks three of its bosses three seconds after the entry.
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("ToggleBossCooldownsWidget"), QKeySequence("Ctrl+Shift+J")));
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    gamewindow::TBossTrackerWidgetController* tracker = nullptr;
    const auto nameItems = [&] {
        return shownItemsByText(tracker ? tracker->widgetQuickItem() : nullptr, QStringLiteral("bossTrackerName"));
    };
    const auto shownNames = [&] { return textsOf(nameItems()); };
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = dynamic_cast<gamewindow::TBossTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::BOSS_COOLDOWNS));
            // Boss names are shown with every word capitalised.
            return shownNames() == QStringList({ "Brackwater Leech", "Grimsel The Warden", "Mire Hag" });
        },
        15000))
        << shownNames().join(", ").toStdString() << worldLogText();
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    for (const auto& [name, item] : nameItems())
        EXPECT_GT(pixelsOffBackground(shown, item), 20) << "not drawn: " << name.toStdString();
}

// On a tournament world the button bar's leaderboard button opens the leaderboard widget, which subscribes to the
// rows around the player's rank and shows the world's answer; its menu switches to the top ten.
TEST_F(SidebarWorldTest, OnATournamentWorldTheLeaderboardWidgetShowsThePlayersRanksAndItsMenuTheTopTen)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description["tournament"] = QJsonObject { { "type", 1 }, { "vouchers", 0 } };
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (button = findShownItem(gameWindow, "buttonBarButton_leaderboard")) && button->isEnabled(); },
        15000))
        << "the login names a tournament world";
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    QQuickItem* widgetItem = nullptr;
    const auto shownRows = [&] {
        std::map<QString, QQuickItem*> names;
        const auto* widget = widgets->openWidget(config::EWidgetType::TOURNAMENT_LEADERBOARD);
        widgetItem = widget ? widget->widgetQuickItem() : nullptr;
        if (widgetItem)
            for (QQuickItem* name : dialogtest::findItems(widgetItem, QStringLiteral("tournamentWidgetCharacter")))
                if (name->isVisible())
                    names[name->property("text").toString()] = name;
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return shownRows().size() == 5; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 1: on")) << worldLogText();
    EXPECT_EQ(widgetItem->property("caption").toString(), "Own Rank");
    QTest::qWait(100);
    QImage picture = window->grabWindow();
    const std::map<QString, QQuickItem*> rows = shownRows();
    ASSERT_EQ(rows.count(QStringLiteral("Corvin Ashgrove")), 1u) << "the player's own row";
    EXPECT_GT(pixelsOffBackground(picture, rows.at(QStringLiteral("Corvin Ashgrove"))), 20) << "drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widgetItem, "tournamentWidgetConfigureButton")));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry("Show Top 10"));
    ASSERT_TRUE(waitUntil([&] { return shownRows().size() == 10; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 1: off")) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 2: on")) << worldLogText();
    EXPECT_EQ(widgetItem->property("caption").toString(), "Top 10 Ranks");
    QTest::qWait(100);
    picture = window->grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tournament-widget.png")));
}

// The button bar opens the bestiary tracker with the races the world tracks, named from the synthetic static data;
// a right click on a race offers to stop tracking it, and the world's new list takes it off.
TEST_F(SidebarWorldTest, TheBestiaryTrackerShowsTheTrackedRacesAndItsMenuStopsTrackingOne)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_bestiaryTracker")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    gamewindow::TBestiaryTrackerWidgetController* tracker = nullptr;
    const auto nameItems = [&] {
        return shownItemsByText(tracker ? tracker->widgetQuickItem() : nullptr, QStringLiteral("bestiaryTrackerName"));
    };
    const auto shownNames = [&] { return textsOf(nameItems()); };
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = dynamic_cast<gamewindow::TBestiaryTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::BESTIARY_TRACKER));
            return shownNames() == QStringList({ "Fen Crawler", "Lantern Wisp" });
        },
        10000))
        << shownNames().join(", ").toStdString() << worldLogText();
    // Each race's picture stays within its square beside its texts: its colours are drawn there and nowhere else in
    // the list, neither over the names and bars nor over the row above or below.
    QQuickItem* list = findShownItem(tracker->widgetQuickItem(), QStringLiteral("bestiaryTrackerList"));
    ASSERT_NE(list, nullptr);
    std::vector<QQuickItem*> pictures;
    const std::function<void(QQuickItem*)> collectPictures = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible() && child->inherits("quarn::qmlcomponents::TAppearanceInstanceRenderer"))
                pictures.push_back(child);
            collectPictures(child);
        }
    };
    collectPictures(list);
    ASSERT_EQ(pictures.size(), 2u);
    std::set<QRgb> looks = colours(appearances::EAppearanceKind::OUTFIT, 52, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> wispLook
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    looks.insert(wispLook.begin(), wispLook.end());
    const auto areaOf = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    };
    QImage picture;
    int inSquares = 0;
    int inList = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            inSquares = 0;
            for (QQuickItem* square : pictures)
                inSquares += pixelsIn(picture, areaOf(square) & picture.rect(), looks);
            inList = pixelsIn(picture, areaOf(list) & picture.rect(), looks);
            return inSquares > 0 && inList == inSquares;
        },
        5000))
        << inSquares << " pixels of the races' looks within their squares, " << inList << " in the list";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bestiarytracker.png")));

    QQuickItem* wisp = nameItems().at("Lantern Wisp");
    const QPointF centre = wisp->mapToScene(QPointF(wisp->width() / 2, wisp->height() / 2));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("bestiary_tracker_stop_tracking").arg("Lantern Wisp")));
    EXPECT_TRUE(waitUntil([&] { return shownNames() == QStringList({ "Fen Crawler" }); }, 10000))
        << shownNames().join(", ").toStdString() << worldLogText();
    EXPECT_TRUE(worldLog.contains("track race 64 off")) << worldLogText();
}

// The analyser selector's hotkey and its hunting session button open the hunting session analyser in the sidebar;
// the world's scripted fight reaches it: its kills are listed by name and count.
TEST_F(SidebarWorldTest, TheHuntingSessionAnalyserListsTheScriptedKills)
{
    // The English texts the program installs: a list line is a sub-entry whose text carries the kill, and without
    // them the bare id of the sub-entry would stand in for the whole line.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the selector: this installation binds one.
    bindHotkey(QStringLiteral("ToggleAnalyticsSelectorWidget"), QKeySequence("Ctrl+Shift+Y"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto* selector = widgets->openWidget(config::EWidgetType::ANALYTICS_SELECTOR);
            button = selector && selector->widgetQuickItem()
                ? findShownItem(selector->widgetQuickItem(), QStringLiteral("huntingSessionAnalyserButtonClicked"))
                : nullptr;
            return button != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    gamewindow::TSidebarWidgetControllerBase* hunting = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (hunting = widgets->openWidget(config::EWidgetType::HUNTING_SESSION_ANALYSER)) != nullptr; },
        5000));
    EXPECT_TRUE(button->property("checked").toBool());
    // The column keeps the selector under the pointer; it shows the analyser once the player looks back at the map.
    QTest::mouseMove(window, mapArea.center().toPoint());

    const auto killLine = [&]() -> QQuickItem* {
        for (QQuickItem* line : dialogtest::findItems(hunting->widgetQuickItem(), QStringLiteral("huntingSessionLine")))
            if (line->isVisible() && line->property("text").toString().contains(QStringLiteral("mossback rat")))
                return line;
        return nullptr;
    };
    QQuickItem* kill = nullptr;
    const auto shownState = [&] {
        QStringList state { QStringLiteral("widget visible %1 height %2 maximized %3 kills %4")
                                .arg(hunting->widgetQuickItem()->isVisible())
                                .arg(hunting->widgetQuickItem()->height())
                                .arg(hunting->isMaximized())
                                .arg(hunting->property("killedMonsters").toStringList().join('|')) };
        for (QQuickItem* line : dialogtest::findItems(hunting->widgetQuickItem(), QStringLiteral("huntingSessionLine")))
            state << QStringLiteral("%1 %2").arg(line->isVisible()).arg(line->property("text").toString());
        return state.join('\n').toStdString();
    };
    ASSERT_TRUE(waitUntil([&] { return (kill = killLine()) != nullptr; }, 20000)) << shownState() << worldLogText();
    EXPECT_FALSE(worldLog.filter(QStringLiteral("kill mossback rat")).isEmpty()) << worldLogText();
    // The lists lie below the figures, where the widget scrolls: the widget itself is drawn.
    EXPECT_TRUE(
        waitUntil([&] { return pixelsOffBackground(window->grabWindow(), hunting->widgetQuickItem()) > 20; }, 5000))
        << "the analyser is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hunting-session.png")));
}

// The party the world's hunt forms has hunted for 41 minutes when its figures first come: the party hunt analyser,
// opened from the analytics selector with clicks, says so beside the loot it shows. The progress analyser's gauge
// tells in its tooltip that it is the experience per hour against a target.
TEST_F(SidebarWorldTest, ThePartyHuntAnalyserShowsHowLongThePartyHuntedAndTheProgressGaugeSaysWhatItIs)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // The party's session began before now on the wall clock: the client's clock shows today, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the selector: this installation binds one.
    bindHotkey(QStringLiteral("ToggleAnalyticsSelectorWidget"), QKeySequence("Ctrl+Shift+Y"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    // Clicks the selector's button of that name and waits for its widget.
    const auto openFromSelector = [&](const QString& buttonName, config::EWidgetType kind) {
        QQuickItem* button = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                const auto* selector = widgets->openWidget(config::EWidgetType::ANALYTICS_SELECTOR);
                button = selector && selector->widgetQuickItem()
                    ? findShownItem(selector->widgetQuickItem(), buttonName)
                    : nullptr;
                return button != nullptr;
            },
            10000));
        if (button)
            clickItem(button);
        gamewindow::TSidebarWidgetControllerBase* widget = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (widget = widgets->openWidget(kind)) != nullptr; }, 5000));
        QTest::mouseMove(window, mapArea.center().toPoint());
        return widget;
    };
    gamewindow::TSidebarWidgetControllerBase* party
        = openFromSelector(QStringLiteral("partyHuntAnalyserButtonClicked"), config::EWidgetType::PARTY_HUNT_ANALYSER);
    ASSERT_NE(party, nullptr);
    const QRegularExpression fortyOddMinutes(QStringLiteral("^00:4[1-9]h$"));
    QQuickItem* session = nullptr;
    const auto shownTexts = [&] {
        std::map<QString, QQuickItem*> texts;
        collectShownTexts(party->widgetQuickItem(), texts);
        QStringList shown;
        session = nullptr;
        for (const auto& [text, item] : texts) {
            shown << text;
            if (fortyOddMinutes.match(text).hasMatch())
                session = item;
        }
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return !shownTexts().isEmpty() && session; }, 20000))
        << shownTexts().join(", ").toStdString() << "\n"
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), session) > 10; }, 5000))
        << "the session's length is drawn";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("party-hunt.png")));

    gamewindow::TSidebarWidgetControllerBase* progress
        = openFromSelector(QStringLiteral("progressAnalyserButtonClicked"), config::EWidgetType::XP_ANALYSER);
    ASSERT_NE(progress, nullptr);
    QQuickItem* gauge = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (gauge = findShownItem(progress->widgetQuickItem(), QStringLiteral("progressGauge"))); }, 10000));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Current experience per hour: [0-9,]+\nTarget: [0-9,]+ XP/h$"))
                    .match(hoverForToolTip(gauge))
                    .hasMatch())
        << shownToolTipText().toStdString();
}

// The impact and loot analysers' "Target" bars say what they measure and how to set the target they fill towards.
// Each analyser is opened by its button in the analytics selector, in a session of its own.
class SidebarAnalyserGaugeTest
    : public SidebarWorldTest,
      public ::testing::WithParamInterface<std::tuple<const char*, config::EWidgetType, const char*, const char*>> { };

TEST_P(SidebarAnalyserGaugeTest, TheAnalysersTargetBarSaysWhatItMeasures)
{
    const auto [buttonName, kind, gaugeName, tooltip] = GetParam();
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the selector: this installation binds one.
    bindHotkey(QStringLiteral("ToggleAnalyticsSelectorWidget"), QKeySequence("Ctrl+Shift+Y"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    const QString button = QLatin1String(buttonName);
    QQuickItem* shownButton = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto* selector = widgets->openWidget(config::EWidgetType::ANALYTICS_SELECTOR);
            shownButton = selector && selector->widgetQuickItem() ? findShownItem(selector->widgetQuickItem(), button)
                                                                  : nullptr;
            return shownButton != nullptr;
        },
        10000))
        << buttonName;
    ASSERT_NO_FATAL_FAILURE(clickItem(shownButton));
    const config::EWidgetType opened = kind;
    gamewindow::TSidebarWidgetControllerBase* widget = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (widget = widgets->openWidget(opened)) != nullptr; }, 5000));
    const QString gaugeObject = QLatin1String(gaugeName);
    QQuickItem* gauge = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (gauge = findShownItem(widget->widgetQuickItem(), gaugeObject)); }, 10000))
        << gaugeName;
    QTest::mouseMove(window, mapArea.center().toPoint());
    waitUntil([&] { return shownToolTipText().isEmpty(); }, 3000);
    ASSERT_NO_FATAL_FAILURE(placedCentre(gauge));
    const QString shown = hoverForToolTip(gauge);
    EXPECT_TRUE(QRegularExpression(QLatin1String(tooltip)).match(shown).hasMatch()) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ImpactAndLoot, SidebarAnalyserGaugeTest,
    ::testing::Values(std::make_tuple("impactAnalyserButtonClicked", config::EWidgetType::IMPACT_ANALYSER, "dpsGauge",
                          "^Your damage per second now: [0-9.,k]+\\. The bar fills up to the target you aim for; "
                          "right-click it to set the target\\.$"),
        std::make_tuple("lootAnalyserButtonClicked", config::EWidgetType::LOOT_ANALYSER, "gainWasteGauge",
            "^Your loot value per hour now: [0-9.,k]+\\. The bar fills up to the target you aim for; right-click it "
            "to set the target\\.$")));

// The imbuement tracker's hotkey opens the tracker, which switches the world's reports on: the worn sword is listed
// with its imbuement, which counts down between the reports; closing the tracker switches the reports off.
TEST_F(SidebarWorldTest, TheImbuementTrackerListsTheWornImbuementsAndCountsTheRunningOneDown)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    bindHotkey(QStringLiteral("ImbuementTrackerWidget"), QKeySequence("Ctrl+Shift+U"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    gamewindow::TImbuementTrackerWidgetController* tracker = nullptr;
    const auto nameItem = [&](const QString& name) -> QQuickItem* {
        if (!tracker || !tracker->widgetQuickItem())
            return nullptr;
        for (QQuickItem* item : dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("imbuementInfoName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    };
    QQuickItem* keenness = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = qobject_cast<gamewindow::TImbuementTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::IMBUEMENT_TRACKER));
            return (keenness = nameItem(QStringLiteral("Basic Keenness"))) != nullptr;
        },
        10000))
        << (tracker && tracker->widgetQuickItem()
                   ? QStringLiteral("widget visible %1 height %2 rows %3 shown %4 names %5")
                         .arg(tracker->widgetQuickItem()->isVisible())
                         .arg(tracker->widgetQuickItem()->height())
                         .arg(tracker->imbuedObjects().imbuedObjectsModel().rowCount())
                         .arg(tracker->imbuedObjects().rowCount())
                         .arg(dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("imbuementInfoName"))
                                  .size())
                         .toStdString()
                   : std::string("no tracker"))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("track imbuements on"))) << worldLogText();

    using M = gamewindow::TImbuedObjectsModel;
    QAbstractItemModel& shown = tracker->imbuedObjects();
    // The sword in the left hand (6) and the backpack (3) with its one empty slot.
    ASSERT_EQ(shown.rowCount(), 2);
    int sword = 0;
    while (sword < shown.rowCount() && shown.index(sword, 0).data(M::inventoryPositionRole).toInt() != 6)
        ++sword;
    ASSERT_LT(sword, shown.rowCount());
    const auto remainingMs
        = [&](int slot) { return shown.index(sword, 0).data(M::slotRole(slot, M::SlotRemainingTimeMs)).toLongLong(); };
    EXPECT_TRUE(waitUntil([&] { return remainingMs(0) > 0 && remainingMs(0) <= 3600 * 1000 - 1000; }, 5000))
        << remainingMs(0);
    EXPECT_EQ(remainingMs(1), 0) << "the empty slot";
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), keenness) > 20; }, 5000))
        << "the imbuement's name is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("imbuement-tracker.png")));

    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("track imbuements off")); }, 5000))
        << worldLogText();
    EXPECT_EQ(widgets->openWidget(config::EWidgetType::IMBUEMENT_TRACKER), nullptr);
}

// The player data and the skills widget show the character's own figures, those the world names for his level:
// neither a mana, soul and stamina of nothing nor another character's hit points and experience.
TEST_F(SidebarWorldTest, TheSkillsWidgetShowsTheFiguresOfTheCharactersOwnLevel)
{
    const QJsonObject description = builtInWorldForWindow();
    const testworld::TTestWorldDescription world
        = testworld::TTestWorldDescription::fromJson(QJsonDocument(description).toJson());
    std::optional<testsupport::peers::TPeerPlayerFigures> figures;
    for (const testworld::TAccountDescription& account : world.accounts)
        for (const testworld::TCharacterDescription& character : account.characters)
            if (character.name == "Corvin Ashgrove")
                figures = testworld::TTestWorldCharacterInfo::figures(character);
    ASSERT_TRUE(figures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    ASSERT_NE(widgets, nullptr);
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    gamewindow::TSkillsWidgetController* skills = nullptr;
    const auto shown = [&](game::EPlayerEntryKind kind) { return skills->valueRow(kind)->getValueString(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            skills
                = dynamic_cast<gamewindow::TSkillsWidgetController*>(widgets->openWidget(config::EWidgetType::SKILLS));
            return skills && shown(game::PLAYER_ENTRY_LEVEL) == "12";
        },
        10000))
        << worldLogText();
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    EXPECT_EQ(shown(game::PLAYER_ENTRY_HIT_POINTS), english.toString(figures->health));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_MANA), english.toString(figures->mana));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_SOUL_POINTS), english.toString(figures->soul));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_STAMINA), "42:00");
    EXPECT_EQ(shown(game::PLAYER_ENTRY_EXPERIENCE), english.toString(qulonglong(figures->experience)));
    EXPECT_NE(shown(game::PLAYER_ENTRY_EXPERIENCE), "4,200") << "the level-8 character's experience";
    EXPECT_NE(shown(game::PLAYER_ENTRY_MANA), "0");
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("skills-figures.png"));
}

} // namespace
} // namespace quarn::client::tests
