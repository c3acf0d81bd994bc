/*
 * Checks that a leaderboard row can be read role by role through a Qt item model, and that
 * clearing the leaderboard storage drops the page without a signal. Both tests build their rows
 * with one helper, which fixes the fields they don't vary. The model is fetched from a property of
 * the data object and read by role name, while the storage is filled through setters, cleared and
 * read back through getters.
 */
#include "tournament/TTournamentLeaderboardData.h"
#include "tournament/TTournamentLeaderboardStorage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::tournament {
namespace {

TTournamentLeaderboardEntry tournamentModelRow(uint32_t rank, const QString& name, ETournamentMovement movement)
{
    TTournamentLeaderboardEntry entry;
    entry.rank = rank;
    // Differs from the rank, so a model that mixed up the two would fail: rank 3 must come back
    // with previous rank 5.
    entry.previousRank = rank + 2;
    entry.characterName = name;
    entry.vocation = "Warden";
    entry.score = 1234567890123;
    entry.movement = movement;
    entry.showMovementInIntenseColors = true;
    entry.isOnline = true;
    entry.quarnCoins = 25;
    entry.tournamentCoins = 40;
    entry.vouchers = 1;
    entry.trophyId = 7;
    entry.rewardItemId = 300;
    entry.deedId = 9;
    return entry;
}

TEST(TournamentLeaderboardModel, RolesShowTheRowAndTheScoreGroupedTheEnglishWay)
{
    TTournamentLeaderboardData data({ tournamentModelRow(3, "Ilma Brackwater", ETournamentMovement::MovingUpInRank),
        tournamentModelRow(4, "Doran Quist", ETournamentMovement::MovingDownInRank),
        tournamentModelRow(5, "Seph Arlow", ETournamentMovement::NoMovement) });
    // The cast gives null if the property holds no item model, and the assertion below then stops
    // the test before the pointer is used.
    auto* model = qobject_cast<QAbstractItemModel*>(data.property("leaderboardEntryModel").value<QObject*>());
    ASSERT_TRUE(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 3);
    const QHash<int, QByteArray> names = model->roleNames();
    // QHash::key() returns 0 for a name it doesn't find, which is Qt::DisplayRole. The last check
    // of this test expects no value there, so a misspelt role can't pass with another role's data.
    const auto value = [&](int row, const char* role) { return model->data(model->index(row, 0), names.key(role)); };
    EXPECT_EQ(value(0, "rank").toUInt(), 3u);
    EXPECT_EQ(value(0, "character").toString(), "Ilma Brackwater");
    EXPECT_EQ(value(0, "vocation").toString(), "Warden");
    EXPECT_EQ(value(0, "score").toString(), "1,234,567,890,123");
    EXPECT_TRUE(value(0, "isOnline").toBool());
    EXPECT_EQ(value(0, "previousRank").toUInt(), 5u);
    EXPECT_TRUE(value(0, "showMovementInIntenseColors").toBool());
    EXPECT_EQ(value(0, "quarnCoins").toInt(), 25);
    EXPECT_EQ(value(0, "tournamentCoins").toInt(), 40);
    EXPECT_EQ(value(0, "vouchers").toInt(), 1);
    EXPECT_EQ(value(0, "trophyID").toInt(), 7);
    EXPECT_EQ(value(0, "rewardItemID").toInt(), 300);
    EXPECT_EQ(value(0, "deedID").toInt(), 9);
    EXPECT_EQ(value(0, "movement").toInt(), 1);
    EXPECT_EQ(value(1, "movement").toInt(), 2);
    EXPECT_EQ(value(2, "movement").toInt(), 0);
    // Equals the number of roles read above, so a new role fails here until the test covers it.
    EXPECT_EQ(names.size(), 14);
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DisplayRole).isValid());
}

TEST(TournamentLeaderboardStorage, ClearForgetsThePageButKeepsIntervalIndexAndErrorSilently)
{
    TTournamentLeaderboardStorage storage;
    storage.setWorlds({ { "Corvessa", "Regular" } });
    storage.setPageSelection("Corvessa", 30, 2, 5);
    storage.setEntries({ tournamentModelRow(1, "Ilma Brackwater", ETournamentMovement::NoMovement) }, 3);
    storage.setLastError(1);
    // Attached after the filling, so that signals from the setters don't count and the final sum
    // belongs to clear() alone.
    QSignalSpy updated(&storage, &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated);
    QSignalSpy errors(&storage, &TTournamentLeaderboardStorage::tournamentLeaderboardError);

    storage.clear();

    EXPECT_TRUE(storage.getWorlds().empty());
    EXPECT_TRUE(storage.getEntries().empty());
    EXPECT_TRUE(storage.getSelectedWorld().isEmpty());
    EXPECT_EQ(storage.getSelectedPage(), 0);
    EXPECT_EQ(storage.getTotalPages(), 0);
    EXPECT_EQ(storage.getRefreshIntervalSeconds(), 30);
    // The 3 came in with setEntries() and the 30 above with setPageSelection(); both outlive the
    // page they arrived with.
    EXPECT_EQ(storage.getSelectedIndex(), 3);
    EXPECT_EQ(storage.getLastError(), 1);
    EXPECT_EQ(updated.count() + errors.count(), 0);
}

} // namespace
} // namespace quarn::tournament
