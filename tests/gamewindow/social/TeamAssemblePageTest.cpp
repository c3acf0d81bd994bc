// The assemble tab on the real team finder storage and handler, with the real context menu and message box: the
// activity list and its filter, listing a team with completed slots, the checks, the member menus and the page's
// document.
#include "gamewindow/social/TTeamAssemblePageController.h"

#include "TeamFinderTestSession.h"

#include "client/QmlModuleRegistration.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/social/TActivitiesModel.h"
#include "gamewindow/social/TActivitiesSortProxyModel.h"
#include "gamewindow/social/TTeamMembersModel.h"
#include "gamewindow/social/TTeamMembersSortProxyModel.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"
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
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using teamfinder::TTeamMember;
using teamfinder::TTeamParameters;

// Holds the global dialog stack for as long as this object lives. Being a member rather than
// constructor code, it can be placed ahead of the page in the fixture, so the stack is there
// before the page is built and stays until the page is gone.
struct TAssembleDialogStack {
    TAssembleDialogStack() { TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr); }
    ~TAssembleDialogStack() { TDialogStackController::instance().reset(); }
};

// One boss ("Grimhollow", flagged ones are left out) and two quests in the static tables while a test runs.
struct TAssembleStaticTables {
    // The initialisers copy the current tables before the body replaces them; the destructor puts
    // these copies back, so other tests in the process find the tables unchanged.
    TAssembleStaticTables()
        : bosses(::shared::bossRaceTable())
        , quests(cyclopedia::staticQuestTable())
    {
        ::shared::TRaceEntry boss;
        boss.raceId = 900;
        // Written in lower case here, while the activity list is expected to show "Grimhollow".
        boss.name = "grimhollow";
        ::shared::TRaceEntry flagged = boss;
        // Everything but id, name and flag is copied from the visible boss, so the flag is what
        // should keep this one out of the list.
        flagged.raceId = 901;
        flagged.name = "hidden warden";
        flagged.flagged = true;
        ::shared::bossRaceTable() = { boss, flagged };
        // 70000 does not fit into 16 bits; a quest id cut to that width would become 4464 and no
        // longer match. Id 7 covers the small case.
        cyclopedia::staticQuestTable()
            = { { 7, QStringLiteral("The Lantern Oath") }, { 70000, QStringLiteral("Bell of Ashes") } };
    }
    ~TAssembleStaticTables()
    {
        ::shared::bossRaceTable() = bosses;
        cyclopedia::staticQuestTable() = quests;
    }
    std::vector<::shared::TRaceEntry> bosses;
    std::map<uint32_t, QString> quests;
};

// Drives the page controller directly, with its requests collected in the session's assembleSent
// and its game actions in published. The page has its session from the constructor on, but no test
// starts with a shown page: the activity list is built by showDialogTab, which also sends one
// request that the tests have to count or clear.
class TeamAssemblePage : public ::testing::Test {
protected:
    TeamAssemblePage()
    {
        // The controller gets plain pointers to the engine and the parent item, which is why the
        // destructor resets the slot before the members go.
        TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, &dialogParent, nullptr);
        QObject::connect(&page, &TTeamAssemblePageController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // The player is added before the page receives the session, so the page meets a complete
        // session from the start.
        session->addPlayer();
        page.setMapStaticDataStorage(makeTeamFinderMapData());
        page.setGameSession(session);
    }
    ~TeamAssemblePage() override { TContextMenuController::instance().reset(); }

    // Reads the proxy, not the source model, so the names come sorted and filtered as the player
    // would see them.
    QStringList shownActivities() const
    {
        QStringList shown;
        const QAbstractItemModel* model = page.activitiesProxy();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data(TActivitiesModel::NameRole).toString();
        return shown;
    }
    // Gives the proxy row, which is what the page's click handler takes. A name that is not shown
    // gives -1, and one that occurs several times, such as the unspecified activity, gives its
    // first row.
    int activityRow(const QString& name) const { return static_cast<int>(shownActivities().indexOf(name)); }

    QStringList menuCaptions() const
    {
        QStringList captions;
        for (QObject* entry : TContextMenuController::instance()->getEntries())
            captions << qobject_cast<TContextMenuEntryItem*>(entry)->getText();
        return captions;
    }

    // Takes text, as the input fields do; an empty string leaves the value unspecified. Starting
    // immediately is what makes the stored start time 1 in the listing test.
    void fillSettings(const QString& teamSize, const QString& freeSlots)
    {
        page.teamSettings()->setTeamSize(teamSize);
        page.teamSettings()->setFreeSlots(freeSlots);
        page.teamSettings()->getStartTimeManager()->setStartImmediately(true);
    }

    // The page's document, created for the page and laid into the window at its size.
    std::unique_ptr<QObject> createDocument(QQuickWindow& window)
    {
        // Creation is split in two so that the controller is set before completeCreate. Bindings
        // and completion handlers run in that second step and would otherwise start without a
        // controller.
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/TeamAssemblePage.qml")));
        std::unique_ptr<QObject> created(component.beginCreate(engine.rootContext()));
        if (!created) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded, null is returned and the callers stop with their own assertion.
            ADD_FAILURE() << component.errorString().toStdString();
            return created;
        }
        created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
        component.completeCreate();
        auto* item = qobject_cast<QQuickItem*>(created.get());
        // This sets only the visual parent. The returned pointer still owns the item, so callers
        // declare it after the window and the item is destroyed first.
        item->setParentItem(window.contentItem());
        item->setSize({ 900, 500 });
        return created;
    }

    // The order of these members matters. The page comes after the stack, tables, engine, parent
    // item and clock, since it takes or uses them when built and shown, and it is destroyed before
    // them.
    TAssembleDialogStack dialogStack;
    TAssembleStaticTables staticTables;
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem dialogParent;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TTeamFinderTestSession> session = std::make_shared<TTeamFinderTestSession>();
    TTeamAssemblePageController page { &engine, &dialogParent, clock };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(TeamAssemblePage, ShowingBuildsTheActivityListAndAsksForTheOwnTeam)
{
    // In fatal mode the tester aborts the run at the first inconsistent model signal, so building
    // the list is checked as well as its result.
    QAbstractItemModelTester tester(page.activitiesProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();

    ASSERT_EQ(session->assembleSent.size(), 1u);
    EXPECT_EQ(session->assembleSent[0].action(), pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    const QString unspecified = qtTrId("teamfinder_unspecified_activity");
    // By type text (boss, hunt, other, quest under the test translator's ids), then by name.
    EXPECT_EQ(shownActivities(),
        (QStringList { "Grimhollow", unspecified, "Ashfen Reeds", "Gravelmoor", "Gravelmoor Pits", "Sable Hollow",
            unspecified, unspecified, "Bell of Ashes", "The Lantern Oath", unspecified }))
        << "Ashfen, with one subarea, only through that subarea; the flagged boss not at all";
    // Two boss rows, five hunts, one other and three quests make 11; each type has one unspecified
    // row of its own.
    EXPECT_EQ(page.activitiesProxy()->activitiesModel()->rowCount(), 11);

    page.showDialogTab();
    EXPECT_EQ(page.activitiesProxy()->activitiesModel()->rowCount(), 11) << "built once";
}

TEST_F(TeamAssemblePage, TheActivityFilterLooksForEveryWordInTypeNameAndAlias)
{
    page.showDialogTab();
    TActivitiesSortProxyModel& activities = *page.activitiesProxy();
    QSignalSpy filterSpy(&activities, &TActivitiesSortProxyModel::filterChanged);

    // Case and extra spaces must not matter. "Mines" is part of neither Gravelmoor name, so the
    // match on "Gravelmoor Pits" has to come from another searched text, the alias.
    activities.setNameFilter("  gravelMOOR  MINES ");
    EXPECT_EQ(shownActivities(), QStringList { "Gravelmoor Pits" });
    activities.setNameFilter("  gravelMOOR  MINES ");
    // Setting the same text a second time must not signal again.
    EXPECT_EQ(filterSpy.count(), 1);

    activities.setNameFilter("");
    activities.setShowBosses(false);
    activities.setShowQuests(false);
    activities.setShowOther(false);
    // Of the 11 rows, two bosses, three quests and one other are hidden, which leaves five.
    EXPECT_EQ(shownActivities().size(), 5) << "only hunts";
    activities.setShowHunts(false);
    EXPECT_TRUE(shownActivities().isEmpty());
    // With every type hidden the proxy has no rows although the source model still holds 11.
    // Showing the page now builds the list afresh and picks up the added quest, hence 12; the
    // fixture's table copy removes the quest afterwards.
    cyclopedia::staticQuestTable().emplace(8, QStringLiteral("Tidewatch"));
    page.showDialogTab();
    EXPECT_EQ(page.activitiesProxy()->activitiesModel()->rowCount(), 12) << "a filter hiding all rebuilds the list";
}

TEST_F(TeamAssemblePage, ListingATeamCompletesItsSlotsStoresAndSendsTheSettings)
{
    // Texts as typed, followed by the numbers expected both in the storage and in the sent
    // message.
    struct TCase {
        QString teamSize, freeSlots;
        uint16_t sentSize, sentSlots;
    };
    // A missing value is derived from the other with one place for the leader: size 5 gives 4 free
    // slots, and 3 free slots give size 4. Sizes 1 and 0 leave no slot to offer, so the slots stay
    // at 0xFFFF, as do both values when neither is given. Two given values are sent as they are.
    const TCase cases[] = {
        { "5", "", 5, 4 },
        { "", "3", 4, 3 },
        { "1", "", 1, 0xFFFF },
        { "0", "", 0, 0xFFFF },
        { "", "", 0xFFFF, 0xFFFF },
        { "6", "2", 6, 2 },
    };
    page.showDialogTab();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(testCase.teamSize, testCase.freeSlots).toStdString());
        // Drops the request from the showing or from the previous case, so that the count below
        // covers this case alone.
        session->assembleSent.clear();
        fillSettings(testCase.teamSize, testCase.freeSlots);
        QSignalSpy storedSpy(session->storage.get(), &teamfinder::TTeamFinderStorage::teamParametersChanged);

        // From the second case on a team is already listed, and starting again must still complete
        // the slots and send.
        page.onStartAssembleTeamClicked(activityRow("Sable Hollow"));

        EXPECT_EQ(storedSpy.count(), 1);
        const TTeamParameters stored = session->storage->getTeamParameters();
        // The row's activity is stored as an area and subarea pair; the 42 here is the subarea
        // expected in the message below.
        EXPECT_TRUE(stored.activity == teamfinder::TTeamActivity(teamfinder::TTeamActivityHunt { 40, 42 }));
        EXPECT_EQ(stored.teamSize, testCase.sentSize);
        EXPECT_EQ(stored.freeSlots, testCase.sentSlots);
        EXPECT_EQ(stored.startTime, 1u);
        ASSERT_EQ(session->assembleSent.size(), 1u);
        const auto& sent = session->assembleSent[0];
        EXPECT_EQ(sent.action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
        EXPECT_EQ(sent.settings().team_size(), testCase.sentSize);
        EXPECT_EQ(sent.settings().free_slots(), testCase.sentSlots);
        EXPECT_EQ(sent.settings().activity().subarea_id(), 42u);
        EXPECT_TRUE(page.assemblyStarted());
    }
}

TEST_F(TeamAssemblePage, FailedChecksAreShownAndNothingIsListed)
{
    page.showDialogTab();
    // A team of 4 cannot have 4 free slots because the leader takes one, and the levels are
    // reversed as well, so two checks fail at once.
    fillSettings("4", "4");
    page.teamSettings()->setMinLevel("90");
    page.teamSettings()->setMaxLevel("10");

    page.onStartAssembleTeamClicked(activityRow("Sable Hollow"));

    ASSERT_TRUE(page.messageBox()->getQmlItem());
    EXPECT_EQ(page.messageBox()->getQmlItem()->property("caption").toString(), qtTrId("error"));
    // Both failures go into one message, the level range first.
    EXPECT_EQ(page.messageBox()->getQmlItem()->property("message").toString(),
        qtTrId("teamfinder_levelrange_error") + "<br>\n" + qtTrId("teamfinder_freespots_error"));
    EXPECT_EQ(session->assembleSent.size(), 1u) << "only the request of the showing";
    EXPECT_FALSE(page.assemblyStarted());
}

TEST_F(TeamAssemblePage, ARowOutsideTheActivityListIsLoggedAndNothingIsStoredOrSent)
{
    page.showDialogTab();
    fillSettings("5", "");
    QSignalSpy storedSpy(session->storage.get(), &teamfinder::TTeamFinderStorage::teamParametersChanged);
    // Created after the showing, so it collects only what the clicks log.
    testsupport::TLogMessageCollector errors;

    // The list has rows 0 to 10, so 11 is the first row past the end, and -1 is what a failed
    // lookup by name returns.
    for (const int row : { -1, 11, 5000 })
        page.onStartAssembleTeamClicked(row);

    EXPECT_EQ(errors.messages().filter("Index out of bound in TActivitiesModel").size(), 3);
    EXPECT_EQ(storedSpy.count(), 0);
    // The one request is from the showing.
    EXPECT_EQ(session->assembleSent.size(), 1u);
}

TEST_F(TeamAssemblePage, AnEditKeepsTheActivityAndThePartyAndUnlistingResets)
{
    page.showDialogTab();
    TTeamParameters listed;
    listed.activity = teamfinder::TTeamActivityQuest { 70000 };
    listed.teamSize = 5;
    listed.freeSlots = 0xFFFF;
    listed.startTime = 1;
    listed.includeParty = true;
    // Storing the parameters is enough to bring the page's settings and activity name up to date;
    // the page is not shown again.
    session->storage->setTeamParameters(listed);
    EXPECT_TRUE(page.teamSettings()->isIncludeParty()) << "the stored value, not false";
    EXPECT_EQ(page.activityName(), qtTrId("teamfinder_activty_quest") + ": Bell of Ashes");
    page.teamSettings()->getStartTimeManager()->setStartImmediately(true);
    page.teamSettings()->setMinLevel("30");
    session->assembleSent.clear();

    page.onUpdateTeamSettingsClicked();

    ASSERT_EQ(session->assembleSent.size(), 1u);
    const auto& edit = session->assembleSent[0].settings();
    EXPECT_EQ(edit.min_level(), 30u);
    // The edit names no row, so the activity has to come from the stored parameters.
    EXPECT_EQ(edit.activity().quest_id(), 70000u);
    EXPECT_EQ(edit.include_party(), 1u);
    // With size 5, starting a team would have turned the unspecified slots into 4; an edit sends
    // them unchanged.
    EXPECT_EQ(edit.free_slots(), 0xFFFFu) << "no completion on an edit";
    // Unlike starting a team, an edit writes nothing to the storage itself: level 30 has been sent
    // while the stored level is still 0.
    EXPECT_EQ(session->storage->getTeamParameters().minLevel, 0) << "the storage waits for the server";

    session->assembleSent.clear();
    // The page leaves its listed state at once, without an answer from the server.
    page.onUnlistTeamClicked();
    ASSERT_EQ(session->assembleSent.size(), 1u);
    EXPECT_EQ(session->assembleSent[0].action(), pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
    EXPECT_FALSE(session->assembleSent[0].has_settings());
    EXPECT_FALSE(page.assemblyStarted());
}

TEST_F(TeamAssemblePage, MemberMenusOfferTheOtherStatusesAndChangeTheListAtOnce)
{
    const QString accept = qtTrId("accept");
    // The ids are spelled this way in the translations and have to match them letter for letter.
    const QString invite = qtTrId("temfinder_invite");
    const QString reject = qtTrId("temfinder_reject");
    // The member's present status is not offered: 2 lacks invite, 3 lacks accept and 4 lacks
    // reject. Statuses 0 and 1 get all three entries, and the unknown status 5 gets none.
    const std::vector<std::pair<uint, QStringList>> menus { { 0, { accept, invite, reject } },
        { 1, { accept, invite, reject } }, { 2, { accept, reject } }, { 3, { invite, reject } },
        { 4, { accept, invite } }, { 5, {} } };
    page.showDialogTab();
    for (const auto& [status, captions] : menus) {
        // The menu follows the status passed in; the member itself is put into the storage only
        // after this loop.
        page.onEditMemberStatusClicked(70001, status);
        EXPECT_EQ(menuCaptions(), captions) << status;
    }

    session->storage->setMembers({ { 70001, "Ilsa Varrow", 40, 2, pp::TEAM_FINDER_STATUS_REQUEST } });
    session->assembleSent.clear();
    page.onEditMemberStatusClicked(70001, pp::TEAM_FINDER_STATUS_REQUEST);
    // Entry 2 is reject, the last of the three offered for a request. Emitting the signal takes
    // the place of a click on the entry.
    emit qobject_cast<TContextMenuEntryItem*>(TContextMenuController::instance()->getEntries().at(2))->triggered();

    // No server answer is fed in, so the new status and the count come from the page's own change.
    EXPECT_EQ(
        page.membersProxy()->index(0, 0).data(TTeamMembersModel::StatusRole).toInt(), pp::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(page.membersProxy()->countRejected(), 1u);
    ASSERT_EQ(session->assembleSent.size(), 1u);
    EXPECT_EQ(session->assembleSent[0].character_id(), 70001u);
    EXPECT_EQ(session->assembleSent[0].member_status(), pp::TEAM_FINDER_STATUS_REJECTED);
}

TEST_F(TeamAssemblePage, MembersAreSortedCountedAndTheLeaderMarked)
{
    QAbstractItemModelTester tester(page.membersProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy countSpy(page.membersProxy(), &TTeamMembersSortProxyModel::countChanged);
    // The fields are id, name, level, vocation and status. The counts below show status 1 as
    // pending, 2 as invited, 3 as accepted and 4 as rejected.
    session->storage->setMembers({ { 1, "Ryn Holloway", 100, 4, 3 }, { 2, "bryn", 20, 1, 3 }, { 3, "Arlo", 30, 2, 1 },
        { 4, "Cato", 40, 3, 4 }, { 5, "Ada", 50, 4, 2 }, { 6, "Zed", 60, 2, 3 } });
    page.showDialogTab();

    const QAbstractItemModel* members = page.membersProxy();
    QStringList names;
    for (int row = 0; row < members->rowCount(); ++row)
        names << members->index(row, 0).data(TTeamMembersModel::NameRole).toString();
    // The statuses run 1, 2, 3, 3, 3, 4. Among the accepted, "bryn" is last, where a
    // case-sensitive comparison puts a small b after a capital Z.
    EXPECT_EQ(names, (QStringList { "Arlo", "Ada", "Ryn Holloway", "Zed", "bryn", "Cato" }));
    // Rows 2 and 3 are both accepted, so the leader mark cannot come from the status.
    EXPECT_TRUE(members->index(2, 0).data(TTeamMembersModel::IsLeaderRole).toBool());
    EXPECT_FALSE(members->index(3, 0).data(TTeamMembersModel::IsLeaderRole).toBool());
    EXPECT_EQ(members->index(0, 0).data(TTeamMembersModel::VocationStringRole).toString(),
        ::shared::getVocationDisplayName(false, 2));
    const TTeamMembersSortProxyModel& proxy = *page.membersProxy();
    // Vocations count accepted members only: Ryn, bryn and Zed give one druid, one knight and one
    // paladin. Cato has the sorcerer's vocation but is rejected, so that count stays 0.
    EXPECT_EQ(
        std::vector<uint>({ proxy.countAccepted(), proxy.countInvited(), proxy.countRejected(), proxy.countPending(),
            proxy.countDruid(), proxy.countKnight(), proxy.countPaladin(), proxy.countSorcerer() }),
        std::vector<uint>({ 3, 1, 1, 1, 1, 1, 1, 0 }));
    // A lower bound, which leaves open how often storing and showing signal.
    EXPECT_GE(countSpy.count(), 1);
    // Pins the role's number together with the name QML uses; 263 is Qt::UserRole plus 7.
    EXPECT_EQ(members->roleNames().value(263), "isLeader");
}

TEST_F(TeamAssemblePage, AMemberOfAVocationTheClientDoesNotKnowIsListedAsOfAnUnknownVocation)
{
    pp::GameserverMessageTeamFinderTeamLeader message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    // Takes the vocation as an int so that a number the client has no name for can be put into the
    // message.
    const auto addMember = [&message](uint32_t id, const char* name, int vocation) {
        pp::TeamFinderMember& member = *message.add_members();
        member.set_character_id(id);
        member.set_name(name);
        member.set_level(50);
        member.set_vocation(static_cast<pp::EVocation>(vocation));
        member.set_status(pp::TEAM_FINDER_STATUS_ACCEPTED);
    };
    addMember(1, "Ada", 11);
    addMember(2, "Bo", pp::VOCATION_NONE);
    addMember(3, "Cy", pp::VOCATION_KNIGHT);
    // The members go through the handler, so the path from message to storage to model is covered,
    // not just the model.
    session->handler->handleTeamFinderTeamLeaderMessage(message);
    page.showDialogTab();

    const QAbstractItemModel* members = page.membersProxy();
    ASSERT_EQ(members->rowCount(), 3);
    EXPECT_EQ(members->index(0, 0).data(TTeamMembersModel::NameRole).toString(), "Ada");
    // The number is kept as received; only its text falls back to the unknown one.
    EXPECT_EQ(members->index(0, 0).data(TTeamMembersModel::VocationRole).toUInt(), 11u);
    EXPECT_EQ(members->index(0, 0).data(TTeamMembersModel::VocationStringRole).toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(members->index(1, 0).data(TTeamMembersModel::VocationStringRole).toString(),
        ::shared::getVocationDisplayName(false, 0));
    // If both texts were equal, the checks above could not tell an unknown vocation from having
    // none.
    EXPECT_NE(qtTrId("dummy_unknown"), ::shared::getVocationDisplayName(false, 0));
    EXPECT_EQ(members->index(2, 0).data(TTeamMembersModel::VocationStringRole).toString(),
        ::shared::getVocationDisplayName(false, 1));
    // The unknown member counts as accepted, though as none of the four vocations.
    const TTeamMembersSortProxyModel& proxy = *page.membersProxy();
    EXPECT_EQ(std::vector<uint>({ proxy.countAccepted(), proxy.countDruid(), proxy.countKnight(), proxy.countPaladin(),
                  proxy.countSorcerer() }),
        std::vector<uint>({ 3, 0, 1, 0, 0 }));
}

TEST_F(TeamAssemblePage, WithoutASessionNothingIsSentAndTheLeaderLevelIsTwo)
{
    // A second page that shares the fixture's engine, parent and clock but gets neither a session
    // nor map data.
    TTeamAssemblePageController alone(&engine, &dialogParent, clock);
    alone.showDialogTab();
    alone.onStartAssembleTeamClicked(0);
    alone.onUnlistTeamClicked();
    alone.onEditMemberStatusClicked(1, 0);
    // With no player to ask, the level falls back to 2; the fixture's page reports its player's
    // 100 below.
    EXPECT_EQ(alone.getLeaderlevel(), 2u);
    EXPECT_FALSE(alone.assemblyStarted());
    EXPECT_EQ(alone.activityName(), "");
    EXPECT_FALSE(alone.hasPremium());
    // The fixture's page has not been shown in this test, so its session must have received
    // nothing at all.
    EXPECT_TRUE(session->assembleSent.empty());
    EXPECT_EQ(page.getLeaderlevel(), 100u);

    page.getPremiumClicked();
    ASSERT_EQ(published.size(), 1u);
    // The cast yields null for any other kind of action, and the assertion stops before it is
    // used.
    const auto store = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(store->getOpenParameters().categoryDeepLink, 0);
    EXPECT_EQ(store->getOpenParameters().offerDeepLink, -1);
}

TEST_F(TeamAssemblePage, TheDocumentFillsTheSharedExperienceLevelsAndCopiesItsFields)
{
    client::registerQmlComponentTypes();
    // Set up before the document is created, so that warnings from loading it are caught too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    QQuickWindow window;
    window.resize(900, 500);
    {
        // The inner block destroys the document before the warnings are read, so those from its
        // destruction count as well.
        const std::unique_ptr<QObject> created = createDocument(window);
        ASSERT_TRUE(created);
        auto* item = qobject_cast<QQuickItem*>(created.get());
        page.showDialogTab();
        QCoreApplication::processEvents();

        // The range is 80 to 120 percent of the leader's level, rounded down: 83 gives 66.4 and
        // 99.6, so 66 and 99.
        const std::pair<uint16_t, std::pair<const char*, const char*>> levels[]
            = { { 100, { "80", "120" } }, { 83, { "66", "99" } } };
        for (const auto& [level, expected] : levels) {
            session->playerData->setLevel(level);
            // The first call fills the input fields and the second copies them into the settings,
            // so the order cannot be swapped.
            QMetaObject::invokeMethod(item, "setSharedExperienceLevelRange");
            QMetaObject::invokeMethod(item, "copyFieldsToSettings");
            EXPECT_EQ(page.teamSettings()->getMinLevel(), expected.first) << level;
            EXPECT_EQ(page.teamSettings()->getMaxLevel(), expected.second) << level;
        }
        // Without a session the leader level is 2, and 1.6 and 2.4 round down to 1 and 2.
        page.setGameSession(nullptr);
        // Set to true first, so that the false below must have been written by the copying.
        page.teamSettings()->setIncludeParty(true);
        QMetaObject::invokeMethod(item, "setSharedExperienceLevelRange");
        QMetaObject::invokeMethod(item, "copyFieldsToSettings");
        EXPECT_EQ(page.teamSettings()->getMinLevel(), "1");
        EXPECT_EQ(page.teamSettings()->getMaxLevel(), "2");
        EXPECT_FALSE(page.teamSettings()->isIncludeParty()) << "the box is off while not in a party";
    }
    // Keeps the messages that do not contain "Invalid image provider"; this fixture registers no
    // image providers on its engine.
    const QStringList shown = warnings.messages().filter(QRegularExpression("^(?!.*Invalid image provider)"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

// What the player types into the level and size fields stays when the fields are copied: copying the first field
// makes the others show the settings again.
TEST_F(TeamAssemblePage, TypedLevelsAndTheTeamSizeAllReachTheSettings)
{
    client::registerQmlComponentTypes();
    QQuickWindow window;
    window.resize(900, 500);
    const std::unique_ptr<QObject> created = createDocument(window);
    ASSERT_TRUE(created);
    auto* item = qobject_cast<QQuickItem*>(created.get());
    page.showDialogTab();
    window.show();
    window.requestActivate();
    // Typed keys go to the item with focus, which needs an active window, so the test waits for it
    // before clicking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto click = [&](const char* name) {
        // An empty search result gives a null pointer here, which the next line reports with the
        // field's name.
        QQuickItem* field = dialogtest::findItems(item, name).value(0);
        ASSERT_NE(field, nullptr) << name;
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
            field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    };
    struct TTyped {
        const char* field;
        const char* text;
    };
    for (const TTyped& typed : { TTyped { "teamAssembleMinLevel", "30" }, TTyped { "teamAssembleMaxLevel", "60" },
             TTyped { "teamAssembleTeamSize", "5" } }) {
        // A fatal assertion inside the lambda leaves only the lambda; this wrapper makes it end
        // the test.
        ASSERT_NO_FATAL_FAILURE(click(typed.field));
        for (const char* key = typed.text; *key != '\0'; ++key)
            QTest::keyClick(&window, *key);
    }
    // Copied once, after all three fields are typed into, so that a field refreshed too early
    // would show up as lost text.
    QMetaObject::invokeMethod(item, "copyFieldsToSettings");
    EXPECT_EQ(page.teamSettings()->getMinLevel(), "30");
    EXPECT_EQ(page.teamSettings()->getMaxLevel(), "60");
    EXPECT_EQ(page.teamSettings()->getTeamSize(), "5");
}

// Once a team is listed, the team frame tells which status each of its counts counts.
TEST_F(TeamAssemblePage, TheListedTeamsCountsNameTheirStatus)
{
    client::registerQmlComponentTypes();
    QQuickWindow window;
    window.resize(900, 500);
    const std::unique_ptr<QObject> created = createDocument(window);
    ASSERT_TRUE(created);
    auto* item = qobject_cast<QQuickItem*>(created.get());
    TTeamParameters listed;
    listed.activity = teamfinder::TTeamActivityQuest { 7 };
    listed.startTime = 1;
    // Parameters put into the storage are enough for the page to count as listed; no start click
    // is needed.
    session->storage->setTeamParameters(listed);
    session->storage->setMembers(
        { { 1, "Ryn Holloway", 100, 4, 3 }, { 2, "Arlo", 30, 2, 1 }, { 3, "Ada", 50, 4, 1 }, { 4, "Cato", 40, 3, 4 } });
    page.showDialogTab();
    QCoreApplication::processEvents();

    QQuickItem* counts = dialogtest::findItems(item, "teamAssembleStatusCounts").value(0);
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->isVisible());
    // Ryn is accepted, Arlo and Ada are pending and Cato is rejected, so the text must read 1, 0,
    // 2 and 1 in the order accepted, invited, pending, rejected.
    EXPECT_EQ(counts->property("text").toString(),
        QString("%1 %2 1, %3 0, %4 2, %5 1")
            .arg(qtTrId("teamfinder_status"), qtTrId("teamfinder_state_accepted"), qtTrId("teamfinder_state_invited"),
                qtTrId("teamfinder_state_pending"), qtTrId("teamfinder_state_rejected")));
}

// The composition counts every accepted member: one of a vocation that is none of the four is counted apart, so
// that the counts add up to the accepted members.
TEST_F(TeamAssemblePage, TheCompositionCountsEveryAcceptedMember)
{
    client::registerQmlComponentTypes();
    QQuickWindow window;
    window.resize(900, 500);
    const std::unique_ptr<QObject> created = createDocument(window);
    ASSERT_TRUE(created);
    auto* item = qobject_cast<QQuickItem*>(created.get());
    TTeamParameters listed;
    listed.activity = teamfinder::TTeamActivityQuest { 7 };
    listed.startTime = 1;
    session->storage->setTeamParameters(listed);
    // Shows the page again and runs pending events before reading, so the text reflects the
    // members just stored. A missing item gives an empty string and thus a failed comparison
    // instead of a crash.
    const auto composition = [&] {
        page.showDialogTab();
        QCoreApplication::processEvents();
        QQuickItem* shown = dialogtest::findItems(item, "teamAssembleComposition").value(0);
        return shown ? shown->property("text").toString().toStdString() : std::string();
    };
    // Only the knights vary between the two checks; one paladin and no sorcerer or druid hold for
    // both.
    const auto four = [](int knights) {
        return qtTrId("teamfinder_composition") + " " + qtTrId("knight") + " " + QString::number(knights) + ", "
            + qtTrId("paladin") + " 1, " + qtTrId("sorcerer") + " 0, " + qtTrId("druid") + " 0";
    };
    // Ryn is the knight, Arlo the paladin, and Ada's vocation 11 falls under other, which adds up
    // to three accepted members. Cato is pending, so no sorcerer is counted.
    session->storage->setMembers({ { 1, "Ryn Holloway", 100, 1, 3 }, { 2, "Arlo", 30, 2, 3 }, { 3, "Ada", 50, 11, 3 },
        { 4, "Cato", 40, 3, 1 } });
    EXPECT_EQ(composition(), (four(1) + ", " + qtTrId("teamfinder_composition_other") + " 1").toStdString());
    // Cato is now an accepted knight and Ada is gone, so two knights and one paladin cover all
    // three members.
    session->storage->setMembers({ { 1, "Ryn Holloway", 100, 1, 3 }, { 2, "Arlo", 30, 2, 3 }, { 4, "Cato", 40, 1, 3 } });
    EXPECT_EQ(composition(), four(2).toStdString()) << "no other count while every member is of the four";
}

} // namespace
} // namespace quarn::gamewindow::tests
