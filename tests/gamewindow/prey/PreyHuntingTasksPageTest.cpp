// The hunting-tasks tab: each slot's state, reward and countdown, its races sorted and filtered, and the
// confirmations between a slot view's request and the client message.
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "store/TGameActionOpenStore.h"

#include "PreyControllerTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace quarn::gamewindow::preytests {
namespace {

using prey::EMonsterDifficulty;
using prey::EPreyHuntingTaskState;
using prey::TPreyHuntingTaskRaceInfo;
using B = TMessageDialogButton;

// A race with the rewards of every rating: small reward 10 × rating, big reward 100 × rating.
TPreyHuntingTaskRaceInfo taskRace(uint16_t raceId, const QString& name, bool preySelected = false)
{
    // Only ratings 1 to 5 get an entry, and amounts vary with the rating as the rewards do. Rating
    // 1 gives 101 small kills for 10 tokens and 301 big kills for 100, so a wrong number in an
    // assertion shows both the field and the rating it was read from.
    TPreyHuntingTaskRaceInfo race;
    race.raceId = raceId;
    race.name = name;
    race.isPreySelected = preySelected;
    race.bigHuntAmountUnlocked = true;
    for (uint8_t rating = 1; rating <= 5; ++rating)
        race.rewards[rating] = { EMonsterDifficulty::EASY, rating, uint16_t(100 + rating), uint16_t(10 * rating),
            uint16_t(300 + rating), uint16_t(100 * rating) };
    return race;
}

// Reads rows through the model it is given, so passing the proxy yields the sorted and filtered
// order, not the order in which the races were set.
QStringList raceNames(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(TPreyHuntingTaskRaceInfoModel::NameRole).toString();
    return names;
}

// Drives one slot controller directly, with no page and so no confirmations in between. Members
// are built in declaration order: the controller needs the slot's data, and both testers need the
// controller's models. They are destroyed in reverse, so the testers go before the models they
// watch.
class PreyHuntingTaskSlot : public PreyControllerFixture {
protected:
    std::shared_ptr<prey::TPreyHuntingTaskData> data = session->taskStorage->getSlots().at(1);
    TSinglePreyHuntingTaskController slot { data, session->clock };
    // The proxy and its source are watched separately, as either could signal a change wrongly by
    // itself. Fatal mode ends the whole test program at the first broken model rule rather than
    // failing one expectation.
    QAbstractItemModelTester proxyTester { &slot.raceList(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester sourceTester { &slot.raceList().sourceRaces(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(PreyHuntingTaskSlot, RacesOfActivePreyComeFirstThenByNameAndTheFilterIgnoresCase)
{
    session->taskStorage->setSelection(1,
        { taskRace(11, "Bristleback"), taskRace(5, "Quillhog", true), taskRace(9, "amberwing") }, true);
    // Quillhog leads because its prey flag is set. The lower-case "amberwing" before "Bristleback"
    // shows that names are compared without case: by character code, 'B' (66) would come before
    // 'a' (97).
    EXPECT_EQ(raceNames(slot.raceList()), (QStringList { "Quillhog", "amberwing", "Bristleback" }));
    const QModelIndex first = slot.raceList().index(0, 0);
    // Row 0 is Quillhog. The minimum figures come from rating 1 (100 + 1 kills, 100 × 1 tokens)
    // and the maximum ones from rating 5 (10 × 5 and 100 × 5).
    EXPECT_EQ(first.data(TPreyHuntingTaskRaceInfoModel::SmallHuntAmountRole).toInt(), 101);
    EXPECT_EQ(first.data(TPreyHuntingTaskRaceInfoModel::BigHuntAmountMinimumRewardRole).toInt(), 100);
    EXPECT_EQ(first.data(TPreyHuntingTaskRaceInfoModel::SmallHuntAmountMaximumRewardRole).toInt(), 50);
    EXPECT_EQ(first.data(TPreyHuntingTaskRaceInfoModel::BigHuntAmountMaximumRewardRole).toInt(), 500);
    EXPECT_TRUE(first.data(TPreyHuntingTaskRaceInfoModel::IsPreySelectedRole).toBool());
    EXPECT_FALSE(first.data(Qt::DisplayRole).isValid());

    // "RI" occurs only in "Bristleback"; "amberwing" has an r and an i, but not next to each
    // other.
    slot.setRacesFilter("RI");
    EXPECT_EQ(raceNames(slot.raceList()), QStringList { "Bristleback" });
    // The spies are attached after the first filtering, so they count only what the repeated text
    // sets off.
    QSignalSpy refiltered(&slot.raceList(), &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(&slot.raceList(), &QAbstractItemModel::rowsInserted);
    slot.setRacesFilter("RI");
    EXPECT_EQ(refiltered.count() + inserted.count(), 0) << "the same text does not filter again";

    // An empty set takes the flag from Quillhog, so it falls from first place to its place by
    // name. All three names are back because the filter was emptied as well.
    session->taskStorage->flagPreySelectedRaces({});
    EXPECT_EQ(slot.raceList().filterText(), "") << "any change of the slot empties the filter";
    EXPECT_EQ(raceNames(slot.raceList()), (QStringList { "amberwing", "Bristleback", "Quillhog" }));
}

TEST_F(PreyHuntingTaskSlot, StatesOutsideTheKnownOnesReadAsExhausted)
{
    // Nothing has set the slot's state yet, and the view still has to show something for it.
    EXPECT_EQ(slot.slotState(), TPreyDialogController::Exhausted);
    EXPECT_EQ(slot.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_NONE);
    session->taskStorage->setLocked(1, prey::EPreyUnlockOption::STORE);
    EXPECT_EQ(slot.slotState(), TPreyDialogController::Locked);
    EXPECT_EQ(slot.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_STORE);
    // Leaving the locked state needs no separate unlock call: setting a selection replaces it. The
    // last argument, false here, makes this the selection from all races.
    session->taskStorage->setSelection(1, { taskRace(5, "Quillhog") }, false);
    EXPECT_EQ(slot.slotState(), TPreyDialogController::SelectionAll);
}

TEST_F(PreyHuntingTaskSlot, RewardTokensOfTheRatingAndHuntSizeOnlyWhileHunting)
{
    struct TCase {
        bool finished;
        bool big;
        uint8_t rating;
        int tokens;
    };
    // Tokens come from the rating's entry for the chosen size: rating 3 gives 300 for a big hunt
    // and 30 for a small one, finished or not. Rating 7 has no filled entry and yields 0. The last
    // case must stay an unfinished task, because the Running check after the loop reads the state
    // it leaves behind.
    const TCase cases[] = { { false, true, 3, 300 }, { true, false, 3, 30 }, { false, false, 5, 50 },
        { false, true, 7, 0 } };
    for (const TCase& c : cases) {
        session->taskStorage->setTaskActive(1, taskRace(5, "Quillhog"), c.big, 40, 12, c.rating, c.finished);
        EXPECT_EQ(slot.rewardTokens(), c.tokens) << int(c.rating);
    }
    EXPECT_EQ(slot.slotState(), TPreyDialogController::Running);
    EXPECT_EQ(slot.amountToHunt(), 40);
    EXPECT_EQ(slot.amountHunted(), 12);
    // The race still carries its rewards here; it is the selection state that brings the tokens to
    // 0.
    session->taskStorage->setSelection(1, { taskRace(5, "Quillhog") }, true);
    EXPECT_EQ(slot.rewardTokens(), 0) << "selecting";
    session->taskStorage->setTaskActive(1, TPreyHuntingTaskRaceInfo {}, true, 40, 12, 3, false);
    EXPECT_EQ(slot.rewardTokens(), 0) << "a task without a race has no rewards";
}

TEST_F(PreyHuntingTaskSlot, FreeListRerollCountsDownOnTheSessionClock)
{
    EXPECT_TRUE(slot.freeListRerollAvailable());
    // 36000 seconds are ten hours. Progress is the share still to wait, out of 72000 seconds, so
    // it starts at 0.5 here and falls to 0.
    session->taskStorage->setTimeUntilFreeListReroll(1, 36000);
    EXPECT_FALSE(slot.freeListRerollAvailable());
    EXPECT_DOUBLE_EQ(slot.timeToFreeListRerollProgress(), 0.5);
    EXPECT_EQ(slot.timeToFreeListReroll(), "10:00");
    // Moves the clock exactly to the deadline, which already counts as available. The storage is
    // not touched again, so the controller must work out the remaining time from the clock it
    // shares with the session.
    session->clock->advanceMilliseconds(36000 * 1000);
    EXPECT_TRUE(slot.freeListRerollAvailable());
    EXPECT_DOUBLE_EQ(slot.timeToFreeListRerollProgress(), 0.0);
}

TEST_F(PreyHuntingTaskSlot, EachRequestCarriesTheSlotAndTheRaceIsCutTo16Bits)
{
    QSignalSpy start(&slot, &TSinglePreyHuntingTaskController::requestStartHunt);
    QSignalSpy claim(&slot, &TSinglePreyHuntingTaskController::requestClaimReward);
    // 65536 + 35 is 65571, whose low 16 bits are 35. The signal's arguments are the slot, the race
    // and whether the bigger hunt was chosen, in that order.
    slot.startPreyHuntTask(65536 + 35, true);
    slot.claimReward();
    ASSERT_EQ(start.count(), 1);
    EXPECT_EQ(start.at(0).at(0).value<prey::TPreyHuntingTaskID>(), 1);
    EXPECT_EQ(start.at(0).at(1).value<prey::TMonsterRaceID>(), 35);
    EXPECT_TRUE(start.at(0).at(2).toBool());
    EXPECT_EQ(claim.count(), 1);
}

// Puts the whole page between a slot's request and the protocol handler. Messages that reach the
// handler end up in `sent`, so an empty `sent` means that a request is still waiting for an answer
// or was dropped.
class PreyHuntingTasksPage : public PreyControllerFixture {
protected:
    PreyHuntingTasksPage()
    {
        record(&page);
        QObject::connect(session->handler.get(), &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
            [this](const auto& message) { sent.push_back(message); });
        page.setGameSession(session);
        // The first price is the list reroll in gold and the third is the one the cancel question
        // shows. The bank gold set next equals the reroll price, so taking away a single coin
        // makes the reroll too expensive.
        session->taskStorage->setPrices(1000, 5, 2500, 5);
        session->playerData->setBankGold(1000);
        session->preyStorage->setPreyWildcardAmount(5);
        // A fresh slot has a free reroll, so each slot needs a waiting time before the price comes
        // into play. Tests that want the free case set the time back to 0.
        for (uint8_t slot = 0; slot < 3; ++slot)
            session->taskStorage->setTimeUntilFreeListReroll(slot, 600);
        page.showDialogTab();
    }

    // Looks the controller up anew on each call, so it follows the slots the page holds at that
    // moment. The page needs a session, since without one its slot list is empty.
    TSinglePreyHuntingTaskController& slotController(int slot)
    {
        return *static_cast<TSinglePreyHuntingTaskController*>(page.getSlots().at(slot));
    }

    TPreyHuntingTasksPageController page { &engine, window.contentItem() };
    std::vector<protobuf::protocol::GameclientMessagePreyHuntingTaskAction> sent;
};

TEST_F(PreyHuntingTasksPage, AListRerollAsksWithPriceAndGoldOrRefusesWhenTheGoldIsShort)
{
    TMessageDialogController& box = page.confirmationDialog();
    slotController(0).rerollRaces();
    // The gold comes first and the price second, which only the 999 case below can tell apart. The
    // %3 is a placeholder that stays unfilled in this text.
    EXPECT_EQ(messageOf(box), "prey_confirm_list_reroll_normal 1,000 1,000 %3");
    EXPECT_EQ(buttonsOf(box), (std::vector { B::YES, B::NO }));

    session->playerData->setBankGold(999);
    slotController(0).rerollRaces();
    EXPECT_EQ(messageOf(box), "prey_confirm_list_reroll_not_possible 999 1,000 %3") << "gold first";
    EXPECT_EQ(buttonsOf(box), std::vector { B::CANCEL });
    press(box, B::CANCEL);
    EXPECT_TRUE(sent.empty());

    // The gold is still 999, one short of the price, so only the free reroll of slot 2 can lead to
    // a question with a Yes.
    session->taskStorage->setTimeUntilFreeListReroll(2, 0);
    slotController(2).rerollRaces();
    EXPECT_TRUE(messageOf(box).startsWith("prey_confirm_list_reroll_free")) << "free whatever the gold";
    press(box, B::YES);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot(), 2u);
    EXPECT_EQ(sent[0].action(), protobuf::protocol::PREY_HUNTING_TASK_LIST_REROLL);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PreyHuntingTasksPage, OnlyTheLatestOfTwoConfirmationsCanBeAccepted)
{
    // Both requests share one dialog and the first is left unanswered, so Yes must go to slot 1
    // alone. Had the first stayed connected, one press would send two messages.
    slotController(0).rerollRaces();
    slotController(1).rerollRaces();
    press(page.confirmationDialog(), B::YES);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot(), 1u);
    press(page.confirmationDialog(), B::YES);
    EXPECT_EQ(sent.size(), 1u) << "an accepted confirmation is spent";
}

TEST_F(PreyHuntingTasksPage, WildcardPricesAskForTheLastWildcardsOrTellTheCount)
{
    // The price is 5 wildcards. Owning exactly 5 brings the question about the last ones, while 4
    // and 6 name the price and the count. Even with 4 the player is offered Yes and No. The space
    // after the text's name keeps the plain question from matching the "_last" one.
    const std::pair<uint32_t, QString> cases[] = { { 4, "prey_confirm_use_prey_wildcard 5 4 currency" },
        { 5, "prey_confirm_use_prey_wildcard_last 5 currency" },
        { 6, "prey_confirm_use_prey_wildcard 5 6 currency" } };
    for (const auto& [wildcards, text] : cases) {
        session->preyStorage->setPreyWildcardAmount(wildcards);
        slotController(0).selectAllRaces();
        EXPECT_TRUE(messageOf(page.confirmationDialog()).startsWith(text)) << messageOf(page.confirmationDialog()).toStdString();
        EXPECT_EQ(buttonsOf(page.confirmationDialog()), (std::vector { B::YES, B::NO }));
    }
    // Each pass replaced the question before it, so of the three requests only the last can be
    // accepted and one message is sent.
    press(page.confirmationDialog(), B::YES);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action(), protobuf::protocol::PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

TEST_F(PreyHuntingTasksPage, StartCancelAndClaimReachTheHandler)
{
    slotController(1).startPreyHuntTask(11, true);
    EXPECT_EQ(messageOf(page.confirmationDialog()), "preyhuntingtask_confirm_start_task Bristleback %2 %3")
        << "the question names the creature to hunt";
    press(page.confirmationDialog(), B::YES);
    // The task has to be active before the cancel request, because the question takes the
    // creature's name from it.
    session->taskStorage->setTaskActive(2, taskRace(5, "Quillhog"), false, 100, 40, 2, false);
    slotController(2).cancelHuntingTask();
    EXPECT_EQ(messageOf(page.confirmationDialog()), "preyhuntingtask_confirm_cancel_task 2,500 1,000 Quillhog")
        << "the question names the creature hunted";
    press(page.confirmationDialog(), B::YES);
    // Claiming sends its message at once. It is the third in `sent` without any button being
    // pressed, after the two confirmed ones.
    slotController(0).claimReward();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].action(), protobuf::protocol::PREY_HUNTING_TASK_START_TASK);
    EXPECT_EQ(sent[0].race_id(), 11u);
    EXPECT_TRUE(sent[0].bigger_kill_amount());
    EXPECT_EQ(sent[1].action(), protobuf::protocol::PREY_HUNTING_TASK_CANCEL_TASK);
    EXPECT_EQ(sent[1].slot(), 2u);
    EXPECT_EQ(sent[2].action(), protobuf::protocol::PREY_HUNTING_TASK_CLAIM_REWARD) << "no confirmation";
}

TEST_F(PreyHuntingTasksPage, NoConfirmationOutlivesTheTabOrTheSession)
{
    slotController(1).rerollRaces();
    // The dialog has a QML item only while it is open, so a null item is how these tests recognise
    // a closed one.
    ASSERT_TRUE(page.confirmationDialog().getQmlItem());
    page.hideDialogTab();
    EXPECT_FALSE(page.confirmationDialog().getQmlItem());
    EXPECT_FALSE(page.isAdvancingFreeListRerolls());
    // With the item gone there is no button to press, so the signal is emitted by hand. A
    // connection left over from the closed question would show up as a message in `sent`.
    emit page.confirmationDialog().acceptClicked(false);
    EXPECT_TRUE(sent.empty()) << "a hidden tab's question cannot be answered";

    page.showDialogTab();
    slotController(1).rerollRaces();
    // `sent` listens to the first session's handler, and the fixture's own pointer keeps that
    // session alive. A late answer to the old question would therefore still be recorded.
    page.setGameSession(std::make_shared<TPreyTestSession>());
    EXPECT_FALSE(page.confirmationDialog().getQmlItem());
    emit page.confirmationDialog().acceptClicked(false);
    EXPECT_TRUE(sent.empty()) << "nor one of an old session";
}

TEST_F(PreyHuntingTasksPage, TheStoreLinksAndThePricesWithoutSession)
{
    slotController(0).unlockSlotPermanently();
    slotController(0).unlockSlotWithPremium();
    ASSERT_EQ(published.size(), 2u);
    // The cast gives null for any other kind of action, and the assertion below stops the test
    // before either pointer is used.
    const auto permanent = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]);
    const auto premium = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[1]);
    ASSERT_TRUE(permanent && premium);
    EXPECT_EQ(permanent->getOpenParameters().openType, store::EStoreOpenType::OfferDeepLink);
    EXPECT_EQ(permanent->getOpenParameters().offerDeepLink, 14);
    EXPECT_EQ(premium->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(premium->getOpenParameters().categoryDeepLink, 0);
    // 0 is a usable category link, so a link that is not set reads as -1 rather than 0.
    EXPECT_EQ(premium->getOpenParameters().offerDeepLink, -1);
    EXPECT_EQ(page.goldRerollPrice(), 1000);

    QSignalSpy countdown(&slotController(0), &TSinglePreyHuntingTaskController::freeListRerollChangedChanged);
    // Calls the tick directly instead of waiting for it. One tick makes the slot announce its
    // countdown once.
    page.onAdvanceTimeUntilFreeListReroll();
    EXPECT_EQ(countdown.count(), 1);
    EXPECT_TRUE(page.isAdvancingFreeListRerolls());

    // A null session is allowed, and so is showing the tab without one: the slots go and the
    // prices read as -1, which cannot be mistaken for a price of 0.
    page.setGameSession(nullptr);
    page.showDialogTab();
    EXPECT_TRUE(page.getSlots().isEmpty());
    EXPECT_EQ(page.goldRerollPrice(), -1);
    EXPECT_EQ(page.rerollRewardPrice(), -1);
}

} // namespace
} // namespace quarn::gamewindow::preytests
