// The skills, spell list, VIP and unjustified-points widgets opened one below the other in the first column of the
// game window under the test's X server, on a session with invented values: each stands inside the column below
// the one before, shows its rows, and a VIP's name is laid out with its font (the picture is kept as
// sidebar-widgets.png in the test's build directory). A full column shows and lets the player resize the widget
// placed at its end; the skills rows' hover texts are tooltips.
#include "client/SidebarRegistries.h"
#include "gamewindow/market/TDepotSearchWidgetController.h"
#include "gamewindow/sidebar/TBattleListControllerStorage.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "config/TSidebarOptions.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "input/TGameActionToggleWidget.h"
#include "input/TGameActionVip.h"
#include "input/TGameActionVipGroup.h"
#include "worldmap/actions/IVipGroupPermission.h"
#include "worldmap/actions/TBattleListDrawCommand.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/actions/TVipWidgetGameActionProvider.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace quarn;
using namespace quarn::gamewindow;
using config::EWidgetType;
using quarn::testsupport::waitUntil;

namespace {

class TCreatesVipGroups : public creatures::IVipGroupPermission {
public:
    bool canCreateVipGroups() const override { return true; }
};

class TWidgetsSession : public sidebartest::TBattleListTestSession {
public:
    TWidgetsSession()
    {
        player->setLevel(27);
        player->setExperience(412000);
        player->setLevelPercent(35);
        player->setHitPoints(310);
        player->setMaxHitPoints(345);
        player->setMana(120);
        player->setMaxMana(400);
        player->setStamina(game::TPlayerMinutes(2400));
        player->setSkill(game::PLAYER_ENTRY_MAGIC_LEVEL, { 18, 16, 16, 40 });
        player->setSkill(game::PLAYER_ENTRY_SWORD_FIGHTING, { 64, 64, 64, 75 });
        vips->setGroups({ { 1, "Ferrymen", true } }, 4);
        vips->addOrUpdateVip(7, "Ilsabet Crane", QString(), 2, false, creatures::EVipState::Online, { 1 });
        vips->addOrUpdateVip(8, "Moss Tallowby", QString(), 5, false, creatures::EVipState::Offline, {});
        points->setUnjustifiedPoints(45, 3, 20, 9, 5, 21, 0);
    }

    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return vips; }
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return vipActions;
    }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return points;
    }

    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<creatures::TVipStorage> vips = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> vipActions
        = std::make_shared<creatures::TVipWidgetGameActionProvider>(vips, nullptr);
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> points
        = std::make_shared<creatures::TUnjustifiedPointsStorage>();
};

class SidebarWidgetsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    SidebarWidgetsWindow()
        : TDialogWindowTest(QSize(1280, 800))
    {
    }

    // The shown item named `name` below `root` whose `property` reads `value`, once it has come to rest; none when no
    // such item rests within five seconds.
    QQuickItem* placedItemWith(QQuickItem* root, const char* name, const char* property, const QString& value)
    {
        QQuickItem* found = nullptr;
        const bool placed = waitUntil(
            [&] {
                for (QQuickItem* shown : dialogtest::findItems(root, QString::fromLatin1(name)))
                    if (shown->isVisible() && shown->property(property).toString() == value)
                        found = shown;
                return found != nullptr && waitUntilPlaced(found);
            },
            5000);
        return placed ? found : nullptr;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        input::registerGameActionMetaType();
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        fixture.controller->showGameScreen();
        mapWindow = std::make_unique<TMapWindowController>(fixture.controller->mapWindowPane(), fixture.options, mouse);
        sidebars = std::make_shared<TSidebarManager>(&engine, fixture.item("rightSidebarPlaceholder"),
            fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
            fixture.item("leftSidebarManager"));
        QObject::connect(mapWindow.get(), &TMapWindowController::unusedWidthChanged, sidebars.get(),
            &TSidebarManager::onUnusedWidthChanged);
        widgets = std::make_unique<TSidebarWidgetsManager>(sidebars, TLayoutContainerWindows {}, mouse, nullptr,
            fixture.options, nullptr, &spells, fixture.controller->getGameWindowItem(), client::sidebarWidgetKinds(),
            client::serverOpenedWidgetKinds());
        premium->setPremiumData(true, 0);
        widgets->setPremiumTimeStorage(premium);
        mapWindow->onUnusedWidthChanged();
        widgets->setGameSession(session);
        for (const EWidgetType kind :
            { EWidgetType::SKILLS, EWidgetType::SPELL_LIST, EWidgetType::VIP, EWidgetType::UNJUSTIFIED_POINTS })
            widgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), 0));
        QTest::qWait(200);
    }

    void TearDown() override
    {
        TContextMenuController::instance().reset();
        TDialogWindowTest::TearDown();
    }

    // Makes the skills widget take what is left of the first column, which then is full.
    TSidebarController* fillFirstColumn()
    {
        TSidebarController* column = sidebars->sidebars().at(0).get();
        QQuickItem* skills = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
        skills->setProperty("maxContentHeight", 10000);
        skills->setProperty(
            "maximizedContentHeight", skills->property("maximizedContentHeight").toInt() + column->remainingHeight());
        EXPECT_TRUE(waitUntil([&] { return column->remainingHeight() == 0; }, 5000));
        return column;
    }

    static QQuickItem* columnPart(TSidebarController* column, const char* name)
    {
        return dialogtest::findItems(column->sidebarQuickItem(), QLatin1String(name)).value(0);
    }
    static QQuickItem* waitingSign(TSidebarController* column) { return columnPart(column, "sidebarWidgetsBelowSign"); }
    // The names a sign shows, in its order, without the commas between them.
    static QStringList signNames(const QQuickItem* sign)
    {
        QList<QQuickItem*> names;
        if (sign)
            for (QQuickItem* name :
                dialogtest::findItems(const_cast<QQuickItem*>(sign), QStringLiteral("sidebarSignName")))
                if (name->isVisible())
                    names << name;
        std::sort(names.begin(), names.end(), [](const QQuickItem* first, const QQuickItem* second) {
            const QPointF a = first->mapToScene(QPointF());
            const QPointF b = second->mapToScene(QPointF());
            return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
        });
        QStringList texts;
        for (const QQuickItem* name : names) {
            QString text = name->property("text").toString();
            if (text.endsWith(','))
                text.chop(1);
            texts << text;
        }
        return texts;
    }
    static QString signCaption(TSidebarController* column) { return signNames(waitingSign(column)).join(", "); }
    // Whether the sign is one line high and names the first of `expected` on it, in their order, with the count of the
    // others after them.
    static bool signNamesOnOneLine(const QQuickItem* sign, const QStringList& expected)
    {
        const QStringList names = signNames(sign);
        if (!sign || !sign->isVisible() || names.isEmpty() || names != expected.mid(0, names.size()))
            return false;
        QQuickItem* more = find(const_cast<QQuickItem*>(sign), QStringLiteral("sidebarSignMore"));
        const int left = expected.size() - names.size();
        if (more->isVisible() != (left > 0)
            || (left > 0 && more->property("text").toString() != QString("+%1").arg(left)))
            return false;
        const QList<QQuickItem*> entries
            = dialogtest::findItems(const_cast<QQuickItem*>(sign), QStringLiteral("sidebarSignName"));
        for (const QQuickItem* entry : entries + QList<QQuickItem*> { more })
            if (entry->isVisible()
                && (entry->mapToScene(QPointF()).y() != entries.first()->mapToScene(QPointF()).y()
                    || !exactSceneRect(sign).contains(exactSceneRect(entry))))
                return false;
        return sign->height() < 2 * entries.first()->height();
    }
    // The widgets in the column, top to bottom.
    static std::vector<QQuickItem*> columnWidgets(TSidebarController* column)
    {
        std::vector<QQuickItem*> shown;
        for (QQuickItem* widget : column->lowerPane()->childItems())
            if (widget->isVisible())
                shown.push_back(widget);
        std::sort(shown.begin(), shown.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
        return shown;
    }
    static QRectF exactSceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    static QQuickItem* captionBar(const QQuickItem* widget)
    {
        return widget->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    }
    static QQuickItem* widgetCaptioned(TSidebarController* column, const QString& caption)
    {
        for (QQuickItem* widget : columnWidgets(column))
            if (widget->property("caption").toString() == caption)
                return widget;
        return nullptr;
    }
    // What breaks the rules of the column's signs, empty while they hold: no widget shows under a sign, and each sign
    // names, on its one line, exactly the widgets whose caption bars lie wholly or partly beyond the view at its end.
    static std::string signFaults(TSidebarController* column)
    {
        const QRectF shown = exactSceneRect(columnPart(column, "sidebarLowerView"));
        QQuickItem* above = columnPart(column, "sidebarWidgetsAboveSign");
        QQuickItem* below = columnPart(column, "sidebarWidgetsBelowSign");
        QStringList beyondAbove;
        QStringList beyondBelow;
        QString faults;
        for (const QQuickItem* widget : columnWidgets(column)) {
            const QString caption = widget->property("caption").toString();
            const QRectF bar = exactSceneRect(captionBar(widget));
            if (bar.top() < shown.top() - 0.5)
                beyondAbove << caption;
            if (bar.bottom() > shown.bottom() + 0.5)
                beyondBelow << caption;
            const QRectF visible = exactSceneRect(widget) & shown;
            for (const QQuickItem* sign : { above, below }) {
                const QRectF covered = visible & exactSceneRect(sign);
                if (sign->isVisible() && covered.width() > 0.5 && covered.height() > 0.5)
                    faults += QString("%1 shows under the sign naming \"%2\" from %3 to %4; ")
                                  .arg(caption, signNames(sign).join(", "))
                                  .arg(covered.top())
                                  .arg(covered.bottom());
            }
        }
        for (const auto& [sign, beyond] : { std::pair(above, beyondAbove), std::pair(below, beyondBelow) })
            if (beyond.isEmpty() ? sign->isVisible() : !signNamesOnOneLine(sign, beyond))
                faults += QString("a sign names \"%1\", beyond the view lie \"%2\"; ")
                              .arg(sign->isVisible() ? signNames(sign).join(", ") : QString())
                              .arg(beyond.join(", "));
        return faults.toStdString();
    }
    // The widgets whose caption bars the view's upper edge cuts in two.
    static std::string captionBarsCutAtTheTop(TSidebarController* column)
    {
        const QRectF shown = exactSceneRect(columnPart(column, "sidebarLowerView"));
        QStringList cut;
        for (const QQuickItem* widget : columnWidgets(column)) {
            const QRectF bar = exactSceneRect(captionBar(widget));
            if (bar.top() < shown.top() - 0.5 && bar.bottom() > shown.top() + 0.5)
                cut << widget->property("caption").toString();
        }
        return cut.join(", ").toStdString();
    }
    // One notch of the mouse wheel at `at`, turned towards the player: the view under it scrolls down.
    void turnWheelDownAt(const QPoint& at)
    {
        QWheelEvent wheel(QPointF(at), QPointF(window.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
    }

    // The player makes the window lower or higher; the game window and its columns follow.
    void setWindowHeight(int height)
    {
        window.resize(1280, height);
        fixture.root->setSize(QSizeF(1280, height));
        ASSERT_TRUE(
            waitUntil([&] { return sidebars->sidebars().at(0)->sidebarQuickItem()->height() == height; }, 5000));
        QTest::qWait(300);
    }

    // Draws the column's scroll bar handle down to the bar's lower end, or up to its upper end.
    void dragScrollBarToItsEnd(TSidebarController* column, bool lowerEnd = true)
    {
        QQuickItem* bar = columnPart(column, "sidebarLowerScrollBar");
        ASSERT_NE(bar, nullptr);
        QQuickItem* handle = bar->findChild<QQuickItem*>(QStringLiteral("quarnScrollBarHandle"));
        ASSERT_NE(handle, nullptr);
        const QPoint from = sceneRect(handle).center();
        const QPoint to(from.x(), lowerEnd ? sceneRect(bar).bottom() : sceneRect(bar).top());
        QTest::mouseMove(&window, from);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(&window, from + (to - from) * step / 8);
            QTest::qWait(20);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
    }

    TSidebarWidgetControllerBase* openBattleList()
    {
        widgets->handleGameAction(
            std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::BATTLE_LIST), 255));
        return widgets->battleListStorage().primaryBattleList();
    }

    gamewindowtest::TGameWindowFixture fixture { engine, window };
    game::TSpellInfoStorage spells;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse = sidebartest::makeBattleListMouseMapper();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(fixture.clock);
    std::shared_ptr<TWidgetsSession> session = std::make_shared<TWidgetsSession>();
    std::unique_ptr<TMapWindowController> mapWindow;
    std::shared_ptr<TSidebarManager> sidebars;
    std::unique_ptr<TSidebarWidgetsManager> widgets;
};

TEST_F(SidebarWidgetsWindow, TheFourWidgetsStandInTheFirstColumnOneBelowTheOther)
{
    const EWidgetType kinds[]
        = { EWidgetType::SKILLS, EWidgetType::SPELL_LIST, EWidgetType::VIP, EWidgetType::UNJUSTIFIED_POINTS };
    const QRect column = sceneRect(sidebars->sidebars().at(0)->sidebarQuickItem());
    int previousBottom = column.top();
    for (const EWidgetType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->widgetQuickItem(), nullptr);
        EXPECT_EQ(widget->parentSidebarId(), 0);
        EXPECT_TRUE(widget->widgetQuickItem()->isVisible());
        const QRect area = sceneRect(widget->widgetQuickItem());
        EXPECT_TRUE(column.contains(area)) << "inside the column";
        EXPECT_GE(area.top(), previousBottom) << "below the widget before";
        previousBottom = area.bottom();
    }
    const QImage picture = window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-widgets.png"));

    // The skills rows show the session's values.
    auto* skills = dynamic_cast<TSkillsWidgetController*>(widgets->openWidget(EWidgetType::SKILLS));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->valueRow(game::PLAYER_ENTRY_LEVEL)->getValueString(), "27");
    QStringList shownValues;
    for (const QQuickItem* value : dialogtest::findItems(skills->widgetQuickItem(), QStringLiteral("skillValue")))
        if (value->isVisible())
            shownValues << value->property("text").toString();
    EXPECT_TRUE(shownValues.contains("412,000")) << shownValues.join(' ').toStdString();
    EXPECT_TRUE(shownValues.contains("64"));

    // Both VIPs show once (groups are not shown), each name laid out with its font within its row.
    auto* vip = dynamic_cast<TVipWidgetController*>(widgets->openWidget(EWidgetType::VIP));
    ASSERT_NE(vip, nullptr);
    QStringList names;
    for (const QQuickItem* name : dialogtest::findItems(vip->widgetQuickItem(), QStringLiteral("vipName"))) {
        names << name->property("text").toString();
        const QFontMetricsF metrics(name->property("font").value<QFont>());
        const QString shown = metrics.elidedText(name->property("text").toString(), Qt::ElideRight, name->width());
        EXPECT_NEAR(name->property("contentWidth").toReal(), metrics.horizontalAdvance(shown), 1.0);
    }
    names.sort();
    EXPECT_EQ(names, QStringList({ "Ilsabet Crane", "Moss Tallowby" }));
}

// The VIP list re-sorts, rebuilds or loses rows while the button is held on a row: the click, and the menu it opens, go
// to the VIP the row showed when the button went down, or to none once that VIP has left the list.
TEST_F(SidebarWidgetsWindow, AClickOnAVipRowActsOnTheVipItShowedWhenThePressBegan)
{
    // Left click edits a VIP or a group, right click opens the menu.
    mouse->insertScheme(
        2, { { 7, Qt::LeftButton, Qt::NoModifier, { 125, 130 } }, { 7, Qt::RightButton, Qt::NoModifier, { 2 } } });
    session->vipActions->setGroupPermission(std::make_shared<TCreatesVipGroups>());
    mouse->selectScheme(2, 0);
    auto* vip = dynamic_cast<TVipWidgetController*>(widgets->openWidget(EWidgetType::VIP));
    ASSERT_NE(vip, nullptr);
    vip->proxy().setSortOrder(TVipWidgetDataModelSortFilterProxy::BY_STATE);
    QSignalSpy published(vip, &TSidebarWidgetControllerBase::publishGameAction);
    QSignalSpy picked(TContextMenuController::instance().get(), &TContextMenuController::publishGameAction);
    const auto vipNamed = [](const QSignalSpy& spy) {
        const auto action = spy.isEmpty() ? nullptr : spy.last().at(0).value<std::shared_ptr<input::IGameAction>>();
        if (const auto* group = dynamic_cast<const input::TGameActionVipGroup*>(action.get()))
            return std::to_string(group->getType()) + " " + group->getGroupName().toStdString();
        const auto* named = dynamic_cast<const input::TGameActionVip*>(action.get());
        return named ? std::to_string(named->getType()) + " " + named->getName().toStdString() : std::string();
    };
    const auto nameShownAt = [&](const QPoint& at) {
        for (QQuickItem* row : dialogtest::findItems(vip->widgetQuickItem(), QStringLiteral("vipRow")))
            if (row->isVisible() && sceneRect(row).contains(at))
                return row->property("name").toString();
        return QString();
    };
    // Presses on the VIP's row, changes the list while the button is down, and lets the button go once the row shows
    // another VIP or none.
    const auto holdOnRowWhile = [&](const QString& name, Qt::MouseButton button, const std::function<void()>& change) {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (QQuickItem* shown : dialogtest::findItems(vip->widgetQuickItem(), QStringLiteral("vipRow")))
                    if (shown->isVisible() && shown->property("name").toString() == name)
                        row = shown;
                return row != nullptr;
            },
            5000));
        const QPoint at = sceneRect(row).center();
        QCursor::setPos(window.mapToGlobal(at));
        QTest::mouseMove(&window, at);
        QTest::mousePress(&window, button, Qt::NoModifier, at);
        change();
        EXPECT_TRUE(waitUntil([&] { return nameShownAt(at) != name; }, 5000)) << name.toStdString();
        QTest::mouseRelease(&window, button, Qt::NoModifier, at);
    };

    // Re-sorted: the VIPs change places as one logs in and the other out.
    ASSERT_NO_FATAL_FAILURE(holdOnRowWhile("Ilsabet Crane", Qt::LeftButton, [&] {
        session->vips->setVipState(8, creatures::EVipState::Online);
        session->vips->setVipState(7, creatures::EVipState::Offline);
    }));
    EXPECT_EQ(vipNamed(published), "125 Ilsabet Crane");

    // Rebuilt: a new VIP comes first, and every row is made anew.
    ASSERT_NO_FATAL_FAILURE(holdOnRowWhile("Moss Tallowby", Qt::RightButton, [&] {
        session->vips->addOrUpdateVip(5, "Aubrey Fenwick", QString(), 1, false, creatures::EVipState::Online, {});
    }));
    // The menu's first line edits the VIP the menu was opened for.
    QQuickItem* line = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (line = dialogtest::findItems(window.contentItem(), "contextMenuLine").value(0)) != nullptr; },
        5000))
        << "the menu opens";
    ASSERT_TRUE(waitUntilPlaced(line));
    const QPoint lineCentre = sceneRect(line).center();
    QCursor::setPos(window.mapToGlobal(lineCentre));
    QTest::mouseMove(&window, lineCentre);
    click(line);
    EXPECT_TRUE(waitUntil([&] { return !picked.isEmpty(); }, 3000));
    EXPECT_EQ(vipNamed(picked), "125 Moss Tallowby");

    // Gone: the pressed VIP leaves the list and the one below moves into its row.
    const int before = published.count();
    ASSERT_NO_FATAL_FAILURE(holdOnRowWhile("Aubrey Fenwick", Qt::LeftButton, [&] { session->vips->removeVip(5); }));
    QTest::qWait(200);
    EXPECT_EQ(published.count(), before) << vipNamed(published);

    // A group's heading takes the click for its group.
    vip->proxy().setShowGroups(true);
    QQuickItem* heading = placedItemWith(vip->widgetQuickItem(), "vipGroupSection", "text", "Ferrymen");
    ASSERT_NE(heading, nullptr);
    const QPoint headingCentre = sceneRect(heading).center();
    QCursor::setPos(window.mapToGlobal(headingCentre));
    QTest::mouseMove(&window, headingCentre);
    click(heading);
    EXPECT_EQ(vipNamed(published), "130 Ferrymen");
}

// The column is full when the player opens the battle list: the battle list comes last, and the others make room for
// it, so that the player sees it in the column, not below its end unseen.
TEST_F(SidebarWidgetsWindow, AWidgetOpenedInAFullColumnIsShownInsideIt)
{
    ASSERT_EQ(sidebars->sidebars().size(), 1u) << "no other column has room";
    TSidebarController* column = fillFirstColumn();
    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    EXPECT_EQ(battleList->parentSidebarId(), 0);
    QQuickItem* view = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    ASSERT_NE(view, nullptr);
    const QRect shown = sceneRect(view);
    QQuickItem* last = widgets->openWidget(EWidgetType::UNJUSTIFIED_POINTS)->widgetQuickItem();
    EXPECT_TRUE(waitUntil(
        [&] {
            const QRect placed = sceneRect(battleList->widgetQuickItem());
            return shown.contains(placed) && placed.top() >= sceneRect(last).bottom();
        },
        5000))
        << "the battle list lies at " << sceneRect(battleList->widgetQuickItem()).top() << " to "
        << sceneRect(battleList->widgetQuickItem()).bottom() << ", the column shows " << shown.top() << " to "
        << shown.bottom();
    EXPECT_TRUE(battleList->widgetQuickItem()->isVisible());
    // The widgets already there made room for it: the first one's caption bar is still in view, and the one that
    // gave up its height keeps a few rows.
    QQuickItem* skills = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
    EXPECT_TRUE(shown.contains(sceneRect(skills->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader")))))
        << "the column scrolled to " << view->property("contentY").toReal();
    EXPECT_GE(skills->property("shownContentHeight").toInt(), skills->property("leastFittedContentHeight").toInt());
    EXPECT_GE(skills->property("leastFittedContentHeight").toInt(), 60);
    window.grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-full-column.png"));
}

// The widgets already in a full column cannot make all the room the spell list needs when the player opens it again:
// the list keeps about four of the rows it opens with, and the column scrolls to show it whole, instead of squeezing
// it to a row or two; the sign at the view's upper end names the widget that left the view.
TEST_F(SidebarWidgetsWindow, AWidgetOpenedInAFullColumnKeepsTheHeightItOpensWith)
{
    // The player closes the spell list by the close button on its caption bar.
    QQuickItem* close = find(
        widgets->openWidget(EWidgetType::SPELL_LIST)->widgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_TRUE(waitUntilPlaced(close));
    click(close);
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SPELL_LIST) == nullptr; }, 5000));
    // And leaves the column, to open the list again from elsewhere.
    QTest::mouseMove(&window, QPoint(10, 10));
    // It opens again at its own first height, as for a character whose options hold none.
    config::TSpellListSettings fresh = session->sidebarOptions->spellListWidgetOptions();
    fresh.base = {};
    session->sidebarOptions->setSpellListWidgetOptions(fresh);
    TSidebarController* column = fillFirstColumn();
    // The skills widget that fills the column keeps its height.
    QQuickItem* skills = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
    skills->setProperty("minContentHeight", skills->property("maximizedContentHeight"));
    widgets->handleGameAction(
        std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::SPELL_LIST), 255));
    TSidebarWidgetControllerBase* spellList = widgets->openWidget(EWidgetType::SPELL_LIST);
    ASSERT_NE(spellList, nullptr);
    QQuickItem* item = spellList->widgetQuickItem();
    QQuickItem* view = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    ASSERT_NE(view, nullptr);
    ASSERT_LT(item->property("initialHeight").toInt(), view->height()) << "the view holds the list whole";
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(item)); }, 5000))
        << "the column shows the list whole; it scrolled to " << view->property("contentY").toReal();
    QTest::qWait(300);
    EXPECT_GE(spellList->maximizedContentHeight(), 4 * item->property("rowHeight").toInt());
    EXPECT_GT(spellList->maximizedContentHeight(), item->property("leastFittedContentHeight").toInt());
    EXPECT_TRUE(sceneRect(view).contains(sceneRect(item)));
    EXPECT_TRUE(
        signNames(columnPart(column, "sidebarWidgetsAboveSign")).contains(skills->property("caption").toString()))
        << signNames(columnPart(column, "sidebarWidgetsAboveSign")).join(", ").toStdString();
}

// A widget opened while the pointer rests on the column's widgets (from a button of one of them, say) leaves the
// column where it is, so that nothing moves under the pointer; once the pointer leaves them, the others make room for
// the new widget.
TEST_F(SidebarWidgetsWindow, AWidgetOpenedUnderThePointerWaitsUntilThePointerLeavesTheColumn)
{
    TSidebarController* column = fillFirstColumn();
    QQuickItem* view = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    ASSERT_NE(view, nullptr);
    QQuickItem* skills = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
    const QPoint onSkills = sceneRect(skills).center();
    QTest::mouseMove(&window, onSkills + QPoint(1, 1));
    QTest::mouseMove(&window, onSkills);
    const QRect skillsBefore = sceneRect(skills);

    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    QTest::qWait(500);
    EXPECT_EQ(view->property("contentY").toReal(), 0.0) << "the column stays while the pointer rests on it";
    EXPECT_EQ(sceneRect(skills), skillsBefore);
    EXPECT_FALSE(sceneRect(view).contains(sceneRect(battleList->widgetQuickItem())));
    // A sign at the column's lower end names the widget that waits there.
    QQuickItem* sign = waitingSign(column);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_TRUE(sceneRect(column->sidebarQuickItem()).contains(sceneRect(sign)));
    EXPECT_TRUE(signCaption(column).contains(battleList->widgetQuickItem()->property("caption").toString()))
        << signCaption(column).toStdString();

    QTest::mouseMove(&window, QPoint(10, 10));
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(battleList->widgetQuickItem())); }, 5000))
        << "the column shows the battle list once the pointer has left; it scrolled to "
        << view->property("contentY").toReal();
    EXPECT_FALSE(sign->isVisible());
}

// The sign of a widget waiting below the column's end shows it when the player clicks the sign, while the pointer
// is still over the column.
TEST_F(SidebarWidgetsWindow, TheSignOfAWaitingWidgetShowsItWhenClicked)
{
    TSidebarController* column = fillFirstColumn();
    QQuickItem* view = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    ASSERT_NE(view, nullptr);
    const QPoint onSkills = sceneRect(widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem()).center();
    QTest::mouseMove(&window, onSkills + QPoint(1, 1));
    QTest::mouseMove(&window, onSkills);
    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    QQuickItem* sign = waitingSign(column);
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sign->isVisible(); }, 5000));

    const QPoint onSign = sceneRect(sign).center();
    const qreal waiting = view->property("contentY").toReal();
    QTest::mouseMove(&window, onSign);
    // The sign is part of the column: nothing moves while the pointer comes to rest on it.
    QTest::qWait(300);
    EXPECT_EQ(view->property("contentY").toReal(), waiting) << "the column moved as the pointer reached its sign";
    EXPECT_TRUE(sign->isVisible() && sceneRect(sign).contains(onSign));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, onSign);
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(battleList->widgetQuickItem())); }, 5000))
        << "the click on the sign shows the battle list; the column scrolled to "
        << view->property("contentY").toReal();
    EXPECT_TRUE(column->pointerOnWidgets()) << "the pointer never left the column";
    EXPECT_FALSE(sign->isVisible());
}

// The sign of a widget waiting below the column's end goes once the player has brought the widget's caption bar into
// view by dragging the column's scroll bar, while the pointer stays over the column: it names no widget in view.
TEST_F(SidebarWidgetsWindow, TheSignOfAWaitingWidgetGoesOnceThePlayerScrolledTheWidgetIntoView)
{
    TSidebarController* column = fillFirstColumn();
    QQuickItem* view = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    QQuickItem* bar
        = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerScrollBar")).value(0);
    ASSERT_TRUE(view && bar);
    const QPoint onSkills = sceneRect(widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem()).center();
    QTest::mouseMove(&window, onSkills + QPoint(1, 1));
    QTest::mouseMove(&window, onSkills);
    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    QQuickItem* sign = waitingSign(column);
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sign->isVisible() && bar->isVisible(); }, 5000));
    QQuickItem* header = battleList->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(sceneRect(view).contains(sceneRect(header)));

    ASSERT_NO_FATAL_FAILURE(dragScrollBarToItsEnd(column));
    ASSERT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(header)); }, 5000))
        << "the column scrolled to " << view->property("contentY").toReal();
    EXPECT_TRUE(column->pointerOnWidgets()) << "the pointer never left the column";
    EXPECT_TRUE(waitUntil([&] { return !sign->isVisible(); }, 2000)) << signCaption(column).toStdString();
}

// Eight creatures around, and the column full when the battle list opens at its end, the window's lower edge: the
// rows that do not fit scroll by their bar, and the list's handle, drawn down to the window's edge and held there,
// makes the list taller while the column scrolls along.
TEST_F(SidebarWidgetsWindow, ABattleListAtTheWindowsEdgeScrollsItsRowsAndGrowsWhileItsHandleIsHeldThere)
{
    ASSERT_NO_FATAL_FAILURE(fillFirstColumn());
    widgets->handleGameAction(
        std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::BATTLE_LIST), 255));
    TSidebarWidgetControllerBase* battleList = widgets->battleListStorage().primaryBattleList();
    ASSERT_NE(battleList, nullptr);
    std::vector<creatures::TBattleListDrawCommand> around;
    for (uint32_t creature = 1; creature <= 8; ++creature) {
        creatures::TBattleListDrawCommand row;
        row.creatureId = 0x40000000 + creature;
        row.name = QStringLiteral("marsh hopper %1").arg(creature);
        row.healthFraction = 1.0F;
        row.isOnMap = true;
        around.push_back(row);
    }
    widgets->battleListStorage().model().updateDrawCommands(around);

    QQuickItem* item = battleList->widgetQuickItem();
    QQuickItem* rows = dialogtest::findItems(item, QStringLiteral("battleListRows")).value(0);
    QQuickItem* bar = dialogtest::findItems(item, QStringLiteral("battleListScrollBar")).value(0);
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rows->property("count").toInt() == 8; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return rows->property("contentHeight").toReal() > rows->height(); }, 2000))
        << rows->property("contentHeight").toReal() << " of rows in " << rows->height();
    EXPECT_TRUE(waitUntil([&] { return bar->isVisible() && bar->width() > 0; }, 2000)) << "the rows' scroll bar";
    // Wide enough to take, and its handle stands out light from the groove.
    EXPECT_GE(bar->width(), 8.0);
    QQuickItem* barHandle = bar->findChild<QQuickItem*>(QStringLiteral("quarnScrollBarHandle"));
    ASSERT_NE(barHandle, nullptr);
    QImage drawn;
    ASSERT_TRUE(waitUntil([&] { return !(drawn = window.grabWindow()).isNull(); }, 2000));
    const QPoint handleMiddle = sceneRect(barHandle).center();
    const QPoint grooveBelow(handleMiddle.x(), sceneRect(bar).bottom() - 2);
    ASSERT_GT(grooveBelow.y(), sceneRect(barHandle).bottom()) << "the handle leaves groove below it";
    EXPECT_GT(qGray(drawn.pixel(handleMiddle)), 140) << "a light handle";
    EXPECT_GT(qGray(drawn.pixel(handleMiddle)) - qGray(drawn.pixel(grooveBelow)), 80) << "on a dark groove";

    QQuickItem* handle = dialogtest::findItems(item, QStringLiteral("sidebarWidgetResizeHandle")).value(0);
    ASSERT_NE(handle, nullptr);
    const int windowHeight = window.height();
    ASSERT_TRUE(waitUntil([&] { return sceneRect(handle).bottom() < windowHeight; }, 5000))
        << "the column shows the new list's handle";
    const int before = battleList->maximizedContentHeight();
    const QPoint start = sceneRect(handle).center();
    const QPoint edge(start.x(), windowHeight - 1);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(&window, start + (edge - start) * step / 4);
        QTest::qWait(10);
    }
    // Held at the edge until the list has grown by three rows, however slowly a loaded machine runs its timers.
    EXPECT_TRUE(waitUntil([&] { return battleList->maximizedContentHeight() >= before + 3 * 24; }, 10000))
        << "grown by three rows at least: " << battleList->maximizedContentHeight() << " from " << before;
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_LT(sceneRect(handle).bottom(), windowHeight) << "the handle stays in view";
    EXPECT_GE(rows->height() + 0.5, 4 * 24.0);
    window.grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-battle-list-grown.png"));
}

// The skills rows' hover texts are the program's tooltips: shown above everything in the window on their own
// background, whole, not cut by the widget's edge.
TEST_F(SidebarWidgetsWindow, ASkillsRowsHoverTextIsATooltipOverTheWindow)
{
    auto* skills = dynamic_cast<TSkillsWidgetController*>(widgets->openWidget(EWidgetType::SKILLS));
    ASSERT_NE(skills, nullptr);
    const QString tooltip = skills->valueRow(game::PLAYER_ENTRY_LEVEL)->getTooltip();
    ASSERT_FALSE(tooltip.isEmpty());
    QQuickItem* levelRow = nullptr;
    for (QQuickItem* value : dialogtest::findItems(skills->widgetQuickItem(), QStringLiteral("skillValue")))
        if (value->isVisible() && value->property("text").toString() == "27")
            levelRow = value->parentItem();
    ASSERT_NE(levelRow, nullptr);
    QQuickItem* area = dialogtest::findItems(levelRow, QStringLiteral("skillTooltipArea")).value(0);
    ASSERT_NE(area, nullptr);

    const QPoint point = sceneRect(levelRow).center();
    QCursor::setPos(window.mapToGlobal(point));
    QTest::mouseMove(&window, point);
    QQuickItem* shown = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto instances = area->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
            shown = instances.isEmpty() ? nullptr : instances.first();
            return shown != nullptr;
        },
        3000))
        << "the tooltip shows after the pointer rested on the row";
    EXPECT_EQ(shown->parentItem(), window.contentItem()) << "above everything in the window";
    EXPECT_EQ(shown->property("text").toString(), skills->valueRow(game::PLAYER_ENTRY_LEVEL)->getTooltip());
    const QRect drawn = sceneRect(shown);
    EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(drawn));
    QImage picture;
    ASSERT_TRUE(waitUntil([&] { return !(picture = window.grabWindow()).isNull(); }, 2000));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-skills-tooltip.png"));
    const QRgb background = shown->property("color").value<QColor>().rgb();
    int backgroundPixels = 0;
    const QRect inside = drawn.adjusted(2, 2, -2, -2) & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            backgroundPixels += (picture.pixel(x, y) & 0xffffff) == (background & 0xffffff) ? 1 : 0;
    EXPECT_GT(backgroundPixels, inside.width() * inside.height() / 2) << "drawn on its own background";
}

// A VIP row's hover text names the VIP and its state in the program's tooltip, on its own background above the
// window, not as bare letters over the row above.
TEST_F(SidebarWidgetsWindow, AVipRowsHoverTextIsATooltip)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    engine.retranslate();
    auto* vip = dynamic_cast<TVipWidgetController*>(widgets->openWidget(EWidgetType::VIP));
    ASSERT_NE(vip, nullptr);
    QQuickItem* row = placedItemWith(vip->widgetQuickItem(), "vipRow", "name", "Ilsabet Crane");
    ASSERT_NE(row, nullptr);

    const QPoint point = sceneRect(row).center();
    QCursor::setPos(window.mapToGlobal(point + QPoint(1, 0)));
    QTest::qWait(50);
    QCursor::setPos(window.mapToGlobal(point));
    QString text;
    EXPECT_TRUE(waitUntil([&] { return !(text = gamewindowuitest::shownToolTipText(window)).isEmpty(); }, 3000));
    EXPECT_EQ(text.toStdString(), "Ilsabet Crane (Online)");
}

// A widget's resize handle shows a grip below its content, and takes the pointer a few pixels into the content's lower
// end too: pressed there and drawn down, the widget grows by as much.
TEST_F(SidebarWidgetsWindow, AWidgetsResizeHandleShowsItsGripAndTakesThePointerNearIt)
{
    TSidebarWidgetControllerBase* vip = widgets->openWidget(EWidgetType::VIP);
    ASSERT_NE(vip, nullptr);
    QQuickItem* item = vip->widgetQuickItem();
    QQuickItem* grip = item->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetResizeGrip"));
    ASSERT_NE(grip, nullptr);
    QImage picture;
    ASSERT_TRUE(waitUntil([&] { return !(picture = window.grabWindow()).isNull(); }, 2000));
    const QRect gripArea = sceneRect(grip);
    ASSERT_GE(gripArea.width(), 20);
    // The grip's first line against the frame beside it.
    const QPoint onLine(gripArea.center().x(), gripArea.top());
    const QPoint besideGrip(gripArea.left() - 10, gripArea.top());
    EXPECT_GT(qGray(picture.pixel(onLine)) - qGray(picture.pixel(besideGrip)), 40)
        << "the grip is drawn: " << qGray(picture.pixel(onLine)) << " against " << qGray(picture.pixel(besideGrip));

    const int before = vip->maximizedContentHeight();
    const int gripTop = gripArea.top() - 1;
    const QPoint start(gripArea.center().x() - 40, gripTop - 3);
    QTest::mouseMove(&window, start);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(&window, start + QPoint(0, 6 * step));
        QTest::qWait(10);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 30));
    EXPECT_EQ(vip->maximizedContentHeight(), before + 30) << "taken three pixels above the grip's strip";
}

// The player's layout comes back with a second column full of tall widgets, in a window 720 pixels high: the column
// fits them in without squeezing any below a few rows, and shows its first widget's caption bar, not scrolled down
// to the last one.
TEST_F(SidebarWidgetsWindow, ARestoredFullColumnShowsItsFirstWidgetAndEachWidgetKeepsAFewRows)
{
    // The restore opens the widgets by game actions, which the game client's router brings back to the manager.
    QObject::connect(widgets.get(), &TSidebarWidgetsManager::publishGameAction, widgets.get(),
        &TSidebarWidgetsManager::handleGameAction);
    window.resize(1280, 720);
    fixture.root->setSize(QSizeF(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return sidebars->sidebars().at(0)->sidebarQuickItem()->height() == 720; }, 5000));
    config::TSkillsWidgetSettings skills = session->sidebarOptions->skillsWidgetOptions();
    skills.base.contentHeight = 420;
    session->sidebarOptions->setSkillsWidgetOptions(skills);
    config::TVipWidgetSettings vips = session->sidebarOptions->vipWidgetOptions();
    vips.base.contentHeight = 360;
    session->sidebarOptions->setVipWidgetOptions(vips);
    config::TSpellListSettings spellList = session->sidebarOptions->spellListWidgetOptions();
    spellList.base.contentHeight = 300;
    session->sidebarOptions->setSpellListWidgetOptions(spellList);
    const auto kind = [](EWidgetType type) { return std::make_pair(static_cast<int>(type), 0); };
    session->sidebarOptions->setSidebarWidgetsManagerOptions(
        { { { kind(EWidgetType::UNJUSTIFIED_POINTS) },
              { kind(EWidgetType::SKILLS), kind(EWidgetType::VIP), kind(EWidgetType::SPELL_LIST) } },
            0 });
    ASSERT_TRUE(waitUntil(
        [&] {
            const TSidebarWidgetControllerBase* spells = widgets->openWidget(EWidgetType::SPELL_LIST);
            return sidebars->sidebars().size() == 2 && spells && spells->parentSidebarId() == 1;
        },
        5000));
    TSidebarController* second = sidebars->sidebars().at(1).get();
    QQuickItem* view = dialogtest::findItems(second->sidebarQuickItem(), QStringLiteral("sidebarLowerView")).value(0);
    ASSERT_NE(view, nullptr);
    QTest::qWait(1200);
    const QRect shown = sceneRect(view);
    QQuickItem* first = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
    EXPECT_TRUE(shown.contains(sceneRect(first->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader")))))
        << "the first widget's caption bar; the column scrolled to " << view->property("contentY").toReal();
    for (const EWidgetType type : { EWidgetType::SKILLS, EWidgetType::VIP, EWidgetType::SPELL_LIST }) {
        SCOPED_TRACE(static_cast<int>(type));
        const QQuickItem* widget = widgets->openWidget(type)->widgetQuickItem();
        EXPECT_GE(widget->property("maximizedContentHeight").toInt(), 60) << "a few rows";
        EXPECT_TRUE(shown.contains(sceneRect(widget))) << "fitted into the column";
    }
    window.grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-restored-full-column.png"));
}

// Five widgets, and the player makes the window lower: the sign at the view's lower end, one line high, names the
// widgets whose caption bars it covers or that lie below it, as many as the line holds, and counts the others. Scrolled
// to the column's end by the bar, the sign at the view's upper end names the widgets that left the view above, and a
// click on its last name shows that widget.
// While the bar shows, it leaves the widgets, and the buttons at their right edges, clear.
TEST_F(SidebarWidgetsWindow, InALowerWindowTheColumnNamesTheWidgetsOutOfViewAtBothEnds)
{
    // The widgets' captions as the player reads them, not their ids.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    engine.retranslate();
    ASSERT_NE(openBattleList(), nullptr);
    QTest::mouseMove(&window, QPoint(10, 10));
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(300));
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* above = columnPart(column, "sidebarWidgetsAboveSign");
    QQuickItem* below = columnPart(column, "sidebarWidgetsBelowSign");
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    QQuickItem* bar = columnPart(column, "sidebarLowerScrollBar");
    ASSERT_TRUE(above && below && view && bar);
    const auto captionsOutOfView = [&](bool upper) {
        QStringList captions;
        const QRectF sign = exactSceneRect(upper ? above : below);
        const QRectF shown = exactSceneRect(view);
        for (const QQuickItem* widget : columnWidgets(column)) {
            const QRectF caption = exactSceneRect(captionBar(widget));
            const bool out = upper ? caption.top() < (above->isVisible() ? sign.bottom() : shown.top())
                                   : caption.bottom() > (below->isVisible() ? sign.top() : shown.bottom());
            if (out)
                captions << widget->property("caption").toString();
        }
        return captions;
    };

    QStringList expected;
    EXPECT_TRUE(waitUntil(
        [&] {
            expected = captionsOutOfView(false);
            return signNamesOnOneLine(below, expected);
        },
        5000))
        << "the sign, " << below->height() << " high, names \"" << signNames(below).join(", ").toStdString()
        << "\", out of view are \"" << expected.join(", ").toStdString() << "\"";
    EXPECT_GE(expected.size(), 2) << "more than one widget lies below the view";
    EXPECT_FALSE(above->isVisible()) << "the column shows its first widget";
    ASSERT_TRUE(bar->isVisible());
    for (const QQuickItem* widget : columnWidgets(column))
        EXPECT_FALSE(exactSceneRect(widget).intersects(exactSceneRect(bar)))
            << widget->property("caption").toString().toStdString() << " lies under the scroll bar";
    grab("sidebar-sign-below.png");

    ASSERT_NO_FATAL_FAILURE(dragScrollBarToItsEnd(column));
    EXPECT_TRUE(waitUntil(
        [&] {
            expected = captionsOutOfView(true);
            return !below->isVisible() && signNamesOnOneLine(above, expected);
        },
        5000))
        << "the sign, " << above->height() << " high, names \"" << signNames(above).join(", ").toStdString()
        << "\", out of view are \"" << expected.join(", ").toStdString() << "\"";
    EXPECT_GE(expected.size(), 2) << "more than one widget lies above the view";
    grab("sidebar-sign-above.png");

    // The last name on the sign, the one nearest to the view.
    QList<QQuickItem*> names = dialogtest::findItems(above, QStringLiteral("sidebarSignName"));
    ASSERT_FALSE(names.isEmpty());
    QQuickItem* nearest = *std::max_element(names.begin(), names.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y()
            || (a->mapToScene(QPointF()).y() == b->mapToScene(QPointF()).y()
                && a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x());
    });
    const QString shownName = signNames(above).value(signNames(above).size() - 1);
    click(nearest);
    const QQuickItem* shownWidget = nullptr;
    for (const QQuickItem* widget : columnWidgets(column))
        if (widget->property("caption").toString() == shownName)
            shownWidget = widget;
    ASSERT_NE(shownWidget, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            return !captionsOutOfView(true).contains(shownName)
                && exactSceneRect(view).contains(exactSceneRect(captionBar(shownWidget)));
        },
        5000))
        << shownName.toStdString() << " is shown; above the view lie "
        << captionsOutOfView(true).join(", ").toStdString();
}

// The window made lower squeezes the skills widget, and the player closes it by its close button: it stores its own
// height, not the squeezed one, and opens at that height again once the window is high enough.
TEST_F(SidebarWidgetsWindow, AWidgetSqueezedWhenItClosesOpensAgainAtItsOwnHeight)
{
    TSidebarWidgetControllerBase* skills = widgets->openWidget(EWidgetType::SKILLS);
    ASSERT_NE(skills, nullptr);
    QQuickItem* item = skills->widgetQuickItem();
    const int ownHeight = static_cast<int>(item->height());
    const int ownContentHeight = skills->maximizedContentHeight();
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(360));
    ASSERT_TRUE(waitUntil([&] { return item->height() < ownHeight; }, 5000)) << "the column squeezes it";

    QQuickItem* close = find(item, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(close, nullptr);
    QQuickItem* view = columnPart(sidebars->sidebars().at(0).get(), "sidebarLowerView");
    if (!exactSceneRect(view).contains(exactSceneRect(close)))
        ASSERT_NO_FATAL_FAILURE(dragScrollBarToItsEnd(sidebars->sidebars().at(0).get(), false));
    ASSERT_TRUE(waitUntil([&] { return exactSceneRect(view).contains(exactSceneRect(close)); }, 5000))
        << "close at " << sceneRect(close).y() << ", the view from " << sceneRect(view).y() << " scrolled to "
        << view->property("contentY").toReal();
    click(close);
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SKILLS) == nullptr; }, 5000));
    EXPECT_EQ(session->sidebarOptions->skillsWidgetOptions().base.contentHeight, ownContentHeight);

    QTest::mouseMove(&window, QPoint(10, 10));
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(800));
    widgets->handleGameAction(
        std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::SKILLS), 0));
    ASSERT_NE(widgets->openWidget(EWidgetType::SKILLS), nullptr);
    item = widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem();
    EXPECT_TRUE(waitUntil([&] { return static_cast<int>(item->height()) == ownHeight; }, 5000))
        << "opened again at " << item->height() << ", its own height is " << ownHeight;
}

// The four widgets fill the column at a few rows each when the player opens the battle list: they give up more, down
// to their smallest, so that the list shows whole at the height it opens with and every caption bar stays in view; the
// column does not scroll. Closed again by its close button, the list gives them their rows back.
TEST_F(SidebarWidgetsWindow, AWidgetOpenedInAColumnFullAtAFewRowsEachTakesRoomFromTheOthersInsteadOfScrolling)
{
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    ASSERT_NE(view, nullptr);
    // The list's height as it opens in a column with room.
    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    QTest::qWait(300);
    const int listHeight = static_cast<int>(battleList->widgetQuickItem()->height());
    widgets->handleGameAction(
        std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::BATTLE_LIST), 255));
    ASSERT_TRUE(waitUntil([&] { return widgets->battleListStorage().primaryBattleList() == nullptr; }, 5000));

    // A view that holds the four at their smallest and the list, but not the four at a few rows each and the list.
    int fewRows = 0;
    int smallest = 0;
    for (const QQuickItem* widget : columnWidgets(column)) {
        const int frame = widget->property("headerHeight").toInt() + widget->property("resizeHandleHeight").toInt();
        fewRows += frame + widget->property("leastFittedContentHeight").toInt();
        smallest += frame + widget->property("minContentHeight").toInt();
    }
    ASSERT_GT(fewRows - smallest, 40);
    const int besideView = static_cast<int>(column->sidebarQuickItem()->height() - view->height());
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(besideView + smallest + listHeight + (fewRows - smallest) / 2));
    QTest::mouseMove(&window, QPoint(10, 10));
    battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    QTest::qWait(1200);

    EXPECT_EQ(view->property("contentY").toReal(), 0.0) << "the column does not scroll";
    EXPECT_EQ(static_cast<int>(battleList->widgetQuickItem()->height()), listHeight) << "the list opens whole";
    const QRectF shown = exactSceneRect(view);
    for (const QQuickItem* widget : columnWidgets(column))
        EXPECT_TRUE(shown.contains(exactSceneRect(captionBar(widget))))
            << widget->property("caption").toString().toStdString() << "'s caption bar is out of view";
    EXPECT_TRUE(shown.contains(exactSceneRect(battleList->widgetQuickItem())));
    grab("sidebar-room-for-the-opened.png");

    QQuickItem* close = find(battleList->widgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(close, nullptr);
    click(close);
    ASSERT_TRUE(waitUntil([&] { return widgets->battleListStorage().primaryBattleList() == nullptr; }, 5000));
    QTest::mouseMove(&window, QPoint(10, 10));
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const QQuickItem* widget : columnWidgets(column))
                if (widget->height() < widget->property("headerHeight").toInt()
                        + widget->property("resizeHandleHeight").toInt()
                        + widget->property("leastFittedContentHeight").toInt())
                    return false;
            return true;
        },
        5000))
        << "each widget has a few rows again";
}

// In a lower window the player scrolls the column to its end and folds the last widget by its minimise button: its
// caption bar, at the column's end in view, is not covered by a sign naming it, and its button there unfolds it again.
TEST_F(SidebarWidgetsWindow, AFoldedWidgetAtTheColumnsEndShowsItsCaptionBarUncoveredAndUnfoldsByItsButton)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    engine.retranslate();
    ASSERT_NE(openBattleList(), nullptr);
    QTest::mouseMove(&window, QPoint(10, 10));
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(360));
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    QQuickItem* below = columnPart(column, "sidebarWidgetsBelowSign");
    ASSERT_TRUE(view && below);
    ASSERT_NO_FATAL_FAILURE(dragScrollBarToItsEnd(column));
    QQuickItem* last = columnWidgets(column).back();
    QQuickItem* fold = find(last, QStringLiteral("sidebarWidgetMinimiseButton"));
    ASSERT_NE(fold, nullptr);
    ASSERT_TRUE(waitUntil([&] { return exactSceneRect(view).contains(exactSceneRect(fold)); }, 5000));
    click(fold);
    ASSERT_TRUE(waitUntil([&] { return !last->property("maximized").toBool(); }, 5000));
    QTest::mouseMove(&window, QPoint(10, 10));
    QTest::qWait(500);

    EXPECT_TRUE(exactSceneRect(view).contains(exactSceneRect(captionBar(last))))
        << "the folded widget's caption bar in view, from " << exactSceneRect(captionBar(last)).top() << " to "
        << exactSceneRect(captionBar(last)).bottom() << " in a view ending at " << exactSceneRect(view).bottom();
    EXPECT_FALSE(below->isVisible() && exactSceneRect(below).intersects(exactSceneRect(captionBar(last))))
        << "a sign naming \"" << signNames(below).join(", ").toStdString() << "\" covers it";
    grab("sidebar-folded-at-the-end.png");
    click(fold);
    EXPECT_TRUE(waitUntil([&] { return last->property("maximized").toBool(); }, 5000)) << "its button unfolds it";
}

// In a column of room the skills widget, opened for a character that has no height of its own for it, opens with every
// row in view, down to its last skill, and keeps that height as its own; the column still has room below it.
TEST_F(SidebarWidgetsWindow, TheSkillsWidgetOpensWithAllItsRowsWhereTheColumnHasRoom)
{
    for (const EWidgetType kind :
        { EWidgetType::SKILLS, EWidgetType::SPELL_LIST, EWidgetType::VIP, EWidgetType::UNJUSTIFIED_POINTS })
        widgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), 0));
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SKILLS) == nullptr; }, 5000));
    config::TSkillsWidgetSettings fresh = session->sidebarOptions->skillsWidgetOptions();
    fresh.base = {};
    session->sidebarOptions->setSkillsWidgetOptions(fresh);
    QTest::mouseMove(&window, QPoint(10, 10));
    widgets->handleGameAction(
        std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(EWidgetType::SKILLS), 0));
    TSidebarWidgetControllerBase* controller = widgets->openWidget(EWidgetType::SKILLS);
    ASSERT_NE(controller, nullptr);
    QQuickItem* skills = controller->widgetQuickItem();
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    QQuickItem* rows = find(skills, QStringLiteral("skillsRows"));
    ASSERT_TRUE(view && rows);
    const auto shownRows = [&] {
        int count = 0;
        for (QQuickItem* row : rows->childItems())
            count += row->isVisible() && row->height() > 0 ? 1 : 0;
        return count;
    };
    const auto lastRowBottom = [&] {
        qreal bottom = 0;
        for (QQuickItem* row : rows->childItems())
            if (row->isVisible() && row->height() > 0)
                bottom = std::max(bottom, exactSceneRect(row).bottom());
        return bottom;
    };
    ASSERT_TRUE(waitUntil([&] { return shownRows() > 12; }, 5000)) << shownRows() << " rows";
    const auto contentBottom
        = [&] { return exactSceneRect(skills).bottom() - skills->property("resizeHandleHeight").toReal(); };
    EXPECT_TRUE(waitUntil([&] { return lastRowBottom() <= contentBottom() + 0.5; }, 5000))
        << "the last row ends at " << lastRowBottom() << ", the widget's content at " << contentBottom();
    QTest::qWait(1200);
    EXPECT_LE(lastRowBottom(), contentBottom() + 0.5) << "after the column came to rest";
    EXPECT_TRUE(exactSceneRect(view).contains(exactSceneRect(skills)));
    EXPECT_GT(column->remainingHeight(), 0) << "the column has room left";
    EXPECT_GE(controller->maximizedContentHeight(), static_cast<int>(rows->implicitHeight())) << "its own height";
    grab("sidebar-skills-whole.png");
}

// The battle list stands first in a column of five widgets when the player opens the spell list. Where the list's first
// rows fit beside the others at their smallest, the others give up height and the battle list keeps its first rows in
// view. Where they do not, the list still opens with its first rows, never squeezed below them: the column scrolls to
// it, and it shows whole with its caption bar below the sign that names the widgets above it.
TEST_F(SidebarWidgetsWindow, TheBattleListKeepsItsFirstRowsInViewWhileTheWidgetThePlayerOpensShowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    engine.retranslate();
    const auto toggle = [&](EWidgetType kind) {
        widgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), 0));
    };
    for (const EWidgetType kind :
        { EWidgetType::SKILLS, EWidgetType::SPELL_LIST, EWidgetType::VIP, EWidgetType::UNJUSTIFIED_POINTS })
        toggle(kind);
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SKILLS) == nullptr; }, 5000));
    QTest::mouseMove(&window, QPoint(10, 10));
    TSidebarWidgetControllerBase* battleList = openBattleList();
    ASSERT_NE(battleList, nullptr);
    for (const EWidgetType kind : { EWidgetType::SKILLS, EWidgetType::VIP, EWidgetType::UNJUSTIFIED_POINTS })
        toggle(kind);
    QTest::qWait(300);
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    QQuickItem* above = columnPart(column, "sidebarWidgetsAboveSign");
    ASSERT_TRUE(view && above);
    ASSERT_EQ(columnWidgets(column).front(), battleList->widgetQuickItem());
    const auto frame = [](const QQuickItem* widget) {
        return widget->property("headerHeight").toInt() + widget->property("resizeHandleHeight").toInt();
    };
    int smallest = 0;
    for (const QQuickItem* widget : columnWidgets(column))
        smallest += frame(widget) + widget->property("minContentHeight").toInt();
    // The spell list's bounds, from a first opening that is closed again.
    toggle(EWidgetType::SPELL_LIST);
    ASSERT_NE(widgets->openWidget(EWidgetType::SPELL_LIST), nullptr);
    const QQuickItem* probe = widgets->openWidget(EWidgetType::SPELL_LIST)->widgetQuickItem();
    const int listFrame = frame(probe);
    const int listLeast = probe->property("minContentHeight").toInt();
    const int listOpened = probe->property("leastOpenedContentHeight").toInt();
    ASSERT_GT(listOpened - listLeast, 40);
    toggle(EWidgetType::SPELL_LIST);
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SPELL_LIST) == nullptr; }, 5000));
    const int besideView = static_cast<int>(column->sidebarQuickItem()->height() - view->height());

    const QQuickItem* battleListItem = battleList->widgetQuickItem();
    const QQuickItem* battleRows = find(const_cast<QQuickItem*>(battleListItem), QStringLiteral("battleListRows"));
    ASSERT_NE(battleRows, nullptr);
    // The window's height beside the view, and whether the battle list's first rows stay in view beside the list.
    struct Case {
        const char* name;
        int viewHeight;
        bool battleListInView;
        const char* picture;
    };
    const int header = battleList->widgetQuickItem()->property("headerHeight").toInt();
    const Case cases[] = {
        { "room for the list's first rows beside the others at their smallest", smallest + listFrame + listOpened + 2,
            true, "sidebar-battle-list-kept.png" },
        { "room for fewer of the list's rows beside them", smallest + listFrame + (listLeast + listOpened) / 2, false,
            "sidebar-opened-not-squeezed.png" },
        { "no room for the others' caption bars", listFrame + listOpened + 2 * header, false,
            "sidebar-opened-below-the-sign.png" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_NO_FATAL_FAILURE(setWindowHeight(besideView + test.viewHeight));
        QTest::mouseMove(&window, QPoint(10, 10));
        toggle(EWidgetType::SPELL_LIST);
        ASSERT_NE(widgets->openWidget(EWidgetType::SPELL_LIST), nullptr);
        const QQuickItem* list = widgets->openWidget(EWidgetType::SPELL_LIST)->widgetQuickItem();
        QTest::qWait(1500);
        const QRectF shown = exactSceneRect(view);
        EXPECT_TRUE(shown.contains(exactSceneRect(list)))
            << "the list lies at " << exactSceneRect(list).top() << " to " << exactSceneRect(list).bottom()
            << ", the view shows " << shown.top() << " to " << shown.bottom();
        EXPECT_GE(list->property("shownContentHeight").toInt(), listOpened) << "the list opens with its first rows";
        EXPECT_FALSE(above->isVisible() && exactSceneRect(above).intersects(exactSceneRect(captionBar(list))))
            << "the sign naming \"" << signNames(above).join(", ").toStdString() << "\" covers the list's caption bar";
        if (test.battleListInView) {
            const QRectF firstRows(exactSceneRect(battleRows).topLeft(),
                QSizeF(battleRows->width(), 3 * battleListItem->property("rowHeight").toReal()));
            EXPECT_TRUE(shown.contains(exactSceneRect(captionBar(battleListItem))) && shown.contains(firstRows)
                && !above->isVisible())
                << "the battle list's first rows lie at " << firstRows.top() << " to " << firstRows.bottom()
                << "; the sign above names \"" << signNames(above).join(", ").toStdString() << "\"";
        }
        grab(test.picture);
        toggle(EWidgetType::SPELL_LIST);
        ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(EWidgetType::SPELL_LIST) == nullptr; }, 5000));
    }
}

// Five widgets in a lower window. Each sign takes a strip of its own at its end of the column, so that no widget shows
// under it, and names exactly the widgets whose caption bars lie beyond the view there. Where the column scrolls by
// itself, to the widget that a click on a sign asks for, the view's upper edge passes the caption bars instead of
// cutting one in two; a turn of the wheel scrolls the column on, and the signs follow.
TEST_F(SidebarWidgetsWindow, TheSignsLieBesideTheWidgetsAndNameTheCaptionBarsBeyondTheView)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    engine.retranslate();
    ASSERT_NE(openBattleList(), nullptr);
    QTest::mouseMove(&window, QPoint(10, 10));
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(setWindowHeight(360));
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* above = columnPart(column, "sidebarWidgetsAboveSign");
    QQuickItem* below = columnPart(column, "sidebarWidgetsBelowSign");
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    ASSERT_TRUE(above && below && view);
    ASSERT_TRUE(waitUntil([&] { return below->isVisible() && !signNames(below).isEmpty(); }, 5000));
    EXPECT_EQ(signFaults(column), "") << "at the column's start";

    // Beside its names, a click on the sign shows the first widget it names.
    const QString first = signNames(below).first();
    const QRect foot = sceneRect(below);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(foot.left() + 3, foot.center().y()));
    QQuickItem* shown = widgetCaptioned(column, first);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(waitUntil([&] { return exactSceneRect(view).contains(exactSceneRect(captionBar(shown))); }, 5000))
        << first.toStdString() << "'s caption bar; the column scrolled to " << view->property("contentY").toReal();
    QTest::qWait(300);
    EXPECT_EQ(signFaults(column), "") << "once the foot sign showed " << first.toStdString();
    EXPECT_EQ(captionBarsCutAtTheTop(column), "");
    grab("sidebar-sign-shows-a-widget.png");

    // A turn of the wheel over the shown widget's caption bar.
    const qreal before = view->property("contentY").toReal();
    turnWheelDownAt(sceneRect(captionBar(shown)).center());
    EXPECT_TRUE(waitUntil([&] { return view->property("contentY").toReal() > before; }, 2000));
    QTest::qWait(200);
    EXPECT_EQ(signFaults(column), "") << "after a turn of the wheel";

    // The last name of the sign above, the one nearest to the view, shows its widget.
    ASSERT_TRUE(above->isVisible());
    const QString nearest = signNames(above).last();
    QQuickItem* name = nullptr;
    for (QQuickItem* entry : dialogtest::findItems(above, QStringLiteral("sidebarSignName")))
        if (entry->isVisible() && entry->property("text").toString().remove(',') == nearest)
            name = entry;
    ASSERT_NE(name, nullptr);
    click(name);
    shown = widgetCaptioned(column, nearest);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(waitUntil([&] { return exactSceneRect(view).contains(exactSceneRect(captionBar(shown))); }, 5000))
        << nearest.toStdString() << "'s caption bar; the column scrolled to " << view->property("contentY").toReal();
    QTest::qWait(300);
    EXPECT_EQ(signFaults(column), "") << "once the sign above showed " << nearest.toStdString();
    EXPECT_EQ(captionBarsCutAtTheTop(column), "");
}

// The depot search opens while the pointer rests on the widgets of a full column, as it does when the player clicks
// the locker's search button there. It holds the keys as it opens, for the player to type a name: the column shows it
// at once, its caption bar and its name field in view, though the pointer has not left the column.
TEST_F(SidebarWidgetsWindow, TheDepotSearchOpenedUnderThePointerShowsAtOnceWithItsNameField)
{
    TSidebarController* column = fillFirstColumn();
    QQuickItem* view = columnPart(column, "sidebarLowerView");
    ASSERT_NE(view, nullptr);
    const QPoint onSkills = sceneRect(widgets->openWidget(EWidgetType::SKILLS)->widgetQuickItem()).center();
    QTest::mouseMove(&window, onSkills + QPoint(1, 1));
    QTest::mouseMove(&window, onSkills);
    ASSERT_TRUE(waitUntil([&] { return column->pointerOnWidgets(); }, 2000));

    // As the widgets manager opens it when the server answers the search button.
    TDepotSearchWidgetController search(
        nullptr, fixture.options, fixture.controller->getGameWindowItem(), &engine, nullptr);
    sidebars->openWidgetInSidebar(noSidebarId, &search);
    QQuickItem* item = search.widgetQuickItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* nameField = find(item, QStringLiteral("marketNameFilter"));
    ASSERT_NE(nameField, nullptr);
    // Once the column has laid it out below the others.
    const auto inView = [&] {
        const QRectF shown = exactSceneRect(view);
        return item->y() > 0 && shown.contains(exactSceneRect(captionBar(item)))
            && shown.contains(exactSceneRect(nameField));
    };
    EXPECT_TRUE(waitUntil(inView, 3000)) << "the search lies from " << exactSceneRect(item).top()
                                         << ", its name field to " << exactSceneRect(nameField).bottom()
                                         << ", the view from " << exactSceneRect(view).top() << " to "
                                         << exactSceneRect(view).bottom();
    QTest::qWait(1200);
    EXPECT_TRUE(inView()) << "and stays so";
    EXPECT_TRUE(column->pointerOnWidgets()) << "the pointer never left the column";
    grab("sidebar-depot-search-under-the-pointer.png");
    column->removeWidget(&search);
}

} // namespace
