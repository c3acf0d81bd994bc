/*
 * Checks the lookups over the monster and boss race tables and the display names built from them.
 * The tables are reached through functions that give access to shared data, so the fixture fills
 * them before each test and clears them afterwards. One test covers the lookups by id, the other
 * the names, including ids found in one table, in both or in neither.
 */
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

using namespace shared;

namespace {

TRaceEntry race(uint16_t id, const QString& name, bool flagged = false)
{
    TRaceEntry entry;
    entry.raceId = id;
    entry.name = name;
    entry.flagged = flagged;
    return entry;
}

// Fills the tables for one test and empties them afterwards.
class RaceTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Id 5 is in both tables with different names, 7 only among the bosses, while 3 and 10
        // fall in a gap and past the last monster.
        monsterRaceTable() = { race(2, "rat"), race(5, "cinder lord"), race(9, "gloomfiend") };
        bossRaceTable() = { race(5, "the ashen warden"), race(7, "vorthuzal", true), race(11, "  old  one ") };
    }
    void TearDown() override
    {
        monsterRaceTable().clear();
        bossRaceTable().clear();
    }
};

} // namespace

TEST_F(RaceTables, FindsEntriesByIdInEitherTable)
{
    EXPECT_EQ(findRaceEntry(9, monsterRaceTable())->name, QString("gloomfiend"));
    EXPECT_EQ(findRaceEntry(3, monsterRaceTable()), nullptr);
    EXPECT_EQ(findRaceEntry(10, monsterRaceTable()), nullptr);
    EXPECT_EQ(getMonsterRaceInfo(2).name, QString("rat"));
    // A miss here gives an entry with id 0, unlike findRaceEntry, which gives a null pointer.
    EXPECT_EQ(getMonsterRaceInfo(7).raceId, 0);
    EXPECT_EQ(getMonsterRaceInfoB(7).name, QString("vorthuzal"));
    const auto bosses = unflaggedBosses();
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0].raceId, 5);
    EXPECT_EQ(bosses[1].raceId, 11);
}

TEST_F(RaceTables, DisplayNamesAreCapitalisedAndMonstersComeFirst)
{
    quarn::testsupport::TIdTranslator translator;
    EXPECT_EQ(getMonsterDisplayName(5), QString("Cinder Lord"));
    EXPECT_EQ(getMonsterDisplayName(7), QString("Vorthuzal"));
    EXPECT_EQ(getMonsterDisplayName(11), QString("  Old  One "));
    EXPECT_EQ(getMonsterDisplayName(4), QString("monsters_unknown_name %1 %2 %3"));
    EXPECT_EQ(capitalizeWords(QString()), QString());
    EXPECT_EQ(capitalizeWords(QString::fromUtf8("élan vital")), QString::fromUtf8("Élan Vital"));
}
