/*
 * Reads two Qt item models through their role names and compares the cells with the rows put in.
 * Both tests turn a name into a role number with the same helper, so a renamed role fails just
 * like a wrong value. A QAbstractItemModelTester stays attached to each model, and in Fatal mode
 * it ends the whole run at the first broken model rule.
 */
#include "highscores/THighscoresData.h"
#include "highscores/TWorldTypeModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace quarn::highscores {
namespace {

QVariant highscoresModelValue(const QAbstractItemModel& model, int row, const QByteArray& roleName)
{
    // The hash is searched backwards from name to number, with -1 for a name that is not there.
    // The expectation does not return, so data() is then still called with role -1.
    const int role = model.roleNames().key(roleName, -1);
    EXPECT_NE(role, -1) << roleName.toStdString();
    return model.data(model.index(row, 0), role);
}

TEST(HighscoresModels, ThePageModelShowsEachRowByRoleNameWithTheScoreGroupedTheEnglishWay)
{
    // The second row holds the edges: no loyalty title, 65535 as the largest 16-bit level, and a
    // negative score far beyond 32 bits.
    THighscoresData data({ { 1, "Tobin Vale", "Warden", "knight", "Dunmarrow", 987, false, 1234567 },
        { 2, "Mirelle Ashgrove", {}, "druid", "Quellhaven", 65535, true, -9'000'000'000'000ll } });
    auto* model = qobject_cast<QAbstractItemModel*>(data.highscoreEntryModel());
    ASSERT_NE(model, nullptr);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->roleNames().value(Qt::DisplayRole), "display") << "the standard roles stay";
    const QHash<int, QByteArray> names = model->roleNames();
    // Qt::UserRole is 256, so the model's own roles start one above it.
    const std::pair<int, const char*> ownRoles[] = { { 257, "rank" }, { 258, "character" }, { 259, "vocation" },
        { 260, "score" }, { 261, "world" }, { 262, "level" }, { 263, "loyaltyTitle" }, { 264, "isOwnCharacter" } };
    for (const auto& [role, name] : ownRoles)
        EXPECT_EQ(names.value(role), name) << role;

    EXPECT_EQ(highscoresModelValue(*model, 0, "rank").toUInt(), 1u);
    EXPECT_EQ(highscoresModelValue(*model, 0, "character").toString(), "Tobin Vale");
    EXPECT_EQ(highscoresModelValue(*model, 0, "vocation").toString(), "knight");
    EXPECT_EQ(highscoresModelValue(*model, 0, "score").toString(), "1,234,567");
    EXPECT_EQ(highscoresModelValue(*model, 0, "world").toString(), "Dunmarrow");
    EXPECT_EQ(highscoresModelValue(*model, 0, "level").toInt(), 987);
    EXPECT_EQ(highscoresModelValue(*model, 0, "loyaltyTitle").toString(), "Warden");
    EXPECT_FALSE(highscoresModelValue(*model, 0, "isOwnCharacter").toBool());
    EXPECT_EQ(highscoresModelValue(*model, 1, "score").toString(), "-9,000,000,000,000");
    EXPECT_EQ(highscoresModelValue(*model, 1, "level").toInt(), 65535);
    EXPECT_TRUE(highscoresModelValue(*model, 1, "isOwnCharacter").toBool());
}

TEST(HighscoresModels, TheWorldTypeModelShowsTypeNameAndCheckAndPassesTheTesterWhenReplaced)
{
    TWorldTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setElements({ { { 0, "open" }, true }, { { 3, "retro open" }, false } });
    // Replacing two rows by one while the tester watches checks the change signals too; row 0 must
    // then show the new element.
    model.setElements({ { { 4, "retro hardcore" }, false } });

    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(highscoresModelValue(model, 0, "worldType").toInt(), 4);
    EXPECT_EQ(highscoresModelValue(model, 0, "name").toString(), "retro hardcore");
    EXPECT_FALSE(highscoresModelValue(model, 0, "checked").toBool());
    model.setElements({ { { 1, "optional" }, true }, { { 2, "hardcore" }, true } });
    EXPECT_EQ(highscoresModelValue(model, 1, "worldType").toInt(), 2);
    EXPECT_TRUE(highscoresModelValue(model, 1, "checked").toBool());
}

} // namespace
} // namespace quarn::highscores
