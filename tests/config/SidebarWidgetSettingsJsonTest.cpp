/*
 * Checks the functions that turn sidebar widget settings into JSON records and back. Literal
 * records show how readers treat missing keys, wrong types, unknown names and numbers out of
 * range: they fall back to a default, adjust the value or drop the entry. Round trips then write a
 * settings object, read it again and compare the two, mostly with values unlike the defaults so
 * that a lost field shows.
 */
#include "config/SidebarWidgetSettingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "JsonText.h"

#include <gtest/gtest.h>

using namespace quarn::config;
using quarn::configtest::json;

TEST(SidebarWidgetSettingsJson, BattleListSortOrderKeepsTheFirstKnownName)
{
    // The first slot takes the first name that is recognised and the second slot is 0 in every
    // case. In the second record "unknown" and the number 3 are passed over, so
    // byDistanceAscending gives 2. Names are case-sensitive, and a bare string in place of the
    // list counts as no list.
    const struct {
        const char* record;
        std::vector<int> sortOrder;
    } cases[] = {
        { R"({"battleListSortOrder": ["byNameDescending", "byHitpointsAscending"]})", { 7, 0 } },
        { R"({"battleListSortOrder": ["unknown", 3, "byDistanceAscending"]})", { 2, 0 } },
        { R"({"battleListSortOrder": []})", { 0, 0 } },
        { R"({"battleListSortOrder": ["ByNameDescending"]})", { 0, 0 } },
        { R"({"battleListSortOrder": "byNameDescending"})", { 0, 0 } },
        { R"({})", { 0, 0 } },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(readBattleListSettings(json(testCase.record)).sortOrder, testCase.sortOrder) << testCase.record;
}

TEST(SidebarWidgetSettingsJson, BattleListRecordsReadDefaultsAndRoundTrip)
{
    const TBattleListSettings empty = readBattleListSettings({});
    EXPECT_EQ(empty.contentHeight, 0);
    EXPECT_TRUE(empty.contentMaximized);
    EXPECT_TRUE(empty.showFilters);
    EXPECT_FALSE(empty.isPartyView);
    EXPECT_FALSE(empty.isPrimary);
    EXPECT_TRUE(empty.filters.empty());

    TBattleListSettings settings;
    settings.contentHeight = 120;
    settings.contentMaximized = false;
    settings.isPrimary = true;
    settings.name = QStringLiteral("Hunt ä");
    settings.filters = { 6, 0, 10 };
    setBattleListSortKey(settings, 5);
    // The second list holds only default settings and must still come back as an entry of its own.
    const TBattleListSettingsMap lists { { 3, settings }, { 254, TBattleListSettings() } };
    EXPECT_EQ(readBattleLists(writeBattleLists(lists)), lists);

    // Keys are instance numbers written as text. "abc" is no number and lands on 0, while "257"
    // lands on 1, as 257 - 256 = 1.
    const TBattleListSettingsMap byKeys = readBattleLists(json(R"({"abc": {"name": "a"}, "257": {"name": "b"}})"));
    ASSERT_EQ(byKeys.size(), 2u);
    EXPECT_EQ(byKeys.at(0).name, "a");
    EXPECT_EQ(byKeys.at(1).name, "b");
}

TEST(SidebarWidgetSettingsJson, OpenWidgetsNeedAnInstanceOnlyWhereSeveralCanBeOpen)
{
    const TSidebarOpenWidgets read = readOpenWidgets(json(R"({"openWidgetsOrderPerSidebar": [
        [{"type": "vip"}, {"type": "battleList"}, {"type": "battleList", "instance": 2},
         {"type": "container", "instance": 1.5}, {"type": "nope"}, {"type": "skills", "instance": 9}],
        "not a sidebar",
        [{"type": "container", "instance": 7}]], "leftSidebarCount": 300})"));
    // In the first column the battle list without an instance, the container with instance 1.5 and
    // the unknown type are dropped. Skills can be open only once, so its instance 9 is read as 0.
    // The string in place of a column leaves an empty column, which keeps the third one at its
    // position.
    const std::vector<std::vector<TSidebarWidgetEntry>> sidebars { { { 3, 0 }, { 1, 2 }, { 0, 0 } }, {}, { { 8, 7 } } };
    EXPECT_EQ(read.sidebars, sidebars);
    // 300 comes back as 253 and not as 44, which wrapping at 256 would give.
    EXPECT_EQ(read.leftSidebarCount, 253);
    EXPECT_EQ(readOpenWidgets(writeOpenWidgets(read)), read);

    const QJsonArray written = writeOpenWidgets(read).value("openWidgetsOrderPerSidebar").toArray();
    // The first entry is the vip widget, which needs no instance, so the writer leaves the key
    // out.
    EXPECT_FALSE(written.at(0).toArray().at(0).toObject().contains("instance"));
    EXPECT_TRUE(readOpenWidgets({}).sidebars.empty());
}

TEST(SidebarWidgetSettingsJson, TheOlderFlatOrderIsReadAsTheOnlyColumn)
{
    struct TCase {
        const char* json;
        std::vector<std::vector<TSidebarWidgetEntry>> sidebars;
    };
    // In the first record the stray 7 is skipped and the two widgets share one column. An empty
    // older list still makes one empty column, whereas a record with neither key has no columns at
    // all.
    const TCase cases[] = {
        { R"({"openWidgetsOrder": [{"type": "skills"}, {"type": "battleList", "instance": 254}, 7]})",
            { { { 0, 0 }, { 1, 254 } } } },
        { R"({"openWidgetsOrder": [], "leftSidebarCount": 1})", { {} } },
        // The older list wins, as the conversion of the whole options file replaces the newer key with it.
        { R"({"openWidgetsOrder": [{"type": "vip"}], "openWidgetsOrderPerSidebar": [[{"type": "prey"}], []]})",
            { { { 3, 0 } } } },
        // Not a list: as if it were not there.
        { R"({"openWidgetsOrder": {"type": "vip"}, "openWidgetsOrderPerSidebar": [[{"type": "prey"}]]})",
            { { { 5, 0 } } } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.json);
        const TSidebarOpenWidgets read = readOpenWidgets(json(c.json));
        EXPECT_EQ(read.sidebars, c.sidebars);
        // Written back it has only the newer key.
        const QJsonObject written = writeOpenWidgets(read);
        EXPECT_FALSE(written.contains("openWidgetsOrder"));
        // Reading the converted form again must give the same columns, so that nothing is lost
        // when settings in the older form are saved.
        EXPECT_EQ(readOpenWidgets(written), read);
    }
}

TEST(SidebarWidgetSettingsJson, PanelSettingsAreClampedAndTacticsOutsideTheRecordTakeDefaults)
{
    const TSidebarPanelSettings clamped
        = readPanelSettings(json(R"({"minimapZoomLevel": -500, "combatMode": 0, "chaseModeEnabled": false})"));
    // Numbers out of range move to the nearest limit: -500 becomes -100, and a combatMode of 0
    // becomes 1 while 9 becomes 3. Keys absent from the record keep their defaults, such as secure
    // mode being on.
    EXPECT_EQ(clamped.minimapZoomLevel, -100.0f);
    EXPECT_EQ(clamped.attackMode, 1);
    EXPECT_FALSE(clamped.chaseModeEnabled);
    EXPECT_FALSE(clamped.controlButtonsVisible);
    EXPECT_TRUE(clamped.secureModeEnabled);
    EXPECT_EQ(readPanelSettings(json(R"({"combatMode": 9, "minimapZoomLevel": 900})")).attackMode, 3);

    TSidebarPanelSettings settings;
    settings.minimapZoomLevel = 150;
    settings.attackMode = 3;
    settings.minimizeInventory = true;
    EXPECT_EQ(readPanelSettings(writePanelSettings(settings)), settings);

    // The unknown "x" is dropped and the others keep their order, here 3 before 0. In the next
    // check the number 7 does not survive the round trip either.
    EXPECT_EQ(readPanelsOrder(json(R"({"panelsOrder": ["buttons", "x", "minimap"]})")), (std::vector<int> { 3, 0 }));
    EXPECT_EQ(readPanelsOrder(writePanelsOrder({ 2, 1, 7 })), (std::vector<int> { 2, 1 }));
}

TEST(SidebarWidgetSettingsJson, WidgetRecordsRoundTripAndDefault)
{
    TSkillsWidgetSettings skills { { 10, false }, { 22, 1, 13 } };
    const QJsonObject skillsJson = writeSkillsWidgetSettings(skills);
    // Bars are numbers in memory and names in the record. The names are compared literally because
    // a round trip would also pass if writer and reader shared the same wrong name.
    EXPECT_EQ(skillsJson.value("invisibleProgressBars").toArray(),
        (QJsonArray { "experience", "swordfighting", "offlinetraining" }));
    EXPECT_EQ(readSkillsWidgetSettings(skillsJson), skills);

    TSpellListSettings spells;
    spells.showUnknownSpells = true;
    spells.showFreeSpells = false;
    EXPECT_EQ(readSpellListSettings(writeSpellListSettings(spells)), spells);
    // An empty record must give the same defaults as a newly constructed object.
    EXPECT_EQ(readSpellListSettings({}), TSpellListSettings());

    const TVipWidgetSettings vip { { 5, true }, { 2, 0 }, true, false };
    EXPECT_EQ(readVipWidgetSettings(writeVipWidgetSettings(vip)), vip);

    const TBestiaryTrackerSettings bestiary { {}, 2, 1 };
    EXPECT_EQ(writeBestiaryTrackerSettings(bestiary).value("sortKey"), "remaining");
    EXPECT_EQ(readBestiaryTrackerSettings(writeBestiaryTrackerSettings(bestiary)), bestiary);

    const TNpcTradeSettings npcDefaults = readNpcTradeSettings({});
    // Buying and selling have different default sort fields, 0 and 3. The values 1 and 2 used
    // below differ from both and from each other, so a dropped or swapped field shows.
    EXPECT_EQ(npcDefaults.sortFieldWhenBuying, 0);
    EXPECT_EQ(npcDefaults.sortFieldWhenSelling, 3);
    EXPECT_TRUE(npcDefaults.showNameFilter);
    TNpcTradeSettings npc;
    npc.sortFieldWhenBuying = 1;
    npc.sortFieldWhenSelling = 2;
    npc.allowLargeTradesWithoutWarning = true;
    EXPECT_EQ(readNpcTradeSettings(writeNpcTradeSettings(npc)), npc);

    const TContainersSettings containers { { 0, { 1, false } }, { 15, { 200, true } } };
    EXPECT_EQ(readContainersSettings(writeContainersSettings(containers)), containers);

    const TImbuementTrackerSettings imbuement { { 3, true }, true, false, true, false };
    EXPECT_EQ(readImbuementTrackerSettings(writeImbuementTrackerSettings(imbuement)), imbuement);

    // The negative height is raised to 0, and the string "no" is not a bool, so contentMaximized
    // keeps its default of true.
    const TSidebarWidgetBase base = readSidebarWidgetBase(json(R"({"contentHeight": -4, "contentMaximized": "no"})"));
    EXPECT_EQ(base, (TSidebarWidgetBase { 0, true }));
}
