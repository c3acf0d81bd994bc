// The fixed panels and a restored layout in the game window under the test's X server: the button bar and the
// premium panel on top of column 0 in the character's order, the primary battle list brought back into a second
// column, the button pictures drawn, and sizes that follow the grid's cells and the caption's font (the picture is
// kept as sidebar-panels.png in the test's build directory).
#include "client/SidebarRegistries.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "config/TButtonBarQMLOptionsPage.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "gamewindow/sidebar/TBattleListController.h"

#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>

#include "QuarnBuildPaths.h"

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

class SidebarPanelsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    SidebarPanelsWindow()
        : TDialogWindowTest(QSize(1280, 800))
    {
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
        panels = std::make_unique<TSidebarPanelsManager>(sidebars, fixture.options, &engine, mouse,
            fixture.item("dialogPlaceholder"), client::sidebarPanelKinds(), client::buttonBarButtonKinds());
        widgets = std::make_unique<TSidebarWidgetsManager>(sidebars, TLayoutContainerWindows {}, mouse, nullptr,
            fixture.options, nullptr, nullptr, fixture.controller->getGameWindowItem(), client::sidebarWidgetKinds(),
            client::serverOpenedWidgetKinds());
        // As through the router.
        QObject::connect(widgets.get(), &TSidebarWidgetsManager::publishGameAction, widgets.get(),
            &TSidebarWidgetsManager::handleGameAction);
        panels->setWidgetsManager(*widgets);
        premium->setPremiumData(false, 0);
        widgets->setPremiumTimeStorage(premium);
        panels->setPremiumTimeStorage(premium);
        session->sidebarOptions->setSidebarPanelsManagerOptions({ 3 });
        mapWindow->onUnusedWidthChanged();
        widgets->setGameSession(session);
        panels->setGameSession(session);
        // The character's layout arrives: the primary battle list alone in a second column.
        session->sidebarOptions->setSidebarWidgetsManagerOptions(
            { { {}, { { 1, config::TSidebarOptions::primaryBattleListInstance } } }, 0 });
        QTest::qWait(200);
    }

    void TearDown() override
    {
        TContextMenuController::instance().reset();
        TDialogWindowTest::TearDown();
    }

    // The button bar's drop-down button shows the menu picture (scaled to the button's face, which blurs it a little).
    static bool menuPictureShown(const QImage& image, QQuickItem* buttonBar)
    {
        auto* dropDown = buttonBar->findChild<QQuickItem*>(QStringLiteral("buttonBarDropDown"));
        auto* face = dropDown ? dropDown->property("contentItem").value<QQuickItem*>() : nullptr;
        return face
            && gamewindowuitest::pictureShare(
                   image, sceneRect(face), QImage(QStringLiteral(":/images/icon-menu.png")), 30)
            > 0.6;
    }

    gamewindowtest::TGameWindowFixture fixture { engine, window };
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse = sidebartest::makeBattleListMouseMapper();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(fixture.clock);
    std::shared_ptr<sidebartest::TBattleListTestSession> session
        = std::make_shared<sidebartest::TBattleListTestSession>();
    std::unique_ptr<TMapWindowController> mapWindow;
    std::shared_ptr<TSidebarManager> sidebars;
    std::unique_ptr<TSidebarPanelsManager> panels;
    std::unique_ptr<TSidebarWidgetsManager> widgets;
};

TEST_F(SidebarPanelsWindow, TheFirstColumnShowsThePanelsAndTheSecondTheRestoredList)
{
    QQuickItem* buttonBar = panels->buttonBar().panelQuickItem();
    QQuickItem* premiumPanel = panels->premiumPanel().panelQuickItem();
    ASSERT_NE(buttonBar, nullptr);
    ASSERT_NE(premiumPanel, nullptr);
    ASSERT_EQ(sidebars->numberOfSidebars(TSidebarManager::rightSide), 2);
    TBattleListController* list = widgets->battleListStorage().primaryBattleList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parentSidebarId(), 1);

    QImage picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picture = window.grabWindow();
        return !picture.isNull() && menuPictureShown(picture, buttonBar);
    }));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("sidebar-panels.png"));

    // Column 0 holds the panels, the premium panel last; the list stands in the other column.
    const QRect column0 = sceneRect(sidebars->sidebars().at(0)->sidebarQuickItem());
    const QRect column1 = sceneRect(sidebars->sidebars().at(1)->sidebarQuickItem());
    EXPECT_TRUE(column0.contains(sceneRect(buttonBar))) << "the button bar in column 0";
    ASSERT_TRUE(premiumPanel->isVisible()) << "a free account sees the premium panel";
    EXPECT_TRUE(column0.contains(sceneRect(premiumPanel)));
    EXPECT_GE(sceneRect(premiumPanel).top(), sceneRect(buttonBar).bottom());
    EXPECT_TRUE(column1.contains(sceneRect(list->widgetQuickItem())));
    EXPECT_FALSE(column1.intersects(column0));

    // The grid has as many rows of 22-pixel cells as its buttons need at the column's width.
    QQuickItem* grid = buttonBar->findChild<QQuickItem*>(QStringLiteral("buttonBarGrid"));
    ASSERT_NE(grid, nullptr);
    const int buttons = qobject_cast<QAbstractItemModel*>(panels->buttonBar().buttonsModel())->rowCount();
    ASSERT_GT(buttons, 0);
    const int perRow = static_cast<int>(grid->width()) / 22;
    ASSERT_GT(perRow, 0);
    EXPECT_EQ(grid->height(), std::ceil(double(buttons) / perRow) * 22);

    // The caption is laid out with its font, shortened where the column is too narrow for it, and ends before the
    // maximise button.
    QQuickItem* caption = premiumPanel->findChild<QQuickItem*>(QStringLiteral("premiumPanelCaption"));
    ASSERT_NE(caption, nullptr);
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    const QString shown = metrics.elidedText(caption->property("text").toString(), Qt::ElideRight, caption->width());
    EXPECT_NEAR(caption->property("contentWidth").toReal(), metrics.horizontalAdvance(shown), 1.0);
    QQuickItem* maximize = premiumPanel->findChild<QQuickItem*>(QStringLiteral("premiumPanelMaximize"));
    ASSERT_NE(maximize, nullptr);
    EXPECT_LE(caption->mapToItem(premiumPanel, QPointF(caption->property("contentWidth").toReal(), 0)).x(),
        maximize->mapToItem(premiumPanel, QPointF(0, 0)).x());
}

// Resting the pointer on a button of the bar shows a tooltip that names the window it opens as the options' Button
// Bar page names the button, so that a player finds one window under one name.
TEST_F(SidebarPanelsWindow, EveryButtonsTooltipNamesItsWindowAsTheOptionsPageDoes)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    engine.retranslate();
    // Every button of the bar, those a fresh character does not show among them.
    std::vector<int> everyButton;
    for (int type = 0; type <= 24; ++type)
        everyButton.push_back(type);
    config::TButtonBarOptions options = fixture.options->getButtonBarOptions();
    options.enabledButtons = everyButton;
    fixture.options->setButtonBarOptions(options);
    QQuickItem* buttonBar = panels->buttonBar().panelQuickItem();
    ASSERT_NE(buttonBar, nullptr);
    QQuickItem* grid = buttonBar->findChild<QQuickItem*>(QStringLiteral("buttonBarGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->property("count").toInt() == 25; }));
    QTest::qWait(100);

    const auto shownToolTip = [&] { return gamewindowuitest::shownToolTipText(window); };
    // The grid's cells, as the item tree holds them.
    QList<QQuickItem*> cells { grid };
    for (int index = 0; index < cells.size(); ++index)
        cells << cells[index]->childItems();
    int hovered = 0;
    for (QQuickItem* cell : cells) {
        const QVariant type = cell->property("buttonValue");
        // The cell's button, itself or inside what the cell loaded around it.
        QList<QQuickItem*> within { cell->property("item").value<QQuickItem*>() };
        QQuickItem* button = nullptr;
        for (int index = 0; index < within.size() && within[index] && !button; ++index) {
            if (within[index]->objectName().startsWith(QLatin1String("buttonBarButton_")))
                button = within[index];
            within << within[index]->childItems();
        }
        if (!type.isValid() || !button || !button->isEnabled())
            continue;
        // Away first, so that the tooltip of the button before closes.
        QTest::mouseMove(&window, QPoint(1, 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownToolTip().isEmpty(); }, 3000));
        const QPoint centre = sceneRect(button).center();
        QTest::mouseMove(&window, centre + QPoint(1, 1));
        QTest::mouseMove(&window, centre);
        QString text;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(text = shownToolTip()).isEmpty(); }, 5000))
            << button->objectName().toStdString();
        const QString name = config::TButtonBarQMLOptionsPage::buttonDisplayName(type.toInt());
        EXPECT_TRUE(text.contains(name)) << button->objectName().toStdString() << ": the tooltip \""
                                         << text.toStdString() << "\" does not name \"" << name.toStdString() << "\"";
        ++hovered;
    }
    EXPECT_GE(hovered, 20);
    QCoreApplication::removeTranslator(&english);
}

} // namespace
