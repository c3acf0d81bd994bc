/*
 * Pins the words that stand for enumerators in option files, together with the enumerators'
 * numbers. Each table is compared as a whole against rows of raw numbers and words, so renumbering
 * a value, respelling a word or adding a row fails a test. The two table templates answer alike
 * for a known row but differ on an unknown value: TEnumTextMap throws, TEnumTextBimap returns no
 * value. The button words stand apart, with free functions for lookup and an empty string for an
 * unknown button.
 */
#include "config/OptionFileEnumerations.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quarn::config;

namespace {

using TRows = std::vector<std::pair<int, QString>>;

// The table holds exactly these rows and finds each row in both directions.
template <typename E> void expectRows(const shared::TEnumTextMap<E>& table, const TRows& rows)
{
    // With equal sizes, finding each expected row leaves no room for an extra one. A mismatch
    // leaves only this helper; the calling test goes on with its next table.
    ASSERT_EQ(table.entries().size(), rows.size());
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(table.text(static_cast<E>(value)), text) << value;
        EXPECT_EQ(table.value(text), static_cast<E>(value)) << text.toStdString();
    }
}

// The two table templates are separate types, so each needs its own overload. Here text() gives an
// optional, which equals the plain text only when it holds that text.
template <typename E> void expectRows(const shared::TEnumTextBimap<E>& table, const TRows& rows)
{
    ASSERT_EQ(table.entries().size(), rows.size());
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(table.text(static_cast<E>(value)), text) << value;
        EXPECT_EQ(table.value(text), static_cast<E>(value)) << text.toStdString();
    }
}

} // namespace

TEST(OptionFileEnumerations, ValueToTextMaps)
{
    expectRows(hotkeyUseTypeNames,
        { { 0, "Use" }, { 1, "UseOnYourself" }, { 2, "UseOnTarget" }, { 3, "SelectUseTarget" }, { 4, "Equip" } });
    expectRows(npcTradeSortFieldNames, { { 0, "name" }, { 1, "price" }, { 2, "weight" }, { 3, "amount" } });

    // Words compare case-sensitively; an unknown word finds nothing, a value without word throws.
    EXPECT_EQ(npcTradeSortFieldNames.value("Amount"), std::nullopt);
    EXPECT_EQ(hotkeyUseTypeNames.value("use"), std::nullopt);
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well. 5 is
    // one past Equip, the last row.
    try {
        hotkeyUseTypeNames.text(static_cast<EHotkeyUseType>(5));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
}

TEST(OptionFileEnumerations, TwoWayTables)
{
    // The numbers have gaps, such as 3 and 5 to 9, so a row's position in the list says nothing
    // about its value.
    expectRows(skillsWidgetProgressBarNames,
        { { 1, "experience" }, { 2, "level" }, { 4, "magiclevel" }, { 10, "shielding" }, { 11, "distancefighting" },
            { 12, "clubfighting" }, { 13, "swordfighting" }, { 14, "axefighting" }, { 15, "fistfighting" },
            { 16, "fishing" }, { 19, "stamina" }, { 22, "offlinetraining" } });
    expectRows(vipSortOrderNames, { { 0, "byName" }, { 1, "byType" }, { 2, "byState" } });
    expectRows(battleListSortOrderNames,
        { { 0, "byAgeAscending" }, { 1, "byAgeDescending" }, { 2, "byDistanceAscending" },
            { 3, "byDistanceDescending" }, { 4, "byHitpointsAscending" }, { 5, "byHitpointsDescending" },
            { 6, "byNameAscending" }, { 7, "byNameDescending" } });
    expectRows(battleListWidgetFilterKeyNames,
        { { 0, "hidePlayers" }, { 1, "hideKnights" }, { 2, "hidePaladins" }, { 3, "hideDruids" },
            { 4, "hideSorcerers" }, { 5, "hideNPCs" }, { 6, "hideMonsters" }, { 7, "hideNonSkulledPlayers" },
            { 8, "hidePartyMembers" }, { 9, "hidePlayerSummons" }, { 10, "hideMembersOfOwnGuild" } });
    expectRows(leaderboardDisplayRangeNames, { { 0, "ownRank" }, { 1, "topRank" } });
    expectRows(bestiaryTrackerSortKeyNames, { { 0, "name" }, { 1, "completion" }, { 2, "remaining" } });
    // The word name is 1 here but 0 in the bestiary table above: a word has meaning only together
    // with its table.
    expectRows(bossTrackerSortKeyNames, { { 0, "remainingCooldown" }, { 1, "name" } });
    expectRows(sortDirectionNames, { { 0, "ascending" }, { 1, "descending" } });
    expectRows(widgetTypeNames,
        { { 0, "skills" }, { 1, "battleList" }, { 3, "vip" }, { 4, "unjustifiedPoints" }, { 5, "prey" },
            { 6, "spellList" }, { 8, "container" }, { 10, "questTracker" }, { 11, "bestiaryTracker" },
            { 12, "bossCooldowns" }, { 13, "lootTracker" }, { 14, "xpAnalyser" }, { 15, "lootAnalyser" },
            { 16, "wasteAnalyser" }, { 17, "impactAnalyser" }, { 18, "damageInputAnalyser" },
            { 19, "huntingSessionAnalyser" }, { 20, "analyticsSelector" }, { 21, "tournamentLeaderboard" },
            { 22, "partyHuntAnalyser" }, { 23, "imbuementTracker" } });
    expectRows(sidebarPanelTypeNames,
        { { 0, "minimap" }, { 1, "inventoryStatus" }, { 2, "hitpointManabar" }, { 3, "buttons" } });

    // Values and words without partner are skipped.
    for (const int withoutText : { 2, 7, 9 })
        EXPECT_EQ(widgetTypeNames.text(static_cast<EWidgetType>(withoutText)), std::nullopt) << withoutText;
    EXPECT_EQ(skillsWidgetProgressBarNames.text(static_cast<ESkillsWidgetProgressBar>(3)), std::nullopt);
    EXPECT_EQ(skillsWidgetProgressBarNames.value("Stamina"), std::nullopt);
}

TEST(OptionFileEnumerations, ButtonWords)
{
    // Position is meaning here: word i belongs to the button with value i, from skillsWidget at 0
    // to highscoresDialog at 24.
    const std::vector<QString> words { "skillsWidget", "battleListWidget", "partyWidget", "vipWidget",
        "spellListWidget", "skillWheelDialog", "questDialog", "questTrackerWidget", "unjustifiedPoinsWidget",
        "preyDialog", "preyWidget", "rewardWallDialog", "analyticsSelectorWidget", "compendiumDialog",
        "cyclopediaDialog", "bosstiaryDialog", "bossslotsDialog", "bestiaryTrackerWidget", "imbuementTrackerWidget",
        "exaltationForgeDialog", "friendsDialog", "tournamentLeaderboardWidget", "tournamentDialog", "lenshelpFunction",
        "highscoresDialog" };
    // Has to stop the test on a mismatch, as the loop indexes both lists with the same i.
    ASSERT_EQ(std::size(buttonNames), words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        const auto button = static_cast<EButtons>(i);
        // The array must stay in the order of the button values, without gaps.
        EXPECT_EQ(buttonNames[i].button, button);
        EXPECT_EQ(buttonText(button), words[i]);
        EXPECT_EQ(buttonFromText(words[i]), button);
    }
    // Only the exact spelling in the table is known, so a word one letter longer finds nothing.
    EXPECT_EQ(buttonFromText("unjustifiedPointsWidget"), std::nullopt);
    EXPECT_EQ(buttonFromText("SkillsWidget"), std::nullopt);
    EXPECT_EQ(buttonText(static_cast<EButtons>(25)), QString());
}
