// The reward wall and its pick-items dialog with their real documents, offscreen, on a fake clock: the time texts,
// the bonus locks, the collect flow with its confirmations, the picks and their weights, and the tooltips.
#include "gamewindow/dailyreward/TRewardWallDialogController.h"

#include "DailyRewardTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "dailyreward/TQmlObjectToPick.h"
#include "dailyreward/TQmlRestingAreaBonus.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "shared/ImageProviders.h"
#include "input/TGameActionShowMessageDialog.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::rewardwalltest {
namespace {

using dailyreward::EDailyRewardCollectability;
using dailyreward::EDailyRewardStreakState;
using dailyrewardtest::TDailyRewardTestSession;

// The fake clock stands at this second in each test, so expiry and unlock times are given as
// offsets from it and results don't depend on when the tests run.
constexpr int64_t nowSeconds = 1'700'000'000;

// Streak and unlock times are expected as the long and short variants joined, whereas the streak
// tooltip further down is expected to hold the long text alone.
QString lessThanAMinute()
{
    return ::shared::joinTextVariants(
        { qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short") });
}

// The storage takes absolute times in unsigned 32-bit seconds. The sum is formed in 64 bits first,
// so negative offsets work, and two days past the base still fits well below 4,294,967,295.
uint32_t inSeconds(int64_t seconds)
{
    return static_cast<uint32_t>(nowSeconds + seconds);
}

// Each test gets its own engine, window, clock, storages and wall. Tests write to the session's
// storage, drive the wall with game actions or button calls, and read back its getters, its
// message boxes and the actions it published.
class RewardWall : public ::testing::Test {
protected:
    RewardWall()
    {
        // QML types and image providers are registered before any test opens a dialog, because a
        // document can only use what its engine already knows when it loads.
        client::registerQmlComponentTypes();
        quarn::shared::registerImageProviders(&engine);
        input::registerGameActionMetaType();
        // The dialog stack is shared through a static accessor, so each test installs a new one
        // and the destructor drops it. Otherwise dialogs of one test could remain on the stack of
        // the next.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        // QML errors such as failed bindings only reach this signal and would not fail a test by
        // themselves. Tests that care check at their end that the list is empty.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // The clock takes nanoseconds: 1.7 billion seconds become 1.7e18, which still fits in a
        // signed 64-bit integer.
        clock->setNanoseconds(nowSeconds * 1'000'000'000);
        premium->setPremiumData(false, 0);
        wall.setPremiumTimeStorage(premium);
        wall.setGameSession(session);
        // Published actions are only recorded here, so a test sees exactly what the wall asked for
        // and in which order.
        QObject::connect(&wall, &TRewardWallDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
        session->fillWall();
    }
    ~RewardWall() override
    {
        // The wall is a member and outlives this body, so it is detached from the session first,
        // while the session and the dialog stack still exist.
        wall.setGameSession(nullptr);
        TDialogStackController::instance().reset();
    }

    // The wall at `position`, unlocked a minute ago, with a streak running for another day.
    void openAt(uint8_t position, bool atShrine, uint32_t accesses,
        EDailyRewardCollectability collectability = EDailyRewardCollectability::FullyCollectable)
    {
        // The storage is filled before the action is handled, since action 237 makes the wall
        // build its lists from what is stored at that moment. Positions count from zero: 1 makes
        // the pick reward current. A test that needs a locked reward must change the unlock time
        // after this call, which sets it to the past.
        auto& storage = *session->storage;
        storage.setNextDailyRewardPosition(position);
        storage.setNextDailyRewardUnlockTime(inSeconds(-60));
        storage.setUsingRewardShrine(atShrine);
        storage.setInstantRewardAccessAmount(accesses);
        storage.setDailyRewardCollectability(collectability, QStringLiteral("Your backpack is <full>."));
        storage.setDailyRewardStreakState(EDailyRewardStreakState::Running);
        storage.setRewardStreakExpiryTime(inSeconds(86400));
        wall.handleGameAction(std::make_shared<input::TGameActionSimple>(237));
    }

    std::vector<int32_t> publishedTypes() const
    {
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // Gives an empty string for a box that has no item or is not shown, so comparing with a
    // non-empty text also checks that the box is open.
    static QString message(TMessageDialogController& box)
    {
        return box.getQmlItem() && box.isShown() ? box.getQmlItem()->property("message").toString() : QString();
    }

    // An index past the end gives null, so tests assert the model's size before they use a row.
    // Rows belong to the current model and must be fetched again after it is rebuilt.
    dailyreward::TQmlObjectToPick* row(int index)
    {
        return qobject_cast<dailyreward::TQmlObjectToPick*>(wall.pickItemsDialog().objectToPickModel().value(index));
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    // Declaration order matters from here on: the premium storage and the wall take the clock in
    // their initialisers, and the wall also needs the engine and the window. Destruction runs
    // backwards, so the wall goes before all of them.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    std::shared_ptr<TDailyRewardTestSession> session = std::make_shared<TDailyRewardTestSession>();
    TRewardWallDialogController wall { clock, &engine, window.contentItem() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QStringList warnings;
};

TEST_F(RewardWall, OpensOnTheServersWordRefreshesWhileOpenAndClosesOnIt)
{
    openAt(1, true, 0);
    QQuickItem* item = wall.getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(wall.isShown());
    EXPECT_TRUE(wall.isTimerActive());
    EXPECT_EQ(item->property("caption").toString(), qtTrId("rewardwall_caption"));
    // One tile for each of the three days that fillWall stored, counted in the loaded document and
    // not just in the controller's list.
    EXPECT_EQ(dialogtest::findItems(item, QStringLiteral("rewardWallTile")).size(), 3);
    ASSERT_EQ(wall.dailyRewards().size(), 3);
    EXPECT_TRUE(wall.dailyRewards()[1]->property("isPickItemsReward").toBool());
    EXPECT_TRUE(wall.dailyRewards()[2]->property("containsXPBoost").toBool());
    EXPECT_FALSE(wall.dailyRewards()[0]->property("containsXPBoost").toBool());

    // Another opening while shown: the same item and running timer, the lists made anew.
    QSignalSpy rewardsChanged(&wall, &TRewardWallDialogController::dailyRewardsChanged);
    // Kept only to compare addresses. The refresh replaces the reward objects, so this one must
    // not be dereferenced afterwards.
    const QObject* firstTile = wall.dailyRewards()[0];
    // The bonus is added behind the open wall and is expected in its list after the second
    // opening.
    session->storage->addRestingAreaBonus(2, QStringLiteral("Hearty Meals"));
    wall.handleGameAction(std::make_shared<input::TGameActionSimple>(237));
    EXPECT_EQ(wall.getQmlItem(), item);
    EXPECT_TRUE(wall.isTimerActive());
    EXPECT_EQ(wall.restingAreaBonuses().size(), 1);
    EXPECT_EQ(rewardsChanged.count(), 2) << "emptied, then filled";
    EXPECT_NE(wall.dailyRewards()[0], firstTile);

    // Closing stops the timer and empties both lists, so no reward or bonus objects stay behind
    // for a hidden wall.
    wall.handleGameAction(std::make_shared<input::TGameActionSimple>(238));
    EXPECT_FALSE(wall.isShown());
    EXPECT_FALSE(wall.isTimerActive());
    EXPECT_TRUE(wall.dailyRewards().isEmpty());
    EXPECT_TRUE(wall.restingAreaBonuses().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(RewardWall, TimeTextsFollowTheClock)
{
    auto& storage = *session->storage;
    struct TCase {
        EDailyRewardStreakState state;
        int64_t secondsLeft;
        QString text;
        double progress;
    };
    // Progress is the time left as a share of one day, capped at 1: two days would give 2.0 but
    // count as full, while the text goes on to 48 hours. Seconds are dropped, so 5:07:30 reads
    // 05:07. In the last two rows the state outweighs the 600 seconds left: expired gives zero
    // progress, frozen gives full progress and no text.
    const TCase cases[] = {
        { EDailyRewardStreakState::Running, 59, lessThanAMinute(), 59.0 / 86400 },
        { EDailyRewardStreakState::Running, 60, "00:01", 60.0 / 86400 },
        { EDailyRewardStreakState::Running, 5 * 3600 + 7 * 60 + 30, "05:07", (5 * 3600 + 7 * 60 + 30) / 86400.0 },
        { EDailyRewardStreakState::Running, 2 * 86400, "48:00", 1.0 },
        { EDailyRewardStreakState::Expired, 600, qtTrId("expired"), 0.0 },
        { EDailyRewardStreakState::Frozen, 600, QString(), 1.0 },
    };
    // The wall is never opened in this test, so its getters have to answer from the storage and
    // the clock without any prepared lists.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        storage.setDailyRewardStreakState(c.state);
        storage.setRewardStreakExpiryTime(inSeconds(c.secondsLeft));
        EXPECT_EQ(wall.rewardStreakTimeLeft(), c.text);
        EXPECT_DOUBLE_EQ(wall.rewardStreakTimeLeftProgress(), c.progress);
    }

    // The next reward unlocks at its time, not a second later.
    const struct {
        // Zero is the row to watch: the reward is already unlocked, yet the text still says less
        // than a minute, and only a second later does it become empty. 3660 seconds are 61
        // minutes, hence 01:01.
        int64_t secondsToUnlock;
        bool locked;
        QString text;
    } unlocks[] = {
        { -1, false, QString() },
        { 0, false, lessThanAMinute() },
        { 1, true, lessThanAMinute() },
        { 3660, true, "01:01" },
    };
    for (const auto& u : unlocks) {
        SCOPED_TRACE(u.secondsToUnlock);
        storage.setNextDailyRewardUnlockTime(inSeconds(u.secondsToUnlock));
        EXPECT_EQ(wall.isDailyRewardLocked(), u.locked);
        EXPECT_EQ(wall.dailyRewardTimeToUnlock(), u.text);
    }
}

TEST_F(RewardWall, BonusesAreLockedByStreakAndByPremium)
{
    auto& storage = *session->storage;
    // Added out of order on purpose: the wall must list them by needed streak length as 2, 3, 7,
    // so index 2 below is the bonus added first.
    storage.addRestingAreaBonus(7, QStringLiteral("Mending Sleep"));
    storage.addRestingAreaBonus(2, QStringLiteral("Hearty Meals"));
    storage.addRestingAreaBonus(3, QStringLiteral("Quiet Rest"));
    // With a free limit of 3 and a streak of 2, the bonus at 2 is open, the one at 3 is within the
    // free limit but not yet reached, and the one at 7 is past both bounds.
    storage.setMaxFreeRewardStreakLength(3);
    storage.setRewardStreakLength(2);
    // Fetches the bonus from the wall on each call, so it also works after a premium change has
    // rebuilt the list.
    const auto flags = [this](int index) {
        const QObject* bonus = wall.restingAreaBonuses().value(index);
        return std::vector<bool> { bonus->property("needsPremium").toBool(),
            bonus->property("isLockedByPremium").toBool(), bonus->property("isLockedByRewardStreakLength").toBool() };
    };
    wall.showDialog();
    ASSERT_EQ(wall.restingAreaBonuses().size(), 3);
    EXPECT_EQ(wall.restingAreaBonuses()[2]->property("neededRewardStreakLength").toUInt(), 7u);
    EXPECT_EQ(flags(0), (std::vector<bool> { false, false, false }));
    EXPECT_EQ(flags(1), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(flags(2), (std::vector<bool> { true, true, true }));
    // Premium bought: the lists follow without reopening.
    QSignalSpy premiumChanged(&wall, &TRewardWallDialogController::premiumStatusChanged);
    // Premium lifts only the premium lock. The bonus at 7 is still marked as needing premium and
    // stays locked by the streak of 2.
    premium->setPremiumData(true, 0);
    EXPECT_EQ(premiumChanged.count(), 1);
    EXPECT_TRUE(wall.isPremium());
    EXPECT_EQ(flags(2), (std::vector<bool> { true, false, true }));
}

TEST_F(RewardWall, CollectingAFixedRewardAsksAsTheShrineAccessesAndCollectabilitySay)
{
    struct TCase {
        const char* name;
        bool atShrine;
        uint32_t accesses;
        EDailyRewardCollectability collectability;
        // The boxes that show after the click, answered with OK (the only button of the access warning cancels).
        QString confirmation;
        QString warning;
        QString information;
        std::vector<int32_t> published;
    };
    // At a shrine no access is spent, so nothing is asked. Elsewhere the question depends on the
    // accesses left: one, several or none. A partly collectable reward adds its warning before
    // that question, and one that can't be collected ends in the information box even at a shrine
    // with an access to spare.
    const TCase cases[] = {
        { "at a shrine", true, 0, EDailyRewardCollectability::FullyCollectable, {}, {}, {}, { 242 } },
        { "with one access", false, 1, EDailyRewardCollectability::FullyCollectable,
            qtTrId("rewardwall_confirm_instant_reward_access_last"), {}, {}, { 242 } },
        { "with two accesses", false, 2, EDailyRewardCollectability::FullyCollectable,
            qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(2), {}, {}, { 242 } },
        { "without access", false, 0, EDailyRewardCollectability::FullyCollectable,
            qtTrId("rewardwall_confirm_instant_reward_access_not_possible"), {}, {}, {} },
        { "partly collectable", false, 1, EDailyRewardCollectability::PartiallyCollectable,
            qtTrId("rewardwall_confirm_instant_reward_access_last"), "Your backpack is <full>.", {}, { 242 } },
        { "not collectable", true, 1, EDailyRewardCollectability::NotCollectable, {}, {},
            "Your backpack is <full>.", {} },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        published.clear();
        // Position 0 is the fixed reward, which is collected directly without the pick dialog.
        openAt(0, c.atShrine, c.accesses, c.collectability);
        wall.collectRewardButtonClicked();
        // The boxes are answered in the order in which the wall raises them. Nothing may be
        // published while a warning or question is still open, so that is checked before each
        // answer.
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(message(wall.warningBox()), c.warning);
            EXPECT_TRUE(published.empty());
            wall.warningBox().onDialogReturnKeyPressed();
        }
        if (!c.information.isEmpty()) {
            // The server's text is expected unchanged, with its angle brackets, unlike the
            // tooltips, where such characters are escaped.
            EXPECT_EQ(message(wall.informationBox()), c.information);
            wall.informationBox().onDialogReturnKeyPressed();
        }
        if (!c.confirmation.isEmpty()) {
            const QString shown = message(wall.confirmationBox());
            // The question is put together from the shrine hint, an empty line and the sentence
            // about the accesses, so its start and end are checked separately.
            EXPECT_TRUE(shown.startsWith(qtTrId("rewardwall_for_free_using_shrine") + "\n\n")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(c.confirmation)) << shown.toStdString();
            EXPECT_TRUE(published.empty());
            wall.confirmationBox().onDialogReturnKeyPressed();
        }
        EXPECT_EQ(publishedTypes(), c.published);
        EXPECT_FALSE(wall.confirmationBox().isShown());
        // Closes the wall so that the next case opens it from a hidden state.
        wall.handleGameAction(std::make_shared<input::TGameActionSimple>(238));
    }
    // A reward still locked is not collected.
    published.clear();
    openAt(0, true, 0);
    // Set after openAt, which would overwrite it. One second ahead is enough to block the click,
    // even at a shrine where nothing would be asked.
    session->storage->setNextDailyRewardUnlockTime(inSeconds(1));
    wall.collectRewardButtonClicked();
    EXPECT_TRUE(published.empty());
}

TEST_F(RewardWall, ThePickedObjectsAreCountedWeighedAndCollectedAfterTheAccessIsConfirmed)
{
    // Capacity is in hundredths of an ounce like the object weights, so 3000 shows as 30.00.
    session->player->setFreeCapacity(3000);
    openAt(1, false, 2);
    // For a pick reward the click opens the pick dialog. The access question comes only after the
    // picks are accepted.
    wall.collectRewardButtonClicked();
    TDailyRewardPickItemsDialogController& pick = wall.pickItemsDialog();
    ASSERT_NE(pick.getQmlItem(), nullptr);
    EXPECT_TRUE(pick.isShown());
    ASSERT_EQ(pick.objectToPickModel().size(), 3);
    EXPECT_EQ(row(0)->name(), "Tallow Candle");
    EXPECT_EQ(row(0)->singleWeight(), "12.50");
    EXPECT_EQ(row(2)->objectID(), TDailyRewardTestSession::lamp);
    EXPECT_EQ(pick.totalPickCount(), 3u);
    EXPECT_EQ(pick.capacity(), "30.00");
    EXPECT_EQ(dialogtest::findItems(pick.getQmlItem(), QStringLiteral("pickItemsRow")).size(), 3);

    QSignalSpy picked(&pick, &TDailyRewardPickItemsDialogController::itemsPicked);
    QSignalSpy amount(row(0), &dailyreward::TQmlObjectToPick::amountChanged);
    row(0)->setAmount(2);
    row(0)->setAmount(2);
    EXPECT_EQ(amount.count(), 1) << "the same amount again is no change";
    EXPECT_EQ(row(0)->totalWeight(), "25.00");
    // Two candles and two lamps make four picks of three. The picks left must stop at zero and not
    // wrap round, as unsigned 3 - 4 would.
    row(2)->setAmount(2);
    EXPECT_EQ(pick.currentPickCount(), 4u);
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    pick.okButtonClicked();
    EXPECT_EQ(picked.count(), 0) << "four of three picks are refused";
    EXPECT_TRUE(pick.isShown());

    // Back to three picks: 2 x 12.50 + 1 x 8.00 = 33.00, above the capacity of 30.00. At a
    // capacity of exactly 33.00 the load is no longer too heavy, so the limit itself is allowed.
    row(2)->setAmount(1);
    EXPECT_EQ(pick.currentTotalWeight(), "33.00");
    EXPECT_TRUE(pick.isTooHeavy());
    session->player->setFreeCapacity(3300);
    EXPECT_FALSE(pick.isTooHeavy());
    pick.okButtonClicked();
    // Accepting emits the picks once, hides the dialog and clears its rows. Row pointers fetched
    // earlier must not be used from here on.
    ASSERT_EQ(picked.count(), 1);
    EXPECT_FALSE(pick.isShown());
    EXPECT_TRUE(pick.objectToPickModel().isEmpty());
    EXPECT_EQ(pick.currentPickCount(), 0u);

    // Two accesses: the wall asks before spending one, then collects the candles and the lamp in the reward's order.
    EXPECT_TRUE(message(wall.confirmationBox())
                    .endsWith(qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(2)));
    EXPECT_TRUE(published.empty());
    wall.confirmationBox().onDialogReturnKeyPressed();
    ASSERT_EQ(publishedTypes(), (std::vector<int32_t> { 243 }));
    // The type check just above also proves that there is exactly one action, so taking the first
    // is valid. The rope kept an amount of zero and is left out, which is why two entries are
    // expected from three rows.
    const auto collect = std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(published[0]);
    ASSERT_NE(collect, nullptr);
    ASSERT_EQ(collect->getPickedItems().size(), 2u);
    EXPECT_EQ(collect->getPickedItems()[0].key.typeId, TDailyRewardTestSession::candle);
    EXPECT_EQ(collect->getPickedItems()[0].count, 2);
    EXPECT_EQ(collect->getPickedItems()[1].key.typeId, TDailyRewardTestSession::lamp);
    EXPECT_EQ(collect->getPickedItems()[1].count, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(RewardWall, AmountsThatWouldWrapInEightBitsStillExceedThePicks)
{
    openAt(1, true, 0);
    wall.collectRewardButtonClicked();
    TDailyRewardPickItemsDialogController& pick = wall.pickItemsDialog();
    ASSERT_EQ(pick.objectToPickModel().size(), 3);
    QSignalSpy picked(&pick, &TDailyRewardPickItemsDialogController::itemsPicked);
    // 200 + 57 is 1 in eight bits, below the three picks.
    row(0)->setAmount(200);
    row(1)->setAmount(57);
    EXPECT_EQ(pick.currentPickCount(), 257u);
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    pick.okButtonClicked();
    EXPECT_EQ(picked.count(), 0);
    EXPECT_TRUE(published.empty());
}

TEST_F(RewardWall, ThePickDialogWithoutASessionShowsNoCapacity)
{
    // A dialog of its own, separate from the wall's, because the fixture gives the wall a session.
    // Showing it without one creates no item, and the getters fall back to zero values instead of
    // reading a player or reward.
    TDailyRewardPickItemsDialogController pick(&engine, window.contentItem());
    pick.setPremiumTimeStorage(premium);
    pick.showDialog();
    EXPECT_EQ(pick.getQmlItem(), nullptr);
    EXPECT_EQ(pick.capacity(), "0.00");
    EXPECT_FALSE(pick.isTooHeavy());
    EXPECT_EQ(pick.totalPickCount(), 0u);
}

TEST_F(RewardWall, TheServersRefusalsShowInTheInformationBox)
{
    // Action 239 carries no text and shows a translated one, while 240 brings the server's own
    // message. The first box is answered before the second arrives, so each message is read from a
    // newly shown box. Neither action opens the wall.
    wall.handleGameAction(std::make_shared<input::TGameActionSimple>(239));
    EXPECT_EQ(message(wall.informationBox()), qtTrId("rewardwall_need_to_reach_main_text"));
    wall.informationBox().onDialogReturnKeyPressed();
    wall.handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(240, "Daily rewards rest today."));
    EXPECT_EQ(message(wall.informationBox()), "Daily rewards rest today.");
    EXPECT_EQ(wall.informationBox().getQmlItem()->property("caption").toString(),
        qtTrId("rewardwall_no_daily_reward_available_caption"));
    EXPECT_FALSE(wall.isShown());
}

TEST_F(RewardWall, TheButtonsAskForTheHistoryAndTheStore)
{
    // The wall need not be open for these buttons. Actions are recorded in click order, which the
    // indices below rely on.
    wall.historyButtonClicked();
    wall.getMoreInstantRewardAccessClicked();
    wall.getPremiumClicked();
    ASSERT_EQ(publishedTypes().size(), 3u);
    EXPECT_EQ(published[0]->getType(), 241);
    const auto access = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[1]);
    const auto premiumOffer = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[2]);
    ASSERT_TRUE(access && premiumOffer);
    // Both store buttons publish the same action type and differ in their parameters: one links to
    // an offer, the other to a category.
    EXPECT_EQ(access->getOpenParameters().openType, store::EStoreOpenType::OfferDeepLink);
    EXPECT_EQ(access->getOpenParameters().offerDeepLink, 2);
    EXPECT_EQ(premiumOffer->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(premiumOffer->getOpenParameters().categoryDeepLink, 0);
}

TEST_F(RewardWall, TooltipsNameTheWallsStateAndEscapeTheServersNames)
{
    auto& storage = *session->storage;
    storage.setDailyRewardStreakState(EDailyRewardStreakState::Running);
    storage.setJokersNeededForCollecting(1);
    // The tooltip changes over one second later than the streak text: at exactly 60 seconds it
    // still says less than a minute, where the streak text already shows 00:01.
    const std::pair<int64_t, QString> remaining[]
        = { { 60, qtTrId("time_less_than_one_minute") }, { 61, ::shared::formatHoursAndMinutesShort(1) } };
    for (const auto& [left, expected] : remaining) {
        storage.setRewardStreakExpiryTime(inSeconds(left));
        // The three lines are the time left, the jokers that would be used and the resting
        // bonuses. With one joker needed, the singular name is expected.
        const QStringList lines = wall.rewardStreakStateHoverText().split("<br>");
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], qtTrId("rewardwall_reward_streak_running_hover_text").arg(expected));
        EXPECT_EQ(lines[1],
            qtTrId("rewardwall_reward_streak_uses_jokers")
                .arg("1", qtTrId("currency_view_daily_reward_joker_singular_tooltip")));
        EXPECT_EQ(lines[2], qtTrId("rewardwall_reward_streak_resting_bonuses"));
    }

    // Streak lengths: the defaults while no bonus needs premium.
    EXPECT_EQ(wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7));
    // The name holds markup and a %1, so the tooltips have to escape the tags and must not let a
    // later arg() call fill the server's placeholder.
    for (const int length : { 1, 5, 9 })
        storage.addRestingAreaBonus(static_cast<uint16_t>(length), QStringLiteral("Warm <b>Hearth</b> %1"));
    // With bonuses at 1, 5 and 9 all three numbers differ from the defaults 2, 3 and 7, so a
    // default left in any place would show.
    storage.setMaxFreeRewardStreakLength(5);
    storage.setRewardStreakLength(5);
    EXPECT_EQ(wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(1).arg(5).arg(9));

    openAt(1, false, 1);
    // Index 2 is the bonus at 9, which a streak of 5 leaves locked. The bonuses at 1 and 5 are
    // active and share one name, so the closing list holds it twice.
    const QString bonus = wall.restingBonusHoverText(2);
    EXPECT_TRUE(bonus.startsWith("Warm &lt;b&gt;Hearth&lt;/b&gt; %1")) << bonus.toStdString();
    EXPECT_FALSE(bonus.contains("<b>"));
    EXPECT_TRUE(bonus.contains(qtTrId("rewardwall_resting_area_bonus_locked").arg("#9a0000")));
    EXPECT_TRUE(bonus.endsWith(qtTrId("rewardwall_resting_area_active_bonuses")
                               + "Warm &lt;b&gt;Hearth&lt;/b&gt; %1, Warm &lt;b&gt;Hearth&lt;/b&gt; %1"))
        << bonus.toStdString();
    EXPECT_TRUE(wall.restingBonusHoverText(3).isEmpty()) << "beyond the bonuses";

    // A pick of three names its first, middle and last object; a fixed reward lists its lines.
    session->nameObject(TDailyRewardTestSession::rope, QStringLiteral("Rope & <Hook>"), 500);
    const QString pick = wall.dailyRewardHoverText(1);
    EXPECT_TRUE(pick.contains(qtTrId("rewardwall_daily_pick_items").arg("3", "Tallow Candle, Rope &amp; &lt;Hook&gt;, Brass Lamp")))
        << pick.toStdString();
    const QString fixed = wall.dailyRewardHoverText(0);
    EXPECT_TRUE(fixed.contains("&bull; " + qtTrId("rewardwall_daily_prey_wildcard").arg(2) + "<br>&bull; 3x Tallow Candle<br>"))
        << fixed.toStdString();
    // Day 1 has a boost of zero, which must leave the line out and not print a boost of 0.
    EXPECT_FALSE(fixed.contains(qtTrId("rewardwall_daily_reward_xp_boost").arg(0)));

    // The wall stands at position 1 away from a shrine: the day before counts as collected, the
    // day after as waiting, and the current one as unlocked with the hint about the shrine. Index
    // 3 is past the last day and gives an empty text.
    EXPECT_EQ(wall.dailyRewardStateHoverText(0), qtTrId("rewardwall_daily_reward_collected"));
    EXPECT_EQ(wall.dailyRewardStateHoverText(2), qtTrId("rewardwall_daily_reward_waiting"));
    EXPECT_TRUE(wall.dailyRewardStateHoverText(1).startsWith(qtTrId("rewardwall_daily_reward_unlocked") + "<br>"
        + qtTrId("rewardwall_daily_reward_shrine_makes_it_free")));
    EXPECT_TRUE(wall.dailyRewardStateHoverText(3).isEmpty());
}

} // namespace
} // namespace quarn::gamewindow::rewardwalltest
