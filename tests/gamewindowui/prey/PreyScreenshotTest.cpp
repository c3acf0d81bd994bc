// The prey tab in a real window, laid out in the English texts: an active slot with its bonus and time, a slot
// choosing from its grid and a locked slot with its unlock offer. The picture is kept as prey-tab.png in the test's
// build directory.
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "renderer/QmlContextProperties.h"
#include "shared/RaceTables.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/prey/PreyControllerTestSupport.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::preyscreenshottest {
namespace {

// Pixels of the area that differ from the frame's fill at its top left corner.
int pixelsOffFill(const QImage& picture, const QRect& area)
{
    const QRect inside = area & picture.rect();
    const QRgb fill = picture.pixel(inside.topLeft() + QPoint(4, 24));
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += picture.pixel(x, y) != fill;
    return count;
}

class PreyWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    PreyWindow()
        : TDialogWindowTest(QSize(800, 600))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        engine.rootContext()->setContextProperty(qmlcomponents::storeAndResourceBalanceHelperProperty, &balances);
        collectQmlWarnings();

        using prey::EPreyBonusType;
        session->playerData->setBasicDataFlag4(true);
        session->playerData->setBankGold(5000);
        session->preyStorage->setListRerollPrice(1200);
        session->preyStorage->setBonusRerollPrice(1);
        session->preyStorage->setChoosePreyPrice(5);
        session->preyStorage->setPreyWildcardAmount(6);
        session->preyStorage->setActive(0, EPreyBonusType::XP_BONUS, 26, 4, { "Cinder Toad", nullptr });
        session->preyStorage->setTimeLeft(0, 5400);
        session->preyStorage->setGridSelection(
            1, { { "Fen Crawler", nullptr }, { "Ash Moth", nullptr }, { "Reed Lurker", nullptr } });
        session->preyStorage->setLocked(2, prey::EPreyUnlockOption::PREMIUM_OR_STORE);
        balances.setGameSession(session);
        dialog.setGameSession(session);
    }

    void TearDown() override
    {
        dialog.setGameSession(nullptr);
        TDialogWindowTest::TearDown();
    }

    // The first hunting task's view, once the player has opened the dialog and clicked its Hunting Tasks tab; none
    // when it does not show.
    QQuickItem* openFirstHuntingTask()
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
        QQuickItem* item = dialog.getQmlItem();
        QQuickItem* tab = item ? laidOutTab(find(item, QStringLiteral("preyTabBar")), 1) : nullptr;
        if (!tab)
            return nullptr;
        click(tab);
        QQuickItem* slot = nullptr;
        testsupport::waitUntil(
            [&] { return (slot = dialogtest::findItems(item, QStringLiteral("singleHuntingTaskView")).value(0)); });
        return slot;
    }

    std::shared_ptr<gamewindow::preytests::TPreyTestSession> session
        = std::make_shared<gamewindow::preytests::TPreyTestSession>();
    gamewindow::TStoreAndResourceBalanceHelperController balances;
    gamewindow::TPreyDialogController dialog { nullptr, &engine, window.contentItem() };
};

TEST_F(PreyWindow, ThePreyTabDrawsAnActiveAGridAndALockedSlotAndItsButtonsFitTheirWords)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
    ASSERT_EQ(dialog.activeTab(), gamewindow::TPreyDialogController::PreyCreatures);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QList<QQuickItem*> views;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        views = dialogtest::findItems(item, QStringLiteral("singlePreyView"));
        return views.size() == 3;
    }, 5000));
    const QImage shown = grab(QStringLiteral("prey-tab.png"));

    for (QQuickItem* view : views)
        EXPECT_GT(pixelsOffFill(shown, sceneRect(view)), 300) << "every slot is drawn";
    EXPECT_EQ(dialogtest::findItems(views[1], QStringLiteral("preyGridEntry")).size(), 3);
    QQuickItem* unlock = dialogtest::findItems(views[2], QStringLiteral("preyUnlockPermanentlyButton")).value(0);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isVisible());
    QQuickItem* stars = dialogtest::findItems(views[0], QStringLiteral("preyBonusStars")).value(0);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isVisible());

    // Sized against the same font's layout of the English words, never against fixed pixels.
    for (const char* name : { "preyListRerollButton", "preyUnlockPermanentlyButton" }) {
        for (QQuickItem* view : views) {
            QQuickItem* button = dialogtest::findItems(view, QLatin1String(name)).value(0);
            if (!button || !button->isVisible())
                continue;
            auto* label = qvariant_cast<QQuickItem*>(button->property("contentItem"));
            ASSERT_NE(label, nullptr);
            const QFontMetricsF metrics(qvariant_cast<QFont>(label->property("font")));
            EXPECT_GE(button->width() + 0.5, metrics.horizontalAdvance(label->property("text").toString())) << name;
        }
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// The button of the message box that shows this label, once the box shows it.
QQuickItem* messageButton(QQuickItem* root, const QString& label)
{
    QQuickItem* found = nullptr;
    testsupport::waitUntil([&] {
        for (QQuickItem* button : dialogtest::findItems(root, QStringLiteral("messageDialogButton")))
            for (QQuickItem* text : button->childItems())
                if (button->isVisible() && text->property("text").toString() == label)
                    found = button;
        return found != nullptr;
    });
    return found;
}

// A race a hunting task offers, with the reward of the lowest rating.
prey::TPreyHuntingTaskRaceInfo huntingTaskRace(uint16_t id, const QString& name, bool preySelected = false)
{
    prey::TPreyHuntingTaskRaceInfo race;
    race.raceId = id;
    race.name = name;
    race.isPreySelected = preySelected;
    race.rewards[1] = { prey::EMonsterDifficulty::EASY, 1, 25, 10, 60, 40 };
    return race;
}

// In the hunting tasks the race that is also an active prey says so in words, and the question that starts a task
// names the creature the player clicked.
TEST_F(PreyWindow, AHuntingTaskNamesItsActivePreyAndAsksForTheChosenCreature)
{
    const auto restoreRaces
        = qScopeGuard([saved = ::shared::monsterRaceTable()] { ::shared::monsterRaceTable() = saved; });
    ::shared::TRaceEntry quillhog;
    quillhog.raceId = 5;
    quillhog.name = QStringLiteral("quillhog");
    ::shared::monsterRaceTable() = { quillhog };
    session->taskStorage->setSelection(0,
        { huntingTaskRace(9, QStringLiteral("Cinder Toad"), true), huntingTaskRace(5, QStringLiteral("Quillhog")) },
        true);
    std::vector<uint32_t> started;
    QObject::connect(session->handler.get(), &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&started](const protobuf::protocol::GameclientMessagePreyHuntingTaskAction& action) {
            if (action.action() == protobuf::protocol::PREY_HUNTING_TASK_START_TASK)
                started.push_back(action.race_id());
        });
    QQuickItem* slot = openFirstHuntingTask();
    ASSERT_NE(slot, nullptr);

    QStringList listed;
    QQuickItem* quillhogRow = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QQuickItem* list = find(slot, QStringLiteral("huntingTaskRaceList"));
        listed.clear();
        const QList<QQuickItem*> rows
            = list ? dialogtest::findItems(list, QStringLiteral("huntingTaskRaceEntry")) : QList<QQuickItem*>();
        for (QQuickItem* row : rows)
            if (row->isVisible()) {
                listed << row->property("text").toString();
                if (listed.back() == "Quillhog")
                    quillhogRow = row;
            }
        return listed.size() == 2;
    })) << listed.join(", ").toStdString();
    EXPECT_EQ(listed, (QStringList { "Cinder Toad (active prey)", "Quillhog" }));

    ASSERT_TRUE(waitUntilPlaced(quillhogRow));
    click(quillhogRow);
    QQuickItem* start = find(slot, QStringLiteral("huntingTaskStartSmallButton"));
    ASSERT_TRUE(waitUntilPlaced(start));
    ASSERT_TRUE(testsupport::waitUntil([&] { return start->isEnabled(); }));
    click(start);
    QQuickItem* message = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        message = find(window.contentItem(), QStringLiteral("messageDialogMessage"));
        return message && message->isVisible();
    }));
    EXPECT_EQ(message->property("text").toString(), "Do you want to start the hunting task for Quillhog?");
    QQuickItem* yes = messageButton(window.contentItem(), QStringLiteral("Yes"));
    ASSERT_TRUE(waitUntilPlaced(yes));
    click(yes);
    EXPECT_TRUE(testsupport::waitUntil([&] { return started == std::vector<uint32_t> { 5 }; }));
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// The player rests the pointer on a hunting task's list reroll, whose tooltip tells that a free reroll is available,
// clicks it and answers the question with Return, the pointer still on the button; the server's answer, a new list
// whose next free reroll is twenty hours away, comes as the tooltip shows again: it tells the wait, not the free
// reroll that is gone.
TEST_F(PreyWindow, AfterAFreeListRerollTheRerollsTooltipTellsTheWait)
{
    session->taskStorage->setPrices(900, 5, 2500, 1);
    session->taskStorage->setSelection(
        0, { huntingTaskRace(9, QStringLiteral("Cinder Toad")), huntingTaskRace(5, QStringLiteral("Quillhog")) }, true);
    int rerolls = 0;
    QObject::connect(session->handler.get(), &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&rerolls](const protobuf::protocol::GameclientMessagePreyHuntingTaskAction& action) {
            rerolls += action.action() == protobuf::protocol::PREY_HUNTING_TASK_LIST_REROLL ? 1 : 0;
        });
    QQuickItem* slot = openFirstHuntingTask();
    ASSERT_NE(slot, nullptr);
    QQuickItem* reroll = find(slot, QStringLiteral("huntingTaskListRerollButton"));
    ASSERT_TRUE(waitUntilPlaced(reroll));
    const QPoint onButton = sceneRect(reroll).center();
    const QString free = qtTrId("prey_hover_time_free_list_reroll_available");
    QTest::mouseMove(&window, onButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return gamewindowuitest::shownToolTipText(window).contains(free); }))
        << gamewindowuitest::shownToolTipText(window).toStdString();

    // The pointer stays on the button while Return answers the question.
    click(reroll);
    ASSERT_TRUE(messageButton(window.contentItem(), QStringLiteral("Yes")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rerolls == 1; }));
    ASSERT_TRUE(waitUntilPlaced(reroll));
    QTest::mouseMove(&window, onButton + QPoint(1, 0));
    // The server's answer: another list, the next free reroll twenty hours away.
    session->taskStorage->setSelection(
        0, { huntingTaskRace(5, QStringLiteral("Quillhog")), huntingTaskRace(2, QStringLiteral("Mireback")) }, true);
    session->taskStorage->setTimeUntilFreeListReroll(0, 72000);

    // "Next free list reroll in …", whatever the countdown reads.
    const QString wait = qtTrId("prey_hover_time_free_list_reroll_wait").section(QStringLiteral("%1"), 0, 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return gamewindowuitest::shownToolTipText(window).contains(wait); }))
        << gamewindowuitest::shownToolTipText(window).toStdString();
    EXPECT_FALSE(gamewindowuitest::shownToolTipText(window).contains(free));
}

} // namespace
} // namespace quarn::preyscreenshottest
