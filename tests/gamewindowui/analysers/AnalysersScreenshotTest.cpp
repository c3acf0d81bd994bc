// The analyser selector, the hunting session analyser and the party hunt analyser in the sidebar of the game window
// under the test's X server, filled from the real storages of a hunt: each stands in a column, the killed monster and
// the party's members are drawn in lines as high as their font (the picture is kept as analysers.png in the test's
// build directory).
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include "gamewindow/TMapWindowController.h"
#include "input/TGameActionToggleWidget.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/analysers/AnalyserTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using config::EWidgetType;

namespace analysersscreenshottest {

QRect sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

class AnalysersWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        input::registerGameActionMetaType();
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&fixture.engine, fixture.window.contentItem(), nullptr);
        fixture.controller->showGameScreen();
        mapWindow = std::make_unique<TMapWindowController>(fixture.controller->mapWindowPane(), fixture.options, mouse);
        sidebars = std::make_shared<TSidebarManager>(&fixture.engine, fixture.item("rightSidebarPlaceholder"),
            fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
            fixture.item("leftSidebarManager"));
        QObject::connect(mapWindow.get(), &TMapWindowController::unusedWidthChanged, sidebars.get(),
            &TSidebarManager::onUnusedWidthChanged);
        widgets = std::make_unique<TSidebarWidgetsManager>(sidebars, nullptr, mouse, nullptr, fixture.options, nullptr,
            nullptr, fixture.controller->getGameWindowItem());
        QObject::connect(widgets.get(), &TSidebarWidgetsManager::publishGameAction, widgets.get(),
            &TSidebarWidgetsManager::handleGameAction);
        premium->setPremiumData(true, 0);
        widgets->setPremiumTimeStorage(premium);

        fixture.window.show();
        fixture.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window));
        mapWindow->onUnusedWidthChanged();
        widgets->setGameSession(session);
        hunt();
        for (const EWidgetType kind : { EWidgetType::ANALYTICS_SELECTOR, EWidgetType::HUNTING_SESSION_ANALYSER,
                 EWidgetType::PARTY_HUNT_ANALYSER })
            widgets->handleGameAction(input::makeToggleWidgetGameAction(kind));
        QTest::qWait(200);
    }

    void TearDown() override { TContextMenuController::instance().reset(); }

    void hunt()
    {
        const int64_t start = analysertest::startMs;
        session->huntingSession->update(start);
        session->huntingSession->update(start + 20 * 60'000);
        session->huntingSession->addKilledMonster(QStringLiteral("mossback rat"));
        session->progress->onExperienceGained(800, 1040, ::shared::TMilliseconds(start + 20 * 60'000));
        session->impact->addDamage(2300, 0, start + 20 * 60'000);
        session->impact->update(start + 20 * 60'000 + 1000);
        session->player->setPartyFlag(4);
        session->partyHunt->setPartyMembers({ { session->player->getId(), {}, true, 1400, 120, 0, 5200, 300 },
                                                { 21, {}, true, 900, 80, 0, 3100, 2600 } },
            { { session->player->getId(), "Corvin Ashgrove" }, { 21, "Wendeline Marsh" } });
        session->partyHunt->setPartyLeaderID(session->player->getId());
    }

    // The visible item named `name` whose text holds `text`, within the widget of `kind`.
    QQuickItem* line(EWidgetType kind, const char* name, const QString& text) const
    {
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        if (!widget || !widget->widgetQuickItem())
            return nullptr;
        for (QQuickItem* item : dialogtest::findItems(widget->widgetQuickItem(), QLatin1String(name)))
            if (item->isVisible() && item->property("text").toString().contains(text))
                return item;
        return nullptr;
    }

    gamewindowtest::TGameWindowFixture fixture;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse = sidebartest::makeBattleListMouseMapper();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(fixture.clock);
    std::shared_ptr<analysertest::TAnalyserSession> session
        = std::make_shared<analysertest::TAnalyserSession>(fixture.clock);
    std::unique_ptr<TMapWindowController> mapWindow;
    std::shared_ptr<TSidebarManager> sidebars;
    std::unique_ptr<TSidebarWidgetsManager> widgets;
};

TEST_F(AnalysersWindow, TheThreeAnalysersStandInTheColumnsWithTheHuntsFigures)
{
    std::vector<QRect> columns;
    for (const auto& sidebar : sidebars->sidebars())
        columns.push_back(sceneRect(sidebar.second->sidebarQuickItem()));
    for (const EWidgetType kind :
        { EWidgetType::ANALYTICS_SELECTOR, EWidgetType::HUNTING_SESSION_ANALYSER, EWidgetType::PARTY_HUNT_ANALYSER }) {
        SCOPED_TRACE(static_cast<int>(kind));
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->widgetQuickItem(), nullptr);
        EXPECT_TRUE(widget->widgetQuickItem()->isVisible());
        const QRect area = sceneRect(widget->widgetQuickItem());
        EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const QRect& column) {
            return column.contains(area);
        })) << "in a column";
    }
    auto* selector
        = dynamic_cast<TAnalyticsSelectorWidgetController*>(widgets->openWidget(EWidgetType::ANALYTICS_SELECTOR));
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->huntingSessionAnalyserVisible());
    EXPECT_TRUE(selector->partyHuntAnalyserVisible());

    QQuickItem* kill = line(EWidgetType::HUNTING_SESSION_ANALYSER, "huntingSessionLine", "mossback rat");
    QQuickItem* member = line(EWidgetType::PARTY_HUNT_ANALYSER, "partyHuntMemberName", "Wendeline Marsh");
    ASSERT_NE(kill, nullptr);
    ASSERT_NE(member, nullptr);
    QImage picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picture = fixture.window.grabWindow();
        return !picture.isNull()
            && gamewindowuitest::pixelsNear(picture, sceneRect(kill), qRgb(255, 255, 255), 60) > 10;
    })) << "the kill is drawn";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("analysers.png"));
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, sceneRect(member), qRgb(255, 255, 255), 60), 10)
        << "the member is drawn";
    for (QQuickItem* text : { kill, member })
        EXPECT_GE(text->height() + 0.5, QFontMetricsF(text->property("font").value<QFont>()).height())
            << "a line as high as its font";
}

} // namespace analysersscreenshottest
