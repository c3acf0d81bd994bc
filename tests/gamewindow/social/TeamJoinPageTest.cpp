// The join tab on the real team finder storage and handler, with the real context menu: the filters and the order
// of the listed teams, the filters taken from the player, the join and leave menu and the page's document.
#include "gamewindow/social/TTeamJoinPageController.h"

#include "TeamFinderTestSession.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/social/TTeamsListModel.h"
#include "gamewindow/social/TTeamsListSortProxyModel.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include "../DialogTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using teamfinder::TTeamData;

// A chosen start time (not immediately) for the time filter.
constexpr uint32_t joinChosenTime = 1800000000;

// Builds a hunt in "Gravelmoor Pits" at the chosen time with one free slot. The callback runs
// last, so it can replace each parameter set here; what neither sets keeps the default of
// TTeamData. Fields outside the parameters, such as the status, have to be set on the returned
// team.
TTeamData listedTeam(uint32_t id, const char* leader, std::function<void(teamfinder::TTeamParameters&)> setUp = {})
{
    TTeamData team;
    team.teamId = id;
    team.leaderName = leader;
    team.parameters.activity = teamfinder::TTeamActivityHunt { 40, 41 };
    team.parameters.startTime = joinChosenTime;
    team.parameters.freeSlots = 1;
    if (setUp)
        setUp(team.parameters);
    return team;
}

// Gives each test a page that already has map data and a session, but no player and no teams. The
// context menu controller is reached through a global instance, so the fixture installs its own
// for the length of a test and reads the menu back from there.
class TeamJoinPage : public ::testing::Test {
protected:
    TeamJoinPage()
    {
        TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, &dialogParent, nullptr);
        page.setMapStaticDataStorage(makeTeamFinderMapData());
        page.setGameSession(session);
    }
    // The destructor's body runs before the members are destroyed, so the global menu controller
    // lets go while the engine and the parent item it was given still exist.
    ~TeamJoinPage() override { TContextMenuController::instance().reset(); }

    // Reads the proxy and not the storage, so the ids come back filtered and in the order in which
    // the page lists them.
    std::vector<uint32_t> shownTeams() const
    {
        std::vector<uint32_t> shown;
        const QAbstractItemModel* model = page.teamsProxy();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.push_back(model->index(row, 0).data(TTeamsListModel::TeamIdRole).toUInt());
        return shown;
    }

    // Returns the captions of the menu opened last, and an empty list if it has no entries. Each
    // entry has to be a TContextMenuEntryItem, as the cast's result is used unchecked.
    QStringList menuCaptions() const
    {
        QStringList captions;
        for (QObject* entry : TContextMenuController::instance()->getEntries())
            captions << qobject_cast<TContextMenuEntryItem*>(entry)->getText();
        return captions;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem dialogParent;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TTeamFinderTestSession> session = std::make_shared<TTeamFinderTestSession>();
    // Declared last, since its initialiser reads clock; it is also destroyed first, before the
    // session and the engine.
    TTeamJoinPageController page { clock };
};

TEST_F(TeamJoinPage, EachFilterShowsTheTeamsItAccepts)
{
    using P = teamfinder::TTeamParameters;
    // Most teams differ from the default hunt in a single parameter, so a team missing from a
    // result points to the rule that dropped it. Teams 5 and 6 lie one second apart, on either
    // side of the 30 minute limit.
    session->storage->setTeams({
        listedTeam(1, "Ada", [](P& p) { p.minLevel = 50; }),
        listedTeam(2, "Bo", [](P& p) { p.neededVocations = { 1 }; }),
        listedTeam(3, "Cy", [](P& p) { p.freeSlots = 4; }),
        listedTeam(4, "Di", [](P& p) { p.freeSlots = 2; }),
        listedTeam(5, "Ed", [](P& p) { p.startTime = joinChosenTime + 1800; }),
        listedTeam(6, "Fa", [](P& p) { p.startTime = joinChosenTime + 1801; }),
        listedTeam(7, "Gu", [](P& p) { p.startTime = 1; }),
        listedTeam(8, "Hal", [](P& p) { p.activity = teamfinder::TTeamActivityBoss { 0 }; }),
        listedTeam(9, "Ivo",
            [](P& p) {
                // Team 9 deviates in several ways at once: it is the one team with an upper level,
                // with several vocations and with an explicit team size.
                p.minLevel = 10;
                p.maxLevel = 40;
                p.neededVocations = { 1, 2, 3, 4 };
                p.teamSize = 3;
            }),
    });
    // The session has no player here, so showing the page fills in no filters and the first case
    // starts from an unfiltered list.
    page.showDialogTab();
    using TFilter = std::function<void(TTeamsListSortProxyModel&)>;
    struct TCase {
        const char* name;
        TFilter filter;
        std::vector<uint32_t> shown;
    };
    const std::vector<uint32_t> everyTeam { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // Level limits are inclusive and an unset limit admits everyone. Level 1000 drops only team 9,
    // which ends at 40; level 49 also drops team 1, which starts at 50; level 40 brings team 9
    // back. The name filter ignores case and extra spaces and needs every word to match somewhere:
    // "pits" fits all the hunts, but "ha" fits only the leader Hal, whose team is a boss, so
    // together they find nothing. "pits" in the name and "IVO" in the leader find team 9.
    const TCase cases[] = {
        { "none", [](TTeamsListSortProxyModel&) {}, everyTeam },
        { "level 1000", [](TTeamsListSortProxyModel& f) { f.setFilterLevel("1000"); }, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "level 49", [](TTeamsListSortProxyModel& f) { f.setFilterLevel("49"); }, { 2, 3, 4, 5, 6, 7, 8 } },
        { "level 40", [](TTeamsListSortProxyModel& f) { f.setFilterLevel("40"); }, { 2, 3, 4, 5, 6, 7, 8, 9 } },
        { "druids", [](TTeamsListSortProxyModel& f) { f.setDruidWanted(true); }, { 1, 3, 4, 5, 6, 7, 8, 9 } },
        { "druids or knights",
            [](TTeamsListSortProxyModel& f) {
                // Wanted vocations add up instead of narrowing each other. Team 2 needs vocation 1
                // alone, so the druid filter hides it and the knight filter brings it back; teams
                // that name no vocation pass either way.
                f.setDruidWanted(true);
                f.setKnightWanted(true);
            },
            everyTeam },
        { "at least 3", [](TTeamsListSortProxyModel& f) { f.setMinTeamSize("3"); }, { 3, 9 } },
        { "3 to 3",
            [](TTeamsListSortProxyModel& f) {
                // Team 3 passes the minimum but not the maximum: it sets no team size, and its
                // four free slots count as more than three. Team 9 has a single free slot and is
                // matched by its team size of 3.
                f.setMinTeamSize("3");
                f.setMaxTeamSize("3");
            },
            { 9 } },
        { "at most 2", [](TTeamsListSortProxyModel& f) { f.setMaxTeamSize("2"); }, { 1, 2, 4, 5, 6, 7, 8, 9 } },
        { "T with 30 minutes",
            [](TTeamsListSortProxyModel& f) {
                // Thirty minutes are 1800 seconds, and the limit itself is included: team 5 starts
                // at T + 1800 and stays, team 6 at T + 1801 goes. Team 7 has the start time 1,
                // which stands for an immediate start, so it is left out here and is the one match
                // of the "immediately" case.
                f.startTimeManager()->setStartTime(joinChosenTime);
                f.setJitterTime(30);
            },
            { 1, 2, 3, 4, 5, 8, 9 } },
        { "immediately", [](TTeamsListSortProxyModel& f) { f.startTimeManager()->setStartImmediately(true); }, { 7 } },
        { "no bosses", [](TTeamsListSortProxyModel& f) { f.setShowBosses(false); }, { 1, 2, 3, 4, 5, 6, 7, 9 } },
        { "no hunts", [](TTeamsListSortProxyModel& f) { f.setShowHunts(false); }, { 8 } },
        { "two words", [](TTeamsListSortProxyModel& f) { f.setNameFilter(" PITS  ha "); }, {} },
        { "leader and name", [](TTeamsListSortProxyModel& f) { f.setNameFilter(" pits  IVO "); }, { 9 } },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Setting the session again puts the filters back to their defaults, so the cases don't
        // build on each other. Without it, the level of one case would still apply in the next.
        page.setGameSession(session);
        testCase.filter(*page.teamsProxy());
        std::vector<uint32_t> shown = shownTeams();
        // Sorted by id because the order of the rows is the subject of another test; this one
        // compares just which teams are shown.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, testCase.shown);
        EXPECT_EQ(page.teamsProxy()->numberOfTeams(), static_cast<int>(testCase.shown.size()));
    }
}

TEST_F(TeamJoinPage, TeamsAreOrderedByStatusTypeNameStartAndLeader)
{
    // Watches the proxy through each change that follows and aborts the test program at the first
    // inconsistent row, index or signal.
    QAbstractItemModelTester tester(page.teamsProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    using P = teamfinder::TTeamParameters;
    auto accepted = listedTeam(1, "Zed");
    accepted.status = pp::TEAM_FINDER_STATUS_ACCEPTED;
    auto pending = listedTeam(2, "Zed");
    pending.status = pp::TEAM_FINDER_STATUS_REQUEST;
    session->storage->setTeams({ accepted, pending, listedTeam(3, "Bo"), listedTeam(4, "Al"),
        listedTeam(5, "Al", [](P& p) { p.startTime = joinChosenTime - 60; }),
        listedTeam(6, "Al",
            [](P& p) {
                // Subarea 42 is "Sable Hollow", which comes after "Gravelmoor Pits". The team
                // therefore ends up last, although its leader Al would precede Bo.
                p.activity = teamfinder::TTeamActivityHunt { 40, 42 };
            }),
        listedTeam(7, "Al", [](P& p) { p.activity = teamfinder::TTeamActivityBoss { 0 }; }) });
    page.showDialogTab();

    // Each key decides only between teams that are equal in the ones before it. The request (2)
    // precedes the accepted team (1), although both have the last leader name. Then the boss (7)
    // comes before the hunts. Within "Gravelmoor Pits", team 5 starts 60 seconds earlier and
    // leads, and teams 4 and 3 share a start and go by leader, Al before Bo.
    EXPECT_EQ(shownTeams(), (std::vector<uint32_t> { 2, 1, 7, 5, 4, 3, 6 }));
}

TEST_F(TeamJoinPage, RowsShowTheirTextsAndAreEmptyWithoutMapData)
{
    using P = teamfinder::TTeamParameters;
    // With a player present, showing the page also sets the filters to level 100 and druid. The
    // team below has to pass them to be listed: it starts at level 20 and needs vocation 4.
    session->addPlayer();
    session->storage->setTeams({ listedTeam(70000, "Ryn Holloway", [](P& p) {
        p.minLevel = 20;
        p.neededVocations = { 3, 4 };
        p.teamSize = 5;
        p.freeSlots = 2;
    }) });
    TTeamJoinPageController withoutMap(clock);
    withoutMap.setGameSession(session);
    withoutMap.showDialogTab();
    // Holds both when there is no row and when a row has no data, since an invalid index yields an
    // invalid value too.
    EXPECT_FALSE(withoutMap.teamsProxy()->index(0, 0).data(TTeamsListModel::TeamIdRole).isValid());

    page.showDialogTab();
    const QModelIndex row = page.teamsProxy()->index(0, 0);
    // The id is larger than 65535 on purpose: cut to 16 bits it would read 4464.
    EXPECT_EQ(row.data(TTeamsListModel::TeamIdRole).toUInt(), 70000u);
    EXPECT_EQ(row.data(TTeamsListModel::NameRole).toString(), "Gravelmoor Pits");
    EXPECT_EQ(row.data(TTeamsListModel::AliasRole).toString(), "lower mines");
    // The lowest and the highest level both admit a character of that level.
    EXPECT_EQ(row.data(TTeamsListModel::LevelRangeRole).toString(), "20+");
    // The free slots come first, then the team size: two of five places are open, not two taken.
    EXPECT_EQ(row.data(TTeamsListModel::TeamSizeStringRole).toString(), "2/5");
    // The vocations were set as 3, 4 but are displayed with 4 first, so the text doesn't follow
    // the stored order.
    EXPECT_EQ(row.data(TTeamsListModel::VocationStringRole).toString(),
        ::shared::getVocationDisplayName(false, 4) + ", " + ::shared::getVocationDisplayName(false, 3));
    // True because the team's leader name equals the name that addPlayer gave the player's
    // creature.
    EXPECT_TRUE(row.data(TTeamsListModel::IsLeaderRole).toBool());
    // Ties role names to their numbers, counted from Qt::UserRole, which is 256: 266 is the tenth
    // after it and 274 the eighteenth. A role inserted ahead of them shifts the numbers and fails
    // here.
    EXPECT_EQ(page.teamsProxy()->roleNames().value(266), "takenSlots");
    EXPECT_EQ(page.teamsProxy()->roleNames().value(274), "isLeader");
}

// A team's level range reads as the levels it admits: each end admits a character of its own level, and none is below
// level 1.
TEST_F(TeamJoinPage, ALevelRangeReadsAsTheLevelsItAdmits)
{
    // A limit of 0 means that the end is open. An open upper end gives "20+", while an open lower
    // end is written out as level 1, giving "1-50".
    const struct {
        uint16_t minLevel;
        uint16_t maxLevel;
        const char* shown;
    } cases[] = { { 0, 0, "any %1 %2 %3" }, { 20, 0, "20+" }, { 0, 50, "1-50" }, { 20, 50, "20-50" } };
    std::vector<TTeamData> teams;
    for (const auto& test : cases)
        teams.push_back(listedTeam(uint32_t(teams.size() + 1), "Ryn Holloway", [&test](teamfinder::TTeamParameters& p) {
            p.minLevel = test.minLevel;
            p.maxLevel = test.maxLevel;
        }));
    session->storage->setTeams(teams);
    page.showDialogTab();
    // Keyed by team id, which is the case's index plus one, so the comparison doesn't depend on
    // how the proxy sorts the rows.
    std::map<uint32_t, std::string> shown;
    const QAbstractItemModel* model = page.teamsProxy();
    for (int row = 0; row < model->rowCount(); ++row)
        shown[model->index(row, 0).data(TTeamsListModel::TeamIdRole).toUInt()]
            = model->index(row, 0).data(TTeamsListModel::LevelRangeRole).toString().toStdString();
    // Looking up a missing id in the map yields an empty string, so a team that isn't listed fails
    // the comparison as well.
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(shown[uint32_t(index + 1)], cases[index].shown)
            << "lowest " << cases[index].minLevel << ", highest " << cases[index].maxLevel;
}

TEST_F(TeamJoinPage, TheFirstShowingWithThePlayerTakesItsLevelAndVocationOnce)
{
    page.showDialogTab();
    EXPECT_EQ(page.teamsProxy()->filterLevel(), "") << "no player yet";
    // Each showing asks the server for the list, even without a player. That showing doesn't use
    // up the one-time filling of the filters, which happens below once the player is there.
    ASSERT_EQ(session->joinSent.size(), 1u);
    EXPECT_EQ(session->joinSent[0].action(), pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);

    session->addPlayer();
    QSignalSpy filterSpy(page.teamsProxy(), &TTeamsListSortProxyModel::filterChanged);
    page.showDialogTab();
    EXPECT_EQ(page.teamsProxy()->filterLevel(), "100");
    EXPECT_TRUE(page.teamsProxy()->druidWanted());
    EXPECT_FALSE(page.teamsProxy()->knightWanted());
    // Level and vocation arrive as one change, so the list is filtered again once and not once per
    // filter.
    EXPECT_EQ(filterSpy.count(), 1);

    page.teamsProxy()->setFilterLevel("");
    page.showDialogTab();
    EXPECT_EQ(page.teamsProxy()->filterLevel(), "") << "kept as the player set it";

    // The new session clears the filters at once and lets the next showing take them from the
    // player again.
    page.setGameSession(session);
    EXPECT_FALSE(page.teamsProxy()->druidWanted()) << "a new session starts over";
    page.showDialogTab();
    EXPECT_EQ(page.teamsProxy()->filterLevel(), "100");
}

TEST_F(TeamJoinPage, TheMenuJoinsOrLeavesTheTeamOfTheWholeIdAndRejectedTeamsOfferNothing)
{
    // The ids differ by exactly 65536, so an id cut to 16 bits anywhere between click and message
    // would turn team 70000 into the other listed team.
    session->storage->setTeams({ listedTeam(4464, "Bo"), listedTeam(70000, "Cy") });
    page.showDialogTab();
    // Drops the list request sent by the showing, so that the indexes below count just the join
    // and the leave.
    session->joinSent.clear();

    page.onJoinLeaveTeamClicked(70000, pp::TEAM_FINDER_STATUS_NOTINTEAM);
    EXPECT_EQ(menuCaptions(), QStringList { qtTrId("temfinder_join") });
    emit qobject_cast<TContextMenuEntryItem*>(TContextMenuController::instance()->getEntries().at(0))->triggered();
    // The new status is set locally, before any answer of the server. By leader Bo would come
    // first, but status outranks the leader name, so team 70000 moves up.
    EXPECT_EQ(shownTeams(), (std::vector<uint32_t> { 70000, 4464 })) << "the request sorts first at once";

    page.onJoinLeaveTeamClicked(70000, pp::TEAM_FINDER_STATUS_REQUEST);
    EXPECT_EQ(menuCaptions(), QStringList { qtTrId("temfinder_leave") });
    emit qobject_cast<TContextMenuEntryItem*>(TContextMenuController::instance()->getEntries().at(0))->triggered();

    ASSERT_EQ(session->joinSent.size(), 2u);
    EXPECT_EQ(session->joinSent[0].action(), pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(session->joinSent[1].action(), pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
    EXPECT_EQ(session->joinSent[0].team_id(), 70000u);
    EXPECT_EQ(session->joinSent[1].team_id(), 70000u);
    // Index 1 is team 70000, as the storage keeps the order given to setTeams whatever the page
    // displays. Leaving resets the status at once too, so the order by leader returns.
    EXPECT_EQ(session->storage->getTeams()[1].status, pp::TEAM_FINDER_STATUS_NOTINTEAM);
    EXPECT_EQ(shownTeams(), (std::vector<uint32_t> { 4464, 70000 }));

    // The menu follows the status passed in, not the stored team: no team 1 exists here. Status 4
    // comes right after a menu with an entry, so an empty result also shows that the old entries
    // are gone.
    const std::pair<uint, QStringList> menus[]
        = { { 2, { qtTrId("temfinder_leave") } }, { 3, { qtTrId("temfinder_leave") } }, { 4, {} }, { 9, {} } };
    for (const auto& [status, captions] : menus) {
        page.onJoinLeaveTeamClicked(1, status);
        EXPECT_EQ(menuCaptions(), captions) << status;
    }
}

TEST_F(TeamJoinPage, AnUpdateNoticeAsksForTheListOnlyWhileShown)
{
    page.showDialogTab();
    pp::GameserverMessageTeamFinderTeamMember notice;
    notice.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    session->handler->handleTeamFinderTeamMemberMessage(notice);
    // One request came from the showing and one from the notice. The count then stays at 2,
    // because a hidden page ignores the notice.
    EXPECT_EQ(session->joinSent.size(), 2u);
    page.hideDialogTab();
    session->handler->handleTeamFinderTeamMemberMessage(notice);
    EXPECT_EQ(session->joinSent.size(), 2u);

    // A page that was given neither session nor map data has to accept these calls and do nothing.
    TTeamJoinPageController alone(clock);
    alone.onTeamLisUpdateAvailable();
    alone.onJoinLeaveTeamClicked(1, 0);
    EXPECT_EQ(session->joinSent.size(), 2u);
    EXPECT_FALSE(alone.hasPremium());
}

TEST_F(TeamJoinPage, TheDocumentListsTheTeamsWithPlainLeaderNames)
{
    client::registerQmlComponentTypes();
    // Created before the page and read after the inner block has destroyed it, so warnings raised
    // while the document is torn down count too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    QQuickWindow window;
    window.resize(900, 500);
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/TeamJoinPage.qml")));
        std::unique_ptr<QObject> created(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(created) << component.errorString().toStdString();
        // The controller is set between beginCreate and completeCreate, so the document already
        // has it when its creation is completed.
        created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
        component.completeCreate();
        auto* item = qobject_cast<QQuickItem*>(created.get());
        // Sets the visual parent only; the unique_ptr still owns the item and deletes it at the
        // end of the block, before the window goes.
        item->setParentItem(window.contentItem());
        item->setSize({ 900, 500 });
        page.showDialogTab();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogtest::findItems(item, "teamJoinNoTeams").value(0)->isVisible());

        session->storage->setTeams({ listedTeam(70000, "<b>Cy</b>"), listedTeam(3, "Bo") });
        QCoreApplication::processEvents();
        const QList<QQuickItem*> leaders = dialogtest::findItems(item, "teamJoinLeader");
        ASSERT_EQ(leaders.size(), 2);
        EXPECT_EQ(leaders[0]->property("text").toString(), "<b>Cy</b>");
        // With plain text the tags in a leader's name appear as typed; a rich text format would
        // swallow them and print the name in bold.
        EXPECT_EQ(leaders[0]->property("textFormat").toInt(), Qt::PlainText);
        QQuickItem* noTeams = dialogtest::findItems(item, "teamJoinNoTeams").value(0);
        EXPECT_FALSE(noTeams->isVisible());

        // The notice follows the filters too: one that hides every team shows it, and lifting it lists them again.
        page.teamsProxy()->setShowHunts(false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(noTeams->isVisible()) << "every team filtered out";
        page.teamsProxy()->setShowHunts(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(noTeams->isVisible()) << "the teams listed again";
    }
    // The negative lookahead keeps every message that doesn't mention an invalid image provider,
    // so those are tolerated and any other warning fails the test.
    const QStringList shown = warnings.messages().filter(QRegularExpression("^(?!.*Invalid image provider)"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

// Every column of the teams table has its header, and the search field below the filters says what it is for.
TEST_F(TeamJoinPage, EveryColumnHasAHeaderAndTheSearchFieldSaysWhatItIsFor)
{
    client::registerQmlComponentTypes();
    QQuickWindow window;
    window.resize(900, 500);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/TeamJoinPage.qml")));
    std::unique_ptr<QObject> created(component.beginCreate(engine.rootContext()));
    ASSERT_TRUE(created) << component.errorString().toStdString();
    created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
    component.completeCreate();
    auto* item = qobject_cast<QQuickItem*>(created.get());
    item->setParentItem(window.contentItem());
    item->setSize({ 900, 500 });
    page.showDialogTab();
    // One team is enough to have a row beside the headers; it is set after the showing, so the
    // list fills while the page is already visible.
    session->storage->setTeams({ listedTeam(3, "Bo") });
    QCoreApplication::processEvents();

    const QList<QQuickItem*> headers = dialogtest::findItems(item, "teamJoinColumnHeader");
    // The exact count makes a column that was added or removed without its header show up; the
    // loop below then rejects headers with an empty text.
    ASSERT_EQ(headers.size(), 6);
    for (QQuickItem* header : headers)
        EXPECT_FALSE(header->property("text").toString().isEmpty()) << "at x " << header->x();
    EXPECT_EQ(headers[1]->property("text").toString(), qtTrId("level"));
    QQuickItem* search = dialogtest::findItems(item, "teamJoinFilterName").value(0);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->property("placeholderText").toString(), qtTrId("type_to_search_placeholder"));
}

} // namespace
} // namespace quarn::gamewindow::tests
