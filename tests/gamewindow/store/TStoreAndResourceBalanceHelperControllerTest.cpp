// The balance helper that every price view reads: gold, store coins and the forge's currencies of the session.
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "store/TQmlStoreBalance.h"
#include "store/TStoreStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

// Session whose getters hand out the storages it holds as public members, so a test changes an
// amount on the very object the helper listens to. The test keeps its own pointer to the session,
// so the storages live on after the helper has dropped it and can show that their changes go
// unheard.
class TBalanceSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return storeStorage; }
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return exaltation; }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return prey; }
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override { return tasks; }

    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<store::TStoreStorage> storeStorage = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<exaltation::TExaltationStorage> exaltation = std::make_shared<exaltation::TExaltationStorage>();
    std::shared_ptr<prey::TPreyStorage> prey = std::make_shared<prey::TPreyStorage>();
    std::shared_ptr<prey::TPreyHuntingTaskStorage> tasks = std::make_shared<prey::TPreyHuntingTaskStorage>();
};

class StoreAndResourceBalanceHelper : public ::testing::Test {
protected:
    // Members are built before this body runs, so every test starts with the helper already
    // attached to its session.
    StoreAndResourceBalanceHelper() { helper.setGameSession(session); }

    // Dereferences the cast at once, so storeBalance() must return a TQmlStoreBalance and not
    // null. Each call fetches the object anew, so an expectation sees the balance as it is at that
    // moment.
    const store::TQmlStoreBalance& storeBalance() const
    {
        return *qobject_cast<store::TQmlStoreBalance*>(helper.storeBalance());
    }

    // Declared before the helper, so it is destroyed after it and the storages are still there
    // while the helper goes.
    std::shared_ptr<TBalanceSession> session = std::make_shared<TBalanceSession>();
    TStoreAndResourceBalanceHelperController helper;
};

TEST_F(StoreAndResourceBalanceHelper, OnlyBankAndCarriedGoldPayAndANegativePriceIsAlwaysAffordable)
{
    session->playerData->setBankGold(100);
    session->playerData->setInventoryGold(50);
    session->playerData->setGuildBankGold(1'000'000);
    // The gold is read after the pending events have run; the next test shows two gold changes
    // arriving as one signal that way.
    QCoreApplication::processEvents();
    // Bank 100 plus carried 50 makes 150, so a price of exactly 150 is affordable and 151 is not,
    // although the guild bank holds a million.
    EXPECT_TRUE(helper.canAffordWithTotalGoldBalance(150));
    EXPECT_FALSE(helper.canAffordWithTotalGoldBalance(151));
    EXPECT_TRUE(helper.canAffordWithTotalGoldBalance(-5));
    EXPECT_TRUE(helper.hasGuildBankGoldBalance());
    EXPECT_EQ(helper.guildBankGoldBalance(), 1'000'000u);
}

TEST_F(StoreAndResourceBalanceHelper, GoldTextsAreGroupedTheEnglishWayWhateverTheLocale)
{
    // A default-constructed QLocale takes the current default, so it must be created before
    // setDefault replaces it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QSignalSpy changed(&helper, &TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    // 1,234,000 and 567 add up to 1,234,567; German grouping would write the same sum with dots.
    session->playerData->setBankGold(1'234'000);
    session->playerData->setInventoryGold(567);
    QCoreApplication::processEvents();
    QLocale::setDefault(previous);
    // Two setters, one signal: both changes are announced together once the events run.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(helper.totalGoldBalanceString(), "1,234,567");
    EXPECT_EQ(helper.inventoryGoldBalanceString(), "567");
}

TEST_F(StoreAndResourceBalanceHelper, TheStoreBalanceFollowsEveryAmountAndTheUpdatingFlag)
{
    QSignalSpy changed(&helper, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    // The first amount is the total, the second the confirmed coins, the third the reserved ones,
    // and the last field marks the balance as valid.
    session->storeStorage->setBalance({ 1'500, 900, 0, 30, true });
    session->storeStorage->setBalanceUpdating(true);
    // Unlike the gold, each of the two store changes is announced within its setter, without a
    // turn of the event loop.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(storeBalance().isUpdating());
    EXPECT_EQ(storeBalance().totalBalanceString(), "1,500");

    // Stopping to update with equal amounts must not leave the balance showing as updating.
    session->storeStorage->setBalanceUpdating(false);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(storeBalance().isUpdating());

    // Only the reserved amount differs, 200 instead of 0, and that alone must raise a signal.
    session->storeStorage->setBalance({ 1'500, 900, 200, 30, true });
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(storeBalance().reservedQuarnCoins(), 200);
    EXPECT_EQ(helper.transferableCoinsBalance(), 900u) << "the confirmed coins";

    // A balance without data holds no coins to trade; a negative amount from the server is none either.
    session->storeStorage->setBalance({ 0, 0, 0, 0, false });
    EXPECT_EQ(helper.transferableCoinsBalance(), 0u);
    session->storeStorage->setBalance({ 10, -5, 0, 0, true });
    EXPECT_EQ(helper.transferableCoinsBalance(), 0u);
}

TEST_F(StoreAndResourceBalanceHelper, TheForgeCurrenciesFollowTheSessionAndResetWithoutOne)
{
    QSignalSpy changed(&helper, &TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged);
    session->exaltation->setDustBalance(42);
    session->exaltation->setCurrentDustLimit(130);
    session->exaltation->setCoreBalance(3);
    EXPECT_EQ(helper.exaltedDustBalance(), 42);
    EXPECT_EQ(helper.exaltedDustMaximum(), 130);
    EXPECT_EQ(helper.exaltedCoreCount(), 3);
    // The setters do not promise an exact number of signals, so the count is kept and the reset
    // below is measured against it.
    const int announced = changed.count();
    EXPECT_GE(announced, 2);

    helper.setGameSession(nullptr);
    EXPECT_EQ(changed.count(), announced + 1);
    EXPECT_EQ(helper.exaltedDustBalance(), 0);
    // Without a session the dust limit falls back to 100, not to 0 like the amounts.
    EXPECT_EQ(helper.exaltedDustMaximum(), 100);
    EXPECT_EQ(helper.totalGoldBalance(), 0u);
    session->exaltation->setDustBalance(7);
    EXPECT_EQ(helper.exaltedDustBalance(), 0) << "the old session's storage is no longer heard";
}

TEST_F(StoreAndResourceBalanceHelper, ThePreyWildcardsAndHuntingTaskTokensFollowTheSession)
{
    QSignalSpy wildcards(&helper, &TStoreAndResourceBalanceHelperController::preyWildcardsChanged);
    QSignalSpy tokens(&helper, &TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged);
    session->prey->setPreyWildcardAmount(12);
    // 4,000,000,000 lies above the largest 32-bit int, 2,147,483,647; a plain conversion would
    // turn it into a negative number, so the helper has to cap it.
    session->tasks->setPreyHuntingTaskTokensAmount(4000000000u);
    EXPECT_EQ(helper.preyWildcards(), 12);
    EXPECT_EQ(helper.preyHuntingTaskTokens(), std::numeric_limits<int>::max()) << "beyond an int: the largest int";
    EXPECT_EQ(wildcards.count(), 1);
    EXPECT_EQ(tokens.count(), 1);

    helper.setGameSession(nullptr);
    EXPECT_EQ(helper.preyWildcards(), 0);
    EXPECT_EQ(helper.preyHuntingTaskTokens(), 0);
    session->prey->setPreyWildcardAmount(20);
    EXPECT_EQ(helper.preyWildcards(), 0) << "the old session's storage is no longer heard";
}

} // namespace
} // namespace quarn::gamewindow
