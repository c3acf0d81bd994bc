/*
 * Exercises the settings of the sidebars and their widgets: defaults, the way through JSON and
 * back, and the signals that report changes. Much of it concerns the battle lists, a map from
 * instance number to settings in which one list is the primary and one the party view, by default
 * at 254 and 253. Loading fills in or moves these two when the stored lists lack them or hold
 * their numbers. User changes are announced and followed by a request to save, whereas loading
 * announces without such a request.
 */
#include "config/TSidebarOptions.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include "JsonText.h"

#include <gtest/gtest.h>

using namespace quarn::config;
using quarn::configtest::json;

namespace {

// Runs the change and returns what was emitted meanwhile, an instance number for a battle list or
// "save" for a save request. Both go into one log, so their relative order can be checked too.
QStringList battleListAndSaveSignals(TSidebarOptions& options, const std::function<void()>& change)
{
    QStringList log;
    QMetaObject::Connection a = QObject::connect(&options, &TSidebarOptions::configurationChangedFromUserInput,
        [&log] { log.push_back("save"); });
    QMetaObject::Connection b = QObject::connect(&options, &TSidebarOptions::battleListWidgetOptionsChanged,
        [&log](uint8_t instance) { log.push_back(QString::number(instance)); });
    // The lambdas were connected without a receiver object and so run directly during the emit;
    // the log is complete when the change returns.
    change();
    // The lambdas refer to the local log, so they must be disconnected before it goes out of
    // scope; the options object lives on and may emit again.
    QObject::disconnect(a);
    QObject::disconnect(b);
    return log;
}
} // namespace

TEST(TSidebarOptions, AFreshObjectHoldsThePrimaryAndThePartyViewList)
{
    TSidebarOptions options;
    EXPECT_EQ(options.getSectionName(), "sidebars");
    // The single entry open at the start carries 254, the number of the primary battle list.
    EXPECT_EQ(options.sidebarWidgetsManagerOptions().sidebars,
        (std::vector<std::vector<TSidebarWidgetEntry>> { { { 1, 254 } } }));
    // Stops the test on a wrong count, before at() could throw for a missing list.
    ASSERT_EQ(options.battleListsOptions().size(), 2u);
    EXPECT_TRUE(options.battleListsOptions().at(253).isPartyView);
    EXPECT_TRUE(options.battleListsOptions().at(254).isPrimary);
    EXPECT_EQ(options.battleListsOptions().at(253).contentHeight, 38);
    EXPECT_EQ(options.primaryBattleListOptions().contentHeight, 38);
    EXPECT_EQ(options.sidebarPanelsOptions().attackMode, 2);
}

TEST(TSidebarOptions, ASectionRoundTripsThroughAnotherObject)
{
    TSidebarOptions written;
    written.setSidebarPanelsManagerOptions({ 3, 1, 0 });
    TSidebarPanelSettings panels;
    panels.minimapZoomLevel = -20;
    panels.attackMode = 3;
    panels.chaseModeEnabled = false;
    written.setSidebarPanelsOptions(panels);
    // Works on a copy that is changed in several steps and then handed back whole, so the object
    // sees one new value.
    TSidebarOpenWidgets open = written.sidebarWidgetsManagerOptions();
    appendWidgetToFirstSidebar(open, 8, 4);
    open.sidebars.push_back({ { 3, 0 } });
    open.leftSidebarCount = 1;
    written.setSidebarWidgetsManagerOptions(open);
    TBattleListSettings list;
    list.name = "second";
    // Key 6 moves to the front of the sort order and 0 stays behind it, which gives the { 6, 0 }
    // expected after reading.
    setBattleListSortKey(list, 6);
    written.setBattleListOptions(9, list);
    written.setSkillsWidgetOptions({ { 50, false }, { 4 } });
    written.setBossTrackerWidgetOptions({ { 7, true }, 1 });
    written.setTournamentLeaderboardWidgetOptions({ { 8, false }, 1 });
    written.setDepotSearchWidgetOptions({ { 9, true }, true });
    written.setContainersOptions({ { 2, { 66, false } } });
    written.setXpAnalyserWidgetOptions({ 12, false });
    written.setImbuementTrackerWidgetOptions({ { 1, true }, false, true, true, true });

    TSidebarOptions read;
    // The section passes through JSON text and not just through objects in memory, so instance
    // numbers have to survive as string keys.
    read.loadSection(QJsonDocument::fromJson(QJsonDocument(written.saveSection()).toJson()).object());
    // Already the first save reads back as it was written, the fresh special lists included.
    EXPECT_EQ(read.saveSection(), written.saveSection());
    // Equal saves would not reveal a field that is never written, so the members are compared as
    // well.
    EXPECT_EQ(read.battleListsOptions(), written.battleListsOptions());
    EXPECT_EQ(read.sidebarPanelsManagerOptions(), written.sidebarPanelsManagerOptions());
    EXPECT_EQ(read.sidebarPanelsOptions(), written.sidebarPanelsOptions());
    EXPECT_EQ(read.skillsWidgetOptions(), written.skillsWidgetOptions());
    EXPECT_EQ(read.containersOptions(), written.containersOptions());
    EXPECT_EQ(read.xpAnalyserWidgetOptions(), written.xpAnalyserWidgetOptions());
    EXPECT_EQ(read.imbuementTrackerWidgetOptions(), written.imbuementTrackerWidgetOptions());
    EXPECT_EQ(read.battleListsOptions().at(9), written.battleListsOptions().at(9));
    EXPECT_EQ(read.sidebarWidgetsManagerOptions(), open);
    EXPECT_EQ(read.bossTrackerWidgetOptions().sortKey, 1);
    EXPECT_EQ(read.tournamentLeaderboardWidgetOptions().displayRange, 1);
    EXPECT_TRUE(read.depotSearchWidgetOptions().showLockerOnly);
    EXPECT_EQ(read.battleListsOptions().at(9).sortOrder, (std::vector<int> { 6, 0 }));
}

TEST(TSidebarOptions, LoadingKeepsExactlyOneSpecialListOfEachKind)
{
    TSidebarOptions options;
    // Two lists claim to be the primary. The lower number, 7, keeps the flag and 30 stays as a
    // plain list; the missing party view is added at 253, which makes three.
    options.loadSection(json(R"({"battleListsOptions": {
        "7": {"isPrimary": true, "name": "lower"}, "30": {"isPrimary": true, "name": "higher"}}})"));
    const TBattleListSettingsMap& lists = options.battleListsOptions();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_TRUE(lists.at(7).isPrimary);
    EXPECT_FALSE(lists.at(30).isPrimary);
    EXPECT_TRUE(lists.at(253).isPartyView);
    EXPECT_EQ(options.primaryBattleListOptions().name, "lower");
}

TEST(TSidebarOptions, AFreshSpecialListMovesAStoredListAsideInsteadOfOverwritingIt)
{
    // Each case gives the stored lists and the whole map expected after loading, so a lost list
    // shows up as well as a misplaced one. In the third case the fresh party view needs 253, the
    // primary's own 254 holds a plain list and 0 is in use, so "main" ends up at 1.
    const struct {
        const char* lists;
        std::map<int, QString> names; // instance: name ("" for a fresh list)
        int primary;
        int partyView;
    } cases[] = {
        // The primary list under the party view's number goes to its own number.
        { R"({"253": {"isPrimary": true, "name": "main"}})", { { 253, "" }, { 254, "main" } }, 254, 253 },
        // The party view under the primary's number goes to its own number.
        { R"({"254": {"isPartyView": true, "name": "party"}})", { { 253, "party" }, { 254, "" } }, 254, 253 },
        // With the own number taken, or for a plain list, the lowest free number.
        { R"({"253": {"isPrimary": true, "name": "main"}, "254": {"name": "plain"}, "0": {"name": "zero"}})",
            { { 0, "zero" }, { 1, "main" }, { 253, "" }, { 254, "plain" } }, 1, 253 },
        { R"({"254": {"name": "plain"}, "253": {"isPartyView": true, "name": "party"}})",
            { { 0, "plain" }, { 253, "party" }, { 254, "" } }, 254, 253 },
        // Swapped special lists stay where they are.
        { R"({"253": {"isPrimary": true, "name": "main"}, "254": {"isPartyView": true, "name": "party"}})",
            { { 253, "main" }, { 254, "party" } }, 253, 254 },
    };
    for (const auto& testCase : cases) {
        // The cases share the same checks, so the JSON is added to a failure message to tell which
        // one failed.
        SCOPED_TRACE(testCase.lists);
        TSidebarOptions options;
        options.loadSection(QJsonObject { { "battleListsOptions", json(testCase.lists) } });
        std::map<int, QString> names;
        // Stays -1 if no list carries the flag, so a missing special list fails the comparison
        // below.
        int primary = -1;
        int partyView = -1;
        for (const auto& [instance, settings] : options.battleListsOptions()) {
            names[instance] = settings.name;
            if (settings.isPrimary)
                primary = instance;
            if (settings.isPartyView)
                partyView = instance;
        }
        EXPECT_EQ(names, testCase.names);
        EXPECT_EQ(primary, testCase.primary);
        EXPECT_EQ(partyView, testCase.partyView);
    }
}

TEST(TSidebarOptions, LoadKeepsMembersForMissingOrWrongKeysAndOnlyNamesUnknownWordsAsZero)
{
    TSidebarOptions options;
    // Gives the prey widget a value before loading, so there is something to keep when its key
    // turns out to hold an array instead of an object.
    options.setPreyWidgetOptions({ 77, false });
    options.loadSection(json(R"({"preyWidgetOptions": [1, 2], "bossTrackerWidgetOptions": {"sortKey": "unknown"},
        "tournamentLeaderboardWidgetOptions": {"displayRange": "topRank"}})"));
    EXPECT_EQ(options.preyWidgetOptions(), (TSidebarWidgetBase { 77, false }));
    // A sort word that is not recognised becomes 0, while the known "topRank" below becomes 1.
    EXPECT_EQ(options.bossTrackerWidgetOptions().sortKey, 0);
    EXPECT_EQ(options.tournamentLeaderboardWidgetOptions().displayRange, 1);
    EXPECT_EQ(options.sidebarPanelsOptions().attackMode, 2) << "no panel settings in the section";
}

TEST(TSidebarOptions, LoadPublishesTheTacticsAndAnnouncesEveryPartButNotForSaving)
{
    std::vector<TSidebarPanelSettings> published;
    // Only records the settings handed over; the empty pointer it returns means no action is
    // supplied.
    TSidebarOptions options([&published](const TSidebarPanelSettings& tactics) {
        published.push_back(tactics);
        return std::shared_ptr<quarn::input::IGameAction>();
    });
    // A spy counts only what is emitted after its construction, so the spies have to exist before
    // the load.
    QSignalSpy saves(&options, &TSidebarOptions::configurationChangedFromUserInput);
    QSignalSpy panels(&options, &TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy bossTracker(&options, &TSidebarOptions::bossTrackerWidgetOptionsChanged);
    QSignalSpy npcTrade(&options, &TSidebarOptions::npcTradeOptionsChanged);
    QStringList battleLists
        = battleListAndSaveSignals(options, [&] { options.loadSection(json(R"({"battleListsOptions": {"4": {}}})")); });

    ASSERT_EQ(published.size(), 1u);
    // The section has no panel settings, so the default attack mode is what gets published.
    EXPECT_EQ(published.front().attackMode, 2);
    // Instance 4 comes from the section, and 253 and 254 were added by the load. They are
    // announced in ascending order with no "save" among them.
    EXPECT_EQ(battleLists, (QStringList { "4", "253", "254" }));
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(panels.count(), 1);
    EXPECT_EQ(npcTrade.count(), 1);
    EXPECT_EQ(bossTracker.count(), 0);
}

TEST(TSidebarOptions, PlainSettersAnnounceOnlyChanges)
{
    TSidebarOptions options;
    QSignalSpy vip(&options, &TSidebarOptions::vipWidgetOptionsChanged);
    QSignalSpy waste(&options, &TSidebarOptions::wasteAnalyserWidgetOptionsChanged);
    QSignalSpy saves(&options, &TSidebarOptions::configurationChangedFromUserInput);
    // Setting a value equal to the current one emits nothing, so the save count is still 0 after
    // both calls.
    options.setVipWidgetOptions(options.vipWidgetOptions());
    options.setSupplyAnalyserWidgetOptions(options.supplyAnalyserWidgetOptions());
    EXPECT_EQ(saves.count(), 0);
    options.setVipWidgetOptions({ {}, { 1 }, false, false });
    options.setSupplyAnalyserWidgetOptions({ 3, true });
    EXPECT_EQ(vip.count(), 1);
    EXPECT_EQ(waste.count(), 1);
    EXPECT_EQ(saves.count(), 2);
}

TEST(TSidebarOptions, BattleListOperations)
{
    TSidebarOptions options;
    // A copy, because the checks below compare against it after the list has moved to other
    // numbers.
    const TBattleListSettings primary = options.primaryBattleListOptions();
    // This setter does not compare: even an equal value is announced and then requested for
    // saving.
    EXPECT_EQ(battleListAndSaveSignals(options, [&] { options.setBattleListOptions(254, primary); }),
        (QStringList { "254", "save" }));
    // No list has number 100, yet a save is requested; only the announcement of an instance is
    // left out.
    EXPECT_EQ(battleListAndSaveSignals(options, [&] { options.removeBattleListOptions(100); }), QStringList { "save" });
    // Setting the whole map does compare, so handing back the same lists is silent.
    EXPECT_EQ(battleListAndSaveSignals(options, [&] { options.setBattleListsOptions(options.battleListsOptions()); }),
        QStringList());

    // The primary moves from 254 to 5, which leaves 5 and 253 in the map. Both are announced in
    // ascending order, followed by one save request.
    EXPECT_EQ(battleListAndSaveSignals(options, [&] { options.makePrimaryBattleList(5); }),
        (QStringList { "5", "253", "save" }));
    EXPECT_EQ(options.battleListsOptions().count(254), 0u);
    EXPECT_EQ(options.battleListsOptions().at(5), primary);

    // Number 5 holds the primary list at this point. The party view takes it over from 253, and
    // the primary is moved back to 254, which is free.
    options.makePartyViewBattleList(5);
    EXPECT_TRUE(options.battleListsOptions().at(5).isPartyView);
    EXPECT_EQ(options.battleListsOptions().at(254), primary) << "the primary list moved to its default number";
    EXPECT_EQ(options.battleListsOptions().count(253), 0u);

    // The primary list can be removed like any other. After that there is nothing to return or to
    // move, so both calls below throw.
    options.removeBattleListOptions(254);
    EXPECT_THROW(options.primaryBattleListOptions(), std::runtime_error);
    EXPECT_THROW(options.makePrimaryBattleList(3), std::runtime_error);
}

TEST(TSidebarOptions, ThePrimaryListAtItsDefaultNumberDoesNotBecomeThePartyView)
{
    TSidebarOptions options;
    const TBattleListSettingsMap before = options.battleListsOptions();
    // A displaced primary list goes to 254, but here 254 is the number being asked for, so it has
    // nowhere to move. The call changes nothing and emits no signal.
    EXPECT_EQ(battleListAndSaveSignals(options, [&] { options.makePartyViewBattleList(254); }), QStringList());
    EXPECT_EQ(options.battleListsOptions(), before);
    EXPECT_NO_THROW(options.primaryBattleListOptions());
}
