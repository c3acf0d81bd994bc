// The reward wall in a real window: seven days of rewards in a row, the current one marked, the streak and the
// history drawn. The picture is kept as rewardwall.png in the test's build directory.
#include "gamewindow/dailyreward/TRewardWallDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/TDialogStackController.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "shared/ImageProviders.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/dailyreward/DailyRewardTestSupport.h"
#include "../ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace rewardwallscreenshottest {

using quarn::gamewindowuitest::pixelsNear;

QRect sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

TEST(RewardWallWindow, ShowsSevenDaysWithTheCurrentOneMarked)
{
    client::registerQmlComponentTypes();
    QQmlEngine engine;
    quarn::shared::registerImageProviders(&engine);
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            warnings << error.toString();
    });
    QQuickWindow window;
    window.resize(1000, 700);
    window.setColor(QColor("#041020"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);

    const auto clock = std::make_shared<testsupport::TFakeClockService>(
        QDateTime::currentSecsSinceEpoch() * int64_t(1'000'000'000));
    const uint32_t now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    const auto premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    premium->setPremiumData(true, 0);
    const auto session = std::make_shared<dailyrewardtest::TDailyRewardTestSession>();
    session->fillWall();
    auto& storage = *session->storage;
    for (int day = 3; day < 7; ++day) {
        storage.startAddReward();
        for (const bool premiumReward : { false, true })
            storage.addFixedItemsReward(premiumReward, static_cast<uint32_t>(day), 0,
                { dailyrewardtest::objectKey(dailyrewardtest::TDailyRewardTestSession::lamp) }, { 1 });
        storage.finishAddReward();
    }
    storage.addRestingAreaBonus(2, QStringLiteral("Hearty Meals"));
    storage.addRestingAreaBonus(7, QStringLiteral("Mending Sleep"));
    storage.setMaxFreeRewardStreakLength(3);
    storage.setRewardStreakLength(2);
    storage.setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Running);
    storage.setRewardStreakExpiryTime(now + 5 * 3600);
    storage.setNextDailyRewardPosition(2);
    storage.setNextDailyRewardUnlockTime(now - 60);
    storage.setDailyRewardJokerAmount(1);
    storage.setInstantRewardAccessAmount(2);
    storage.setDailyRewardHistory(
        { { now - 86400, dailyreward::EDailyRewardHistoryKind::Collection, QStringLiteral("Collected day 2."), 2 } });

    gamewindow::TRewardWallDialogController wall(clock, &engine, window.contentItem());
    wall.setPremiumTimeStorage(premium);
    wall.setGameSession(session);
    wall.handleGameAction(std::make_shared<input::TGameActionSimple>(237));
    QQuickItem* dialog = wall.getQmlItem();
    ASSERT_NE(dialog, nullptr);
    QTest::qWait(200);

    const QList<QQuickItem*> tiles = dialogtest::findItems(dialog, QStringLiteral("rewardWallTile"));
    ASSERT_EQ(tiles.size(), 7);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rewardwall.png")));
    ASSERT_FALSE(picture.isNull());
    const QRect dialogArea = sceneRect(dialog);
    EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(dialogArea));
    const QColor panel("#2a2a2a");
    for (int day = 0; day < tiles.size(); ++day) {
        SCOPED_TRACE(day);
        const QRect area = sceneRect(tiles[day]);
        EXPECT_TRUE(dialogArea.contains(area)) << "the whole row lies in the dialog";
        const int plain = pixelsNear(picture, area, panel.rgb(), 2);
        if (day == 2)
            EXPECT_LT(plain, area.width() * area.height() / 10) << "the current day is marked";
        else
            EXPECT_GT(plain, area.width() * area.height() / 2);
    }
    QQuickItem* streak = dialogtest::findItems(dialog, QStringLiteral("rewardWallStreakLength")).value(0);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->property("text").toString(), "2");
    EXPECT_GT(pixelsNear(picture, sceneRect(streak), qRgb(0x20, 0x20, 0x20), 40), 5) << "the streak's dark digit";
    QQuickItem* history = dialogtest::findItems(dialog, QStringLiteral("rewardWallHistory")).value(0);
    ASSERT_NE(history, nullptr);
    EXPECT_GT(pixelsNear(picture, sceneRect(history), qRgb(0xd8, 0xd8, 0xd8), 40), 20) << "the history's letters";

    // A day's card tells its reward and its state in its tooltip.
    auto* hover = tiles[2]->findChild<qmlcomponents::TTooltipAreaQuickItem*>();
    ASSERT_NE(hover, nullptr);
    hover->showTooltip();
    ASSERT_TRUE(hover->isTooltipVisible()) << warnings.join('\n').toStdString();
    const auto* tooltip = hover->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->property("text").toString(),
        wall.dailyRewardHoverText(2) + "<br><br>" + wall.dailyRewardStateHoverText(2));
    hover->hideTooltip();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    wall.closeDialog();
    gamewindow::TDialogStackController::instance().reset();
}

} // namespace rewardwallscreenshottest
