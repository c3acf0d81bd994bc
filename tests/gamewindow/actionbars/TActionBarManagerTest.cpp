/*
 * Runs three managers, one for each screen area, over a single set of client options and checks
 * which bars each of them shows. A test changes an option or sends an action, the managers react,
 * and the test reads back bar ids, options or signals; position 0 is the bottom, 1 the left and 2
 * the right area throughout. Each manager is given a container item found in the game window, so
 * the window has to be made first. Results of game actions and lock clicks are read after
 * settle().
 */
#include "gamewindow/actionbars/TActionBarManager.h"

#include "ActionBarTestSupport.h"

#include "config/EClientOption.h"
#include "gamewindow/actionbars/TActionBarController.h"
#include "input/TGameActionToggleActionBar.h"
#include "input/TGameActionToggleActionBars.h"
#include "support/TLogMessageCollector.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn;
using quarn::config::EClientOption;
using quarn::gamewindow::TActionBarController;
using quarn::gamewindow::TActionBarManager;

namespace {

// The environment is a base class, so the engine, the options and the spell and ability tables
// exist before SetUp runs and outlive the members declared here.
class TActionBarManagerTest : public ::testing::Test, protected actionbartest::TActionBarEnvironment {
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so no test runs
        // with a missing window or container.
        window = makeGameWindow();
        ASSERT_TRUE(window);
        // The index of a name is the position handed to the manager, so the order of this list
        // must not change.
        const char* const containers[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
        for (int position = 0; position < 3; ++position) {
            QQuickItem* container = window->findChild<QQuickItem*>(QLatin1String(containers[position]));
            ASSERT_TRUE(container) << containers[position];
            managers.push_back(std::make_unique<TActionBarManager>(container, &engine, &gameWindowItem, clientOptions,
                chatModeManager, filters.manager, &spells, &abilities, position));
        }
    }

    std::vector<int> barIds(int position) const
    {
        // The ids keep the manager's own order and are not sorted, so comparing the result checks
        // the order of the bars as well as which ones exist.
        std::vector<int> ids;
        for (const auto& bar : managers[std::size_t(position)]->actionBars())
            ids.push_back(bar->actionBarId());
        return ids;
    }
    bool option(EClientOption option) const { return clientOptions->getBoolOption(option); }
    QQuickItem* grid(int position) const
    {
        // The inner item has the same name in each area, so the search has to start at the area's
        // own container. SetUp has already made sure that this container exists.
        const char* const containers[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
        return window->findChild<QQuickItem*>(QLatin1String(containers[position]))
            ->findChild<QQuickItem*>(QStringLiteral("actionBarContainer"));
    }

    // The managers are declared after the window and so are destroyed before it, while the
    // container items they were given still exist.
    std::unique_ptr<QQuickItem> window;
    std::vector<std::unique_ptr<TActionBarManager>> managers;
};

} // namespace

TEST_F(TActionBarManagerTest, TheAreaOptionGatesItsBarsWhichAppearInAscendingOrder)
{
    set(EClientOption::ActionBarsShowBottom, false);
    // All three bars are switched on while their area is off, so an empty list can only come from
    // the area option.
    for (EClientOption bar : { EClientOption::ActionBarShowBottom1, EClientOption::ActionBarShowBottom2,
             EClientOption::ActionBarShowBottom3 })
        set(bar, true);
    for (const auto& manager : managers)
        manager->restoreLastAktionBarConfiguration();
    EXPECT_TRUE(barIds(0).empty());

    // Each signal stores a snapshot of the list. A plain count of signals would not show that the
    // bars arrive one by one and in order.
    std::vector<std::vector<int>> seen;
    QObject::connect(
        managers[0].get(), &TActionBarManager::numberOfActionBarsChanged, [&] { seen.push_back(barIds(0)); });
    set(EClientOption::ActionBarsShowBottom, true);
    // Three bars give three signals, each sent when the new bar is already in the list: first { 1
    // }, then { 1, 2 }, then { 1, 2, 3 }.
    EXPECT_EQ(seen, (std::vector<std::vector<int>> { { 1 }, { 1, 2 }, { 1, 2, 3 } }));
    EXPECT_EQ(managers[0]->actionBarCount(), 3u);
    // The same number is read through Qt's property system, which is the way QML gets at it.
    EXPECT_EQ(managers[0]->property("actionBarCount").toUInt(), 3u);

    set(EClientOption::ActionBarShowBottom2, false);
    EXPECT_EQ(barIds(0), (std::vector<int> { 1, 3 }));
    set(EClientOption::ActionBarShowBottom2, true);
    // Ascending order holds when the area option brings in several bars at once. A bar switched on
    // alone goes to the end: without bar 2 the list is 1, 3, and showing it again gives 1, 3, 2.
    EXPECT_EQ(barIds(0), (std::vector<int> { 1, 3, 2 }));
    ASSERT_FALSE(grid(0)->childItems().isEmpty());
    EXPECT_EQ(grid(0)->childItems().last(), managers[0]->actionBars().back()->qmlItem())
        << "the bar shown again is the grid's last child";
    // The QML item must point back to the very controller that the manager holds, not to one left
    // over from before the bar was hidden.
    EXPECT_EQ(managers[0]->actionBars().back()->qmlItem()->property("controller").value<QObject*>(),
        managers[0]->actionBars().back().get());
}

TEST_F(TActionBarManagerTest, ToggleActionsReachEveryAreaButChangeOnlyTheirOwnOption)
{
    set(EClientOption::ActionBarShowLeft2, false);
    // The starting values are recorded rather than assumed, because the checks below compare
    // against them.
    const bool right = option(EClientOption::ActionBarsShowRight);
    const bool left = option(EClientOption::ActionBarsShowLeft);
    const bool bottom = option(EClientOption::ActionBarsShowBottom);
    // Bar 5 is the second bar on the left. All managers receive the action, yet a second one
    // flipping the same option would undo the first.
    for (const auto& manager : managers)
        manager->handleGameAction(std::make_shared<input::TGameActionToggleActionBar>(5));
    actionbartest::settle();
    EXPECT_TRUE(option(EClientOption::ActionBarShowLeft2));
    // The list holds bar 5 alone, so this also relies on the left area being on and its other two
    // bars being off at the start.
    EXPECT_EQ(barIds(1), (std::vector<int> { 5 }));
    EXPECT_TRUE(barIds(2).empty());

    // Here the number is an area position: 2 flips the right area's option and must leave the
    // other two as recorded.
    for (const auto& manager : managers)
        manager->handleGameAction(std::make_shared<input::TGameActionToggleActionBars>(2));
    actionbartest::settle();
    EXPECT_EQ(option(EClientOption::ActionBarsShowRight), !right);
    EXPECT_EQ(option(EClientOption::ActionBarsShowLeft), left);
    EXPECT_EQ(option(EClientOption::ActionBarsShowBottom), bottom);
}

TEST_F(TActionBarManagerTest, OptionIdsMapToBarsAndAreasKeepTheirLock)
{
    // The distance between option id and bar id grows, from 3 to 1, 9 to 6 and 11 to 7, so no
    // single subtraction can replace the mapping.
    EXPECT_EQ(TActionBarManager::actionBarIdForOption(11), 7);
    EXPECT_EQ(TActionBarManager::actionBarIdForOption(3), 1);
    EXPECT_EQ(TActionBarManager::actionBarIdForOption(9), 6);
    // The value 6 lies between valid ids and is still refused, so a plain range check would not be
    // enough.
    for (int option : { 6, 0, 14, 15 })
        EXPECT_THROW(TActionBarManager::actionBarIdForOption(option), std::invalid_argument) << option;
    EXPECT_TRUE(TActionBarManager::actionBarMapContainsBar(TActionBarManager::actionBarOptionsOfPosition(1), 5));
    EXPECT_FALSE(TActionBarManager::actionBarMapContainsBar(TActionBarManager::actionBarOptionsOfPosition(1), 7));
    QQuickItem container;
    // Positions end at 2. The constructor itself throws for 3, so no manager object comes into
    // being.
    EXPECT_THROW(TActionBarManager(&container, &engine, &gameWindowItem, clientOptions, chatModeManager,
                     filters.manager, &spells, &abilities, 3),
        std::invalid_argument);

    QSignalSpy locked(managers[2].get(), &TActionBarManager::lockedChanged);
    const bool before = option(EClientOption::ActionBarRightLocked);
    managers[2]->onLockButtonClicked();
    actionbartest::settle();
    EXPECT_EQ(option(EClientOption::ActionBarRightLocked), !before);
    EXPECT_EQ(managers[2]->locked(), !before);
    // The left area must still agree with its own option after the click on the right one.
    EXPECT_EQ(option(EClientOption::ActionBarLeftLocked), managers[1]->locked());
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(locked.count(), 1);
}

TEST_F(TActionBarManagerTest, ASessionReachesBarsMadeLaterAndPressesArePublished)
{
    // The button is set up and stored before bar 8 exists, so the bar has to pick up its settings
    // when it is made.
    setting(8, 2).chatText = QStringLiteral("exura infir");
    setting(8, 2).sendAutomatically = true;
    store();
    const auto session
        = std::make_shared<actionbartest::TActionBarTestSession>(&spells, &abilities, installation.basePath());
    // The session arrives before the bar is switched on. The manager must keep it and pass it to
    // bars made later.
    managers[2]->setGameSession(session);
    set(EClientOption::ActionBarsShowRight, true);
    set(EClientOption::ActionBarShowRight2, true);
    ASSERT_EQ(barIds(2), (std::vector<int> { 8 }));
    const auto bar = managers[2]->actionBars().front();
    // The stored chat text has been recognised as a spell, so the button is of type SPELL and not
    // a text button.
    EXPECT_EQ(bar->buttonById(2)->type(), gamewindow::TActionButtonController::SPELL);

    QSignalSpy cooldown(bar->buttonById(2).get(), &gamewindow::TActionButtonController::cooldownChanged);
    session->cooldowns->setSpellCooldown(174, 10500);
    managers[2]->updateWithTimestamp(10000);
    EXPECT_EQ(cooldown.count(), 1) << "the later bar polls the session's cooldowns";

    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(managers[2].get(), &TActionBarManager::publishGameAction,
        [&](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    // The press starts at the button and must come out of the manager's signal exactly once.
    bar->buttonById(2)->onTriggered();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.front()->getType(), 234);
}

TEST(TActionBarQml, TheAreasTheirBarsAndThePassiveAbilityDialogLoadWithoutWarnings)
{
    actionbartest::TActionBarEnvironment environment;
    // The collector starts before the window is made, so that messages from loading the QML are
    // caught too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    const std::unique_ptr<QQuickItem> window = environment.makeGameWindow();
    ASSERT_TRUE(window);
    std::vector<std::unique_ptr<TActionBarManager>> managers;
    const char* const containers[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
    for (int position = 0; position < 3; ++position)
        managers.push_back(std::make_unique<TActionBarManager>(
            window->findChild<QQuickItem*>(QLatin1String(containers[position])), &environment.engine,
            &environment.gameWindowItem, environment.clientOptions, environment.chatModeManager,
            environment.filters.manager, &environment.spells, &environment.abilities, position));
    // One bar is switched on in each area: 1 at the bottom, 4 on the left and 9 on the right.
    for (EClientOption option : { EClientOption::ActionBarsShowBottom, EClientOption::ActionBarsShowLeft,
             EClientOption::ActionBarsShowRight, EClientOption::ActionBarShowBottom1, EClientOption::ActionBarShowLeft1,
             EClientOption::ActionBarShowRight3 })
        environment.set(option, true);
    environment.setting(1, 1).chatText = QStringLiteral("exura infir");
    environment.setting(1, 1).sendAutomatically = true;
    // A text with markup and a passive ability stand beside the spell, so that different kinds of
    // button content go through the QML.
    environment.setting(4, 2).chatText = QStringLiteral("<b>hi</b>");
    environment.setting(9, 3).passiveAbility = environment.abilities.begin()->enumId;
    environment.store();
    actionbartest::settle();
    for (const auto& manager : managers)
        ASSERT_EQ(manager->actionBarCount(), 1u);
    QCoreApplication::processEvents();

    const auto bar = managers[0]->actionBars().front();
    // How many buttons are made depends on the space available, so only their presence is checked.
    const QList<QQuickItem*> buttons = dialogtest::findItems(bar->qmlItem(), QStringLiteral("actionBarButton"));
    EXPECT_FALSE(buttons.isEmpty()) << "the list makes the buttons that fit";
    bar->passiveAbilityDialog().openForButton(3);
    EXPECT_TRUE(bar->passiveAbilityDialog().getQmlItem());
    bar->spellDialog().openForButton(3);
    QCoreApplication::processEvents();
    // This has to stay last, since the dialogs opened above may log as well. Comparing the text
    // makes a failure print the messages.
    EXPECT_EQ(warnings.text(), QString());
}
