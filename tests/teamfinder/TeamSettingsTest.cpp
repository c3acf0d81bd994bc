/*
 * Runs the team settings through their text setters, their check and their conversion from and to
 * TTeamParameters. The fixture gives each test its own settings object on a fake clock. The start
 * time lives in a manager that the settings hand out, so the tests reach through it for the time
 * and its flag. Stored parameters are sent in and compared with what is filled out again.
 */
#include "teamfinder/TTeamSettings.h"

#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::teamfinder::tests {
namespace {

class TeamSettings : public ::testing::Test {
protected:
    // Declared before settings, because members are built in this order and settings takes the
    // clock.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    TTeamSettings settings { clock };
};

TEST_F(TeamSettings, ChecksRunInTheirOrderAndEachAddsItsText)
{
    const QString level = qtTrId("teamfinder_levelrange_error");
    const QString freeSlots = qtTrId("teamfinder_freespots_error");
    const QString start = qtTrId("teamfinder_starttime_error");
    const QString size = qtTrId("teamfinder_teamsize_error");
    struct TCase {
        QString minLevel, maxLevel, teamSize, freeSlots;
        bool immediately;
        uint32_t accepted;
        QStringList expected;
    };
    // One settings object serves all rows, so each row sets every field. A size of 5 holds 4 free
    // slots with nobody accepted but not with 2, and a size of 4 does not hold 4 at all; without a
    // size, even 40 slots with 9 accepted pass. The last row breaks all four checks and so fixes
    // the order of the texts.
    const TCase cases[] = {
        { "100", "", "", "", true, 0, {} },
        { "100", "50", "", "", true, 0, { level } },
        { "50", "50", "", "", true, 0, {} },
        { "", "", "4", "4", true, 0, { freeSlots } },
        { "", "", "5", "4", true, 0, {} },
        { "", "", "5", "4", true, 2, { freeSlots } },
        { "", "", "1", "0", true, 2, { freeSlots, size } },
        { "", "", "", "40", true, 9, {} },
        { "", "", "3", "", true, 3, {} },
        { "", "", "", "", false, 0, { start } },
        { "90", "10", "1", "1", false, 2, { level, freeSlots, start, size } },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3/%4 %5 accepted")
                         .arg(testCase.minLevel, testCase.maxLevel, testCase.teamSize, testCase.freeSlots,
                             QString::number(testCase.accepted))
                         .toStdString());
        settings.setMinLevel(testCase.minLevel);
        settings.setMaxLevel(testCase.maxLevel);
        settings.setTeamSize(testCase.teamSize);
        settings.setFreeSlots(testCase.freeSlots);
        settings.getStartTimeManager()->setStartImmediately(testCase.immediately);
        EXPECT_EQ(settings.validate(testCase.accepted), testCase.expected);
    }
}

TEST_F(TeamSettings, TextFieldsReadBackAsTheyMeanAndSignalOnlyChanges)
{
    QSignalSpy changedSpy(&settings, &TTeamSettings::changed);
    EXPECT_EQ(settings.getTeamSize(), "") << "not set at first";
    EXPECT_TRUE(settings.isIncludeParty());
    EXPECT_TRUE(settings.getStartTimeManager()->isStartImmediately());

    settings.setMinLevel("abc");
    EXPECT_EQ(changedSpy.count(), 0) << "not a number is 0, as before";
    // Each of these three calls changes a value and so counts once: leading zeros fall away, and 0
    // differs from the empty text that stands for unset.
    settings.setMinLevel("0012");
    settings.setTeamSize("0");
    settings.setFreeSlots("x");
    EXPECT_EQ(changedSpy.count(), 3);
    EXPECT_EQ(settings.getMinLevel(), "12");
    EXPECT_EQ(settings.getTeamSize(), "0") << "a size of 0 is set";
    EXPECT_EQ(settings.getFreeSlots(), "0") << "not a number is 0, not unset";
    settings.setFreeSlots("");
    EXPECT_EQ(settings.getFreeSlots(), "");
    settings.setMinLevel("");
    EXPECT_EQ(settings.getMinLevel(), "");
}

TEST_F(TeamSettings, StoredSettingsComeBackUnchangedButForTheActivity)
{
    for (const bool includeParty : { true, false }) {
        SCOPED_TRACE(includeParty);
        TTeamParameters stored;
        stored.minLevel = 30;
        stored.maxLevel = 45;
        stored.neededVocations = { 2, 4 };
        stored.teamSize = 6;
        stored.freeSlots = 2;
        stored.startTime = 1800000000;
        stored.activity = TTeamActivityHunt { 10, 11 };
        stored.includeParty = includeParty;
        // The spy listens before the flag is cleared, so the one signal expected covers both
        // calls. The flag has to be off, or fillParameters would write 1 in place of the stored
        // time.
        QSignalSpy changedSpy(&settings, &TTeamSettings::changed);
        settings.getStartTimeManager()->setStartImmediately(false);

        settings.setFromParameters(stored);

        EXPECT_EQ(changedSpy.count(), 1);
        EXPECT_EQ(settings.isIncludeParty(), includeParty) << "an edit keeps the party as listed";
        EXPECT_FALSE(settings.isKnightNeeded());
        EXPECT_TRUE(settings.isPaladinNeeded());
        EXPECT_FALSE(settings.isSorcererNeeded());
        EXPECT_TRUE(settings.isDruidNeeded());
        TTeamParameters edited;
        // Set before filling to show that filling leaves the activity alone: quest 5 stays
        // although a hunt was stored.
        edited.activity = TTeamActivityQuest { 5 };
        settings.fillParameters(edited);
        TTeamParameters expected = stored;
        expected.activity = TTeamActivityQuest { 5 };
        EXPECT_EQ(edited, expected);
    }
}

TEST_F(TeamSettings, ImmediatelyListedTeamsKeepTheFlagAndNoTime)
{
    TTeamParameters stored;
    stored.startTime = 1;
    // A time is put in first, so that the 0 below proves that the stored 1 replaced it.
    settings.getStartTimeManager()->setStartTime(1800000000);
    settings.setFromParameters(stored);
    EXPECT_EQ(settings.startTimeManager().getTime(), 0u);
    EXPECT_TRUE(settings.startTimeManager().isStartImmediately()) << "left as it was";

    TTeamParameters filled;
    settings.fillParameters(filled);
    EXPECT_EQ(filled.startTime, 1u);
    // Unset is 0xFFFF here, since 0 would be a size that is set.
    EXPECT_EQ(filled.teamSize, 0xFFFF);
    EXPECT_EQ(filled.freeSlots, 0xFFFF);
}

} // namespace
} // namespace quarn::teamfinder::tests
