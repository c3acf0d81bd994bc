// The reward wall in a real window: seven days of rewards in a row, the current one marked, the streak and the
// history drawn. The picture is kept as rewardwall.png in the test's build directory.
#include "gamewindow/dailyreward/TRewardWallDialogController.h"

#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "shared/ImageProviders.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/dailyreward/DailyRewardTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;

namespace rewardwallscreenshottest {

using quarn::gamewindowuitest::pixelsNear;

// The tooltip areas drawn below `root`.
QList<qmlcomponents::TTooltipAreaQuickItem*> tooltipAreas(QQuickItem* root)
{
    QList<qmlcomponents::TTooltipAreaQuickItem*> areas;
    for (QQuickItem* child : root->childItems()) {
        if (auto* area = qobject_cast<qmlcomponents::TTooltipAreaQuickItem*>(child))
            areas << area;
        areas << tooltipAreas(child);
    }
    return areas;
}

// The shown text item below `root` that reads `text`, or none.
QQuickItem* shownText(QQuickItem* root, const QString& text)
{
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickText") && child->property("text").toString() == text)
            return child;
        if (QQuickItem* found = shownText(child, text))
            return found;
    }
    return nullptr;
}

class RewardWallWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    RewardWallWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        // The wall as the player reads it: the colours of its tooltips are in the English texts.
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        QCoreApplication::installTranslator(&english);
        quarn::shared::registerImageProviders(&engine);
        collectQmlWarnings();

        const uint32_t now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
        premium->setPremiumData(true, 0);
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
        storage.setDailyRewardHistory({ { now - 86400, dailyreward::EDailyRewardHistoryKind::Collection,
                                            QStringLiteral("Collected day 2."), 2 },
            { now - 3600, dailyreward::EDailyRewardHistoryKind::SupportTool, QStringLiteral("Streak mended."), 2 } });
        wall.setPremiumTimeStorage(premium);
        wall.setGameSession(session);
        wall.handleGameAction(std::make_shared<input::TGameActionSimple>(237));
    }

    void TearDown() override
    {
        wall.closeDialog();
        TDialogWindowTest::TearDown();
        QCoreApplication::removeTranslator(&english);
    }

    QTranslator english;
    const std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(QDateTime::currentSecsSinceEpoch() * int64_t(1'000'000'000));
    const std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    const std::shared_ptr<dailyrewardtest::TDailyRewardTestSession> session
        = std::make_shared<dailyrewardtest::TDailyRewardTestSession>();
    gamewindow::TRewardWallDialogController wall { clock, &engine, window.contentItem() };
};

TEST_F(RewardWallWindow, ShowsSevenDaysWithTheCurrentOneMarked)
{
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

    // A day's card tells its reward and its state in its tooltip when the pointer rests on it.
    auto* hover = tiles[2]->findChild<qmlcomponents::TTooltipAreaQuickItem*>();
    ASSERT_NE(hover, nullptr);
    const QPoint onCard = sceneRect(hover).center();
    QTest::mouseMove(&window, onCard + QPoint(1, 1));
    QTest::mouseMove(&window, onCard);
    ASSERT_TRUE(testsupport::waitUntil([&] { return hover->isTooltipVisible(); }))
        << qmlWarnings.join('\n').toStdString();
    const auto* tooltip = hover->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->property("text").toString(),
        wall.dailyRewardHoverText(2) + "<br><br>" + wall.dailyRewardStateHoverText(2));
    window.grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rewardwall-daytooltip.png")));
    QTest::mouseMove(&window, QPoint(2, 2));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !hover->isTooltipVisible(); }));
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// Every tooltip of the wall is the program's own (dark text on light grey), and every colour its rich text puts in
// (a reward that applies or not, a condition met or not) reads at a contrast of at least 4.5:1 there.
TEST_F(RewardWallWindow, EveryTooltipAndTheColoursInItReadOnTheTooltipBackground)
{
    QQuickItem* dialog = wall.getQmlItem();
    ASSERT_NE(dialog, nullptr);
    const QRegularExpression inlineColour(QStringLiteral("color=\"(#[0-9a-fA-F]{6})\""));
    int coloured = 0;
    const QList<qmlcomponents::TTooltipAreaQuickItem*> areas = tooltipAreas(dialog);
    ASSERT_GE(areas.size(), 10);
    for (qmlcomponents::TTooltipAreaQuickItem* area : areas) {
        area->showTooltip();
        auto* tooltip = area->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        if (!tooltip || tooltip->property("text").toString().isEmpty()) {
            area->hideTooltip();
            continue;
        }
        const QString text = tooltip->property("text").toString();
        SCOPED_TRACE(text.toStdString());
        const QColor background = tooltip->property("color").value<QColor>();
        EXPECT_EQ(background, QColor("#c0c0c0")) << "the program's tooltip background";
        for (auto match = inlineColour.globalMatch(text); match.hasNext();) {
            const QColor colour(match.next().captured(1));
            EXPECT_GE(gamewindowuitest::contrastRatio(colour, background), 4.5) << colour.name().toStdString();
            ++coloured;
        }
        const QQuickItem* letters = shownText(tooltip, text);
        ASSERT_NE(letters, nullptr);
        EXPECT_GE(gamewindowuitest::contrastRatio(letters->property("color").value<QColor>(), background), 4.5);
        area->hideTooltip();
    }
    EXPECT_GT(coloured, 0) << "the day's rewards and the bonuses colour their parts";
}

// Where the pointer rests on a control, the wall explains in a tooltip of the program's colours, whose text reads
// clearly against its background: the button that gets more instant accesses, and a history entry the support changed.
TEST_F(RewardWallWindow, TooltipsUnderThePointerAreReadable)
{
    QQuickItem* dialog = wall.getQmlItem();
    ASSERT_NE(dialog, nullptr);
    // The pointer goes where the controls are drawn: only once a frame is out have the dialog's layouts placed them,
    // and a control that moves under a resting pointer gets no hover.
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(drawn.wait(10000));
    const QList<QQuickItem*> historyStreaks = dialogtest::findItems(dialog, QStringLiteral("rewardWallHistoryStreak"));
    ASSERT_EQ(historyStreaks.size(), 2);
    const std::vector<std::pair<QQuickItem*, QString>> cases {
        { dialogtest::findItems(dialog, QStringLiteral("rewardWallMoreInstantAccesses")).value(0),
            qtTrId("rewardwall_get_more_instant_reward_access_tooltip") },
        { historyStreaks[1], qtTrId("rewardwall_history_changed_by_support_tooltip") },
    };
    for (const auto& entry : cases) {
        // Plain references: a lambda cannot capture a structured binding before C++20.
        QQuickItem* const pointed = entry.first;
        const QString& text = entry.second;
        SCOPED_TRACE(text.toStdString());
        ASSERT_NE(pointed, nullptr);
        QTest::mouseMove(&window, sceneRect(pointed).center());
        QQuickItem* shown = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return (shown = shownText(window.contentItem(), text)) != nullptr; }));
        EXPECT_EQ(shown->property("color").value<QColor>(), QColor("#202020")) << "the tooltips' dark text";
        const QImage picture = window.grabWindow();
        picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rewardwall-tooltip.png")));
        const QStringList faults = gamewindowuitest::layoutAndContrastFaults(shown->parentItem(), picture);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        QTest::mouseMove(&window, QPoint(2, 2));
        EXPECT_TRUE(testsupport::waitUntil([&] { return shownText(window.contentItem(), text) == nullptr; }));
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace rewardwallscreenshottest
