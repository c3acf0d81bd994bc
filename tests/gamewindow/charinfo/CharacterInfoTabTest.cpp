// The character information tab on the session's real storage, fed through the cyclopedia handler: the requests
// each category and page sends, what an update of another category clears, the server's errors, the tournament
// character's stamina row and the equipment page.
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "game/TSkillsWidgetEntryData.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/charinfo/TAchievementInfoController.h"
#include "gamewindow/cyclopediatab/TBossSlotsCyclopediaContext.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "CharacterInfoTestSupport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using namespace charinfotest;
using T = cyclopedia::ECharacterInfoDataType;
using TRequest = std::tuple<uint32_t, int, uint32_t>;

// Attaches the controller to a test session and records the requests that leave the session's
// handler. A recorded request is a tuple of character id, category code and page; take() returns
// those gathered since the last call, which is why tests also call it just to discard them.
class CharacterInfoTab : public ::testing::Test {
protected:
    CharacterInfoTab() { tab.setGameSession(session); }

    // Sends one page holding a single death, together with the page number and page count that the
    // paging reads.
    void feedDeaths(uint32_t page, uint32_t pageCount)
    {
        auto message = reply(pp::CHARACTERINFO_DATA_DEATHS);
        message.add_deaths()->set_description("Drowned in the Sallow Mere.");
        message.set_current_page(page);
        message.set_page_count(pageCount);
        session->feed(message);
    }

    void feedGeneralStatistics()
    {
        auto message = reply(pp::CHARACTERINFO_DATA_GENERALSTATS);
        message.mutable_general_statistics()->set_level(48);
        session->feed(message);
    }

    void feedBaseInformation(bool tournament)
    {
        auto message = reply(pp::CHARACTERINFO_DATA_CHARACTER);
        message.mutable_base_information()->set_name("Isolde Farrow");
        message.mutable_base_information()->set_is_tournament_character(tournament);
        session->feed(message);
    }

    // Finds the row by its kind, not by its position. A missing row is recorded as a failure,
    // because the returned false alone would satisfy the tests that expect the row to be hidden.
    static bool staminaShown(const QList<QObject*>& block)
    {
        for (QObject* object : block) {
            const auto* row = static_cast<game::TSkillsWidgetEntryData*>(object);
            if (row->getEntryKind() == game::PLAYER_ENTRY_STAMINA)
                return row->isEntryVisible();
        }
        ADD_FAILURE() << "no stamina row";
        return false;
    }

    TDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    std::shared_ptr<TCharacterInfoTestSession> session = std::make_shared<TCharacterInfoTestSession>();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TCharacterInfoDialogController tab { &engine, &dialogParent, std::make_shared<config::TClientOptions>() };
    // The recorder is bound to the session's handler, so it has to be declared after the session.
    TSentRequests sent { *session->handler };
};

// The menu starts with the general statistics and offers no inspection: a first showing asks for what it shows,
// again after a new session.
TEST_F(CharacterInfoTab, TheFirstShowingAsksForTheGeneralStatisticsTheMenuStartsWith)
{
    // The second pass starts from a tab that was left on the titles. Setting the session again,
    // even the same one, has to bring the category back to the general statistics.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(tab.dialogCategory(), TCharacterInfoDialogController::GeneralStats);
        tab.showDialogTab();
        EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 0, 0 }, { 0, 1, 1 }, { 0, 10, 0 } }));
        tab.setDialogCategory(TCharacterInfoDialogController::Titles);
        // Discards the request for the titles, which would otherwise be counted in the next pass.
        sent.take();
        tab.setGameSession(session);
    }
}

TEST_F(CharacterInfoTab, ShowingAlwaysRequestsWhileChoosingTheShownCategorySendsNothing)
{
    tab.showDialogTab(T::GENERAL_STATS);
    // The base information, then the general statistics with the account information the handler adds.
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 0, 0 }, { 0, 1, 1 }, { 0, 10, 0 } }));
    EXPECT_TRUE(tab.dataIsLoading());

    // The first call names the category already shown, and the main menu entry leads to that same
    // page. Neither sends a request.
    tab.setDialogCategory(TCharacterInfoDialogController::GeneralStats);
    tab.setDialogCategory(TCharacterInfoDialogController::StatsMainMenu);
    EXPECT_TRUE(sent.take().empty());

    feedGeneralStatistics();
    EXPECT_FALSE(tab.dataIsLoading());
    tab.showDialogTab();
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 0, 0 }, { 0, 1, 1 }, { 0, 10, 0 } }))
        << "the tab starts afresh each time it is shown";

    // Setting the id sends nothing by itself. The next change of category carries it and asks for
    // that category alone, without the base information that a showing requests.
    tab.setCharacterId(77);
    tab.setDialogCategory(TCharacterInfoDialogController::Titles);
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 77, 11, 1 } }));
    EXPECT_EQ(tab.dialogCategory(), TCharacterInfoDialogController::Titles);
}

TEST_F(CharacterInfoTab, TheTitleMenuAndTheClearButtonSendTheSetTitleRequestOfTheFriendsSystem)
{
    std::vector<uint32_t> titlesSent;
    // The recorder belongs to the test, so it sees the requests of the context menu and of the
    // clear button in the order they are sent.
    QObject::connect(session->friendsHandler.get(), &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
        [&](const pp::GameclientMessageFriendSystemAction& message) {
            EXPECT_EQ(message.action(), pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
            titlesSent.push_back(message.title_id());
        });
    TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, &dialogParent, nullptr);
    // A shared pointer runs its deleter even when it holds null. The menu is therefore released on
    // every way out of the test, before the fixture destroys the engine and the parent item that
    // the menu was given.
    const std::shared_ptr<void> releaseMenu(nullptr, [](void*) { TContextMenuController::instance().reset(); });
    const auto chooseOnlyEntry = [](const char* expectedCaption) {
        const QList<QObject*> entries = TContextMenuController::instance()->getEntries();
        // An ASSERT inside the lambda leaves only the lambda, which is enough to avoid reading an
        // entry that does not exist.
        ASSERT_EQ(entries.size(), 1);
        auto* entry = qobject_cast<TContextMenuEntryItem*>(entries[0]);
        EXPECT_TRUE(entry->property("text").toString().startsWith(expectedCaption));
        // Emitting the signal stands for the user's click on the entry.
        emit entry->triggered();
    };
    tab.showDialogTab(T::TITLES);
    auto titles = reply(pp::CHARACTERINFO_DATA_TITLES);
    titles.mutable_titles()->set_current_title_id(4);
    for (uint32_t id : { 2u, 4u }) {
        pp::CharacterTitle* title = titles.mutable_titles()->add_titles();
        title->set_title_id(id);
        title->set_name(id == 2 ? "Lamplighter" : "Mire Warden");
        title->set_is_unlocked(true);
    }
    session->feed(titles);

    // Title 4 is the current one, so its menu offers the reset, which is sent as title id 0.
    tab.showContextMenuForCharacterTitleID(4);
    chooseOnlyEntry("charinfo_character_title_context_rest_title");
    // 0x102 is 258, and its low 8 bits are 2: the menu offers to set a title, and the request
    // carries id 2.
    tab.showContextMenuForCharacterTitleID(0x102);
    chooseOnlyEntry("charinfo_character_title_context_set_title");
    tab.resetCharacterTitle();
    EXPECT_EQ(titlesSent, (std::vector<uint32_t> { 0, 2, 0 })) << "the current title resets; another is set by its low 8 bits";

    // The menu is opened while the session is still there and its entry is chosen after the
    // session has gone. The entry has to notice this when it is triggered, not when it is built.
    tab.showContextMenuForCharacterTitleID(2);
    tab.setGameSession(nullptr);
    emit qobject_cast<TContextMenuEntryItem*>(TContextMenuController::instance()->getEntries()[0])->triggered();
    tab.resetCharacterTitle();
    EXPECT_EQ(titlesSent.size(), 3u) << "without a session nothing is sent";
}

TEST_F(CharacterInfoTab, DeathsAreAskedForFromTheirFirstPageUnlessThatIsHeld)
{
    tab.showDialogTab(T::GENERAL_STATS);
    // The third page arrives while another category is shown, so the storage is not at the first
    // page when the deaths are chosen.
    feedDeaths(3, 4);
    sent.take();
    tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 3, 1 } }));
    EXPECT_TRUE(tab.characterDeaths().isEmpty()) << "the third page was dropped";

    feedDeaths(1, 4);
    EXPECT_EQ(tab.characterDeaths().size(), 1);
    // Leaves the deaths while their first page is held. The request for the kills is discarded on
    // the next line.
    tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    sent.take();
    // The spy starts after the switch to the kills, so it counts only what the return to the
    // deaths announces. No reply will follow in this case, so the view depends on that signal to
    // show the held page.
    QSignalSpy models(&tab, &TCharacterInfoDialogController::dataModelChanged);
    // The main menu entry of this group leads to the deaths page.
    tab.setDialogCategory(TCharacterInfoDialogController::BattleMainMenu);
    EXPECT_TRUE(sent.take().empty()) << "the first page is held";
    EXPECT_EQ(tab.characterDeaths().size(), 1);
    EXPECT_GT(models.count(), 0);
}

TEST_F(CharacterInfoTab, PagingStopsAtTheEndsAndOnlyDeathsAndKillsPage)
{
    tab.showDialogTab(T::DEATHS);
    feedDeaths(1, 2);
    sent.take();
    // Page 1 of 2 is held: there is no page before it, and the one after it is page 2.
    tab.previousPaginatedPage();
    EXPECT_TRUE(sent.take().empty());
    tab.nextPaginatedPage();
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 3, 2 } }));
    EXPECT_EQ(tab.characterDeaths().size(), 1) << "shown until the page arrives";
    // Only the arrival of the page moves the current page to 2; from there the way forward is
    // closed and the way back leads to page 1.
    feedDeaths(2, 2);
    EXPECT_EQ(tab.currentPage(), 2);
    EXPECT_EQ(tab.numberOfPages(), 2);
    tab.nextPaginatedPage();
    EXPECT_TRUE(sent.take().empty());
    tab.previousPaginatedPage();
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 3, 1 } }));

    // The items have no pages. Both steps are ignored, and the current page reads 1 although the
    // deaths were last held at page 2.
    tab.setDialogCategory(TCharacterInfoDialogController::Items);
    sent.take();
    tab.previousPaginatedPage();
    tab.nextPaginatedPage();
    EXPECT_TRUE(sent.take().empty());
    EXPECT_EQ(tab.currentPage(), 1);
}

TEST_F(CharacterInfoTab, AnUpdateOfAnotherCategoryOnlyClearsThatCategory)
{
    tab.showDialogTab(T::DEATHS);
    feedDeaths(1, 1);
    ASSERT_EQ(tab.characterDeaths().size(), 1);
    // The statistics arrive while the deaths are shown. Their block stays empty, and the page in
    // view keeps its content.
    feedGeneralStatistics();
    EXPECT_TRUE(tab.characterStatsFirstBlock().isEmpty());
    EXPECT_EQ(tab.characterDeaths().size(), 1);

    // The rows are built from the record that arrived earlier, without a new reply being fed.
    tab.setDialogCategory(TCharacterInfoDialogController::GeneralStats);
    EXPECT_EQ(tab.characterStatsFirstBlock().size(), 12);
    // The same rule the other way round: an update of the deaths clears the deaths, which are out
    // of view, and leaves the twelve statistics rows in place.
    feedDeaths(1, 1);
    EXPECT_EQ(tab.characterStatsFirstBlock().size(), 12);
    EXPECT_TRUE(tab.characterDeaths().isEmpty());
}

TEST_F(CharacterInfoTab, ErrorsShowTheirMessageAndAnInspectionRefusalSignalsOnlyAfterOk)
{
    tab.showDialogTab(T::GENERAL_STATS);
    QSignalSpy noData(&tab, &TCharacterInfoDialogController::errorLoadingCharacter);
    QSignalSpy noSummary(&tab, &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    QSignalSpy noInspection(&tab, &TCharacterInfoDialogController::noPermissionsToInspectCharacter);
    // One reply is reused for all three errors; only its error code changes between the steps.
    auto error = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);

    error.set_error(pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_INSPECT);
    session->feed(error);
    ASSERT_NE(tab.messageBox().getQmlItem(), nullptr);
    // The message box is open at this point, and the signal waits until the user has confirmed it
    // with Return.
    EXPECT_EQ(noInspection.count(), 0);
    tab.messageBox().onDialogReturnKeyPressed();
    EXPECT_EQ(noInspection.count(), 1);

    // The other two errors send their signals at once, while the box is still open.
    error.set_error(pp::CHARACTERINFO_ERROR_NO_DATA);
    session->feed(error);
    EXPECT_EQ(noData.count(), 1);
    error.set_error(pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY);
    session->feed(error);
    EXPECT_EQ(noSummary.count(), 1);
    // Confirming the box of another error must not repeat the inspection signal, and the two
    // signals already sent must not come again.
    tab.messageBox().onDialogReturnKeyPressed();
    EXPECT_EQ(noInspection.count(), 1);
    EXPECT_EQ(noData.count() + noSummary.count(), 2);
}

TEST_F(CharacterInfoTab, ATournamentCharacterShowsNoStaminaWhicheverArrivesFirst)
{
    tab.showDialogTab(T::GENERAL_STATS);
    feedGeneralStatistics();
    EXPECT_TRUE(staminaShown(tab.characterStatsFirstBlock()));
    // The statistics rows already exist when the base information arrives, so the stamina row has
    // to be hidden afterwards.
    feedBaseInformation(true);
    EXPECT_FALSE(staminaShown(tab.characterStatsFirstBlock()));

    // Hiding and showing again drops the earlier records, so the reverse order starts without a
    // known tournament character.
    tab.hideDialogTab();
    tab.showDialogTab(T::GENERAL_STATS);
    feedBaseInformation(true);
    feedGeneralStatistics();
    EXPECT_FALSE(staminaShown(tab.characterStatsFirstBlock()));
    EXPECT_EQ(tab.characterBaseInfo()->property("name").toString(), "Isolde Farrow");
}

TEST_F(CharacterInfoTab, TheEquipmentFillsItsSlotsAndTheLastEntryWithAnOutfitIsTheCharactersLook)
{
    tab.showDialogTab(T::INSPECT_CHARACTER);
    QSignalSpy models(&tab, &TCharacterInfoDialogController::dataModelChanged);
    // This reply holds no objects. The list stays empty instead of being filled with blank slots.
    session->feed(reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER));
    EXPECT_TRUE(tab.inspectPlayerList().isEmpty());
    // The clearing before the build announces itself; an empty answer builds nothing.
    EXPECT_EQ(models.count(), 1);

    auto message = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    auto* cowl = message.add_inspected_objects();
    cowl->set_name("cinder cowl");
    cowl->set_inventory_position(pp::INVENTORY_POSITION_HEAD);
    // This entry has a name but neither an outfit nor a slot, so it must not become the
    // character's look in the last slot.
    message.add_inspected_objects()->set_name("Isolde Farrow");
    session->feed(message);
    // One worn item is enough to build all eleven entries. The head slot is entry 0, the look is
    // entry 10, and slots without an item have an empty name.
    ASSERT_EQ(tab.inspectPlayerList().size(), 11);
    EXPECT_EQ(static_cast<TInspectObjectQMLData*>(tab.inspectPlayerList().at(0))->getObjectName(), "cinder cowl");
    EXPECT_EQ(static_cast<TInspectObjectQMLData*>(tab.inspectPlayerList().at(10))->getObjectName(), "")
        << "an entry without an outfit is not the character's look";
    EXPECT_EQ(static_cast<TInspectObjectQMLData*>(tab.inspectPlayerList().at(1))->getObjectName(), "");

    // The character's own entry carries its outfit: the last slot shows it.
    appearances::TAppearanceType& outfit = session->appearances->types[136];
    // The outfit id sent below refers to this appearance, so it is entered in the session's table,
    // with an idle and a moving frame group, before the reply is fed.
    outfit.id = 136;
    outfit.insertFrameGroup(appearances::EFrameGroup::OUTFIT_IDLE, {});
    outfit.insertFrameGroup(appearances::EFrameGroup::OUTFIT_MOVING, {});
    // The message still holds the cowl and the entry without an outfit. The new entry comes third,
    // and the whole reply is sent again.
    auto* look = message.add_inspected_objects();
    look->set_name("Isolde Farrow");
    look->mutable_outfit()->set_outfit_id(136);
    session->feed(message);
    ASSERT_EQ(tab.inspectPlayerList().size(), 11);
    const auto* own = static_cast<TInspectObjectQMLData*>(tab.inspectPlayerList().at(10));
    EXPECT_EQ(own->getObjectName(), "Isolde Farrow");
    EXPECT_EQ(own->getAppearanceID(), 136u);
    // The list was built a second time, and the worn item is still in its slot.
    EXPECT_EQ(static_cast<TInspectObjectQMLData*>(tab.inspectPlayerList().at(0))->getObjectName(), "cinder cowl");
}

TEST_F(CharacterInfoTab, TheSkillWheelIsAskedForTheOwnCreatureWithoutACharacterId)
{
    tab.openSkillWheelDialog();
    // Without a chosen character the other requests carry id 0, but this one needs a real creature
    // id and takes the player's own. Once an id is set, as below, that id is sent unchanged.
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0x10000001, 12, 0 } }));
    tab.setCharacterId(4242);
    tab.openSkillWheelDialog();
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 4242, 12, 0 } }));
}

// Restoring is a slot: another tab's context must not throw through the event loop.
TEST_F(CharacterInfoTab, AnotherTabsContextIsIgnored)
{
    tab.showDialogTab(T::DEATHS);
    sent.take();
    // The context can hold the state of different tabs. One that belongs to another tab, or one
    // built without arguments, must leave the category unchanged and send no request.
    EXPECT_NO_THROW(tab.restoreContext(TBossSlotsCyclopediaContext {}));
    EXPECT_NO_THROW(tab.restoreContext(TCyclopediaDialogContext {}));
    EXPECT_TRUE(sent.take().empty());
    EXPECT_EQ(tab.currentDataType(), T::DEATHS);

    // The context names category 3, the deaths, and page 2. Restoring it asks for that page
    // directly instead of starting at the first.
    tab.restoreContext(TCharacterInfoCyclopediaContext { 3, 2 });
    EXPECT_EQ(sent.take(), (std::vector<TRequest> { { 0, 3, 2 } })) << "the remembered page is asked for again";
    feedDeaths(2, 3);
    // This form of get throws when the context holds another type, so the test also fails if the
    // tab returns a context that is not its own.
    const auto context = boost::get<TCharacterInfoCyclopediaContext>(tab.currentContext());
    EXPECT_EQ(context.category, 3);
    EXPECT_EQ(context.page, 2);
}

TEST_F(CharacterInfoTab, HidingReleasesEveryPageAndTheAchievementsReturnToTheirDefaults)
{
    tab.showDialogTab(T::ACHIEVEMENTS);
    // Changes the order away from its default, so that the check after hiding can show the reset.
    tab.achievements().setSortingCriterion(TAchievementInfoController::Grade);
    feedBaseInformation(false);
    tab.hideDialogTab();
    EXPECT_EQ(tab.characterBaseInfo(), nullptr);
    EXPECT_EQ(tab.achievements().sortingCriterion(), TAchievementInfoController::Name);
    EXPECT_EQ(tab.achievements().filterCriterion(), TAchievementInfoController::Discovered);
    // The same update filled the base information while the tab was shown. Now it must have no
    // effect.
    feedBaseInformation(false);
    EXPECT_EQ(tab.characterBaseInfo(), nullptr) << "no longer following the storage";
}

TEST_F(CharacterInfoTab, GeneralAndCombatStatisticsShowTheirRows)
{
    tab.showDialogTab(T::GENERAL_STATS);
    auto message = reply(pp::CHARACTERINFO_DATA_GENERALSTATS);
    message.mutable_general_statistics()->set_level(48);
    // This flag makes the boost button visible in the fourth row, index 3, checked below.
    message.mutable_general_statistics()->set_can_buy_xp_boost(true);
    session->feed(message);
    const QList<QObject*> first = tab.characterStatsFirstBlock();
    ASSERT_EQ(first.size(), 12);
    const auto* boostRow = static_cast<game::TSkillsWidgetEntryData*>(first.at(3));
    EXPECT_EQ(boostRow->getSeparatorType(), game::TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    EXPECT_TRUE(boostRow->getShowButton());
    EXPECT_EQ(static_cast<game::TSkillsWidgetEntryData*>(first.at(0))->getValueString(), "48");
    EXPECT_EQ(tab.characterStatsSecondBlock().size(), 8);
    EXPECT_EQ(tab.accountInfos(), nullptr) << "no account record yet";

    auto account = reply(pp::CHARACTERINFO_DATA_ACCOUNTINFOS);
    account.mutable_account_information()->set_is_online(true);
    session->feed(account);
    ASSERT_NE(tab.accountInfos(), nullptr);
    EXPECT_TRUE(tab.accountInfos()->property("isOnline").toBool());
    // The arrival of the account record leaves the statistics rows as they were.
    EXPECT_EQ(tab.characterStatsFirstBlock().size(), 12);

    tab.setDialogCategory(TCharacterInfoDialogController::CombatStats);
    auto combat = reply(pp::CHARACTERINFO_DATA_COMBATSTATS);
    combat.mutable_combat_statistics()->set_attack_value(1200000);
    auto* concoction = combat.mutable_combat_statistics()->add_concoctions();
    // The reply names the concoction only by its type id; the name checked below has to be looked
    // up from that id.
    concoction->set_type_id(cyclopediatest::lanternId);
    concoction->set_remaining_seconds(600);
    session->feed(combat);
    // The count is asserted because the lambda below reads rows by index. Captions stand at rows
    // 0, 3 and 6, and a wider gap at row 9.
    ASSERT_EQ(tab.characterStatsSecondBlock().size(), 13);
    const auto separator = [&](int row) {
        return static_cast<game::TSkillsWidgetEntryData*>(tab.characterStatsSecondBlock().at(row))->getSeparatorType();
    };
    EXPECT_EQ(separator(0), game::TSkillsWidgetEntryData::CAPTION);
    EXPECT_EQ(separator(3), game::TSkillsWidgetEntryData::CAPTION);
    EXPECT_EQ(separator(6), game::TSkillsWidgetEntryData::CAPTION);
    EXPECT_EQ(separator(9), game::TSkillsWidgetEntryData::BIGGER_SPACE);
    ASSERT_EQ(tab.characterConcoctionsBlock().size(), 1);
    EXPECT_EQ(tab.characterConcoctionsBlock().at(0)->property("name").toString(), "Brass Lantern");
    EXPECT_EQ(tab.combatStats()->property("attackValueString").toString(), "1,200,000");
}

// Every category's page loads; the server's descriptions are shown as plain text, markup and all.
TEST_F(CharacterInfoTab, TheDocumentLoadsEveryCategoryAndShowsDescriptionsAsPlainText)
{
    // The QML types have to be registered before the document that uses them is loaded.
    client::registerQmlComponentTypes();
    QQuickWindow window;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/CharacterInfoDialog.qml")));
    // create() hands the object to the caller. The pointer is declared after the window, so the
    // page is destroyed before the window it is shown in.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    // Sets the visual parent only; the unique pointer keeps the ownership.
    page->setParentItem(window.contentItem());
    page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
    tab.showDialogTab(T::DEATHS);
    auto deaths = reply(pp::CHARACTERINFO_DATA_DEATHS);
    deaths.add_deaths()->set_description("Slain by <b>Fenwick</b>.");
    session->feed(deaths);
    // Gives pending events a chance to run, so that the items for the new data exist before they
    // are searched for.
    QCoreApplication::processEvents();
    // value(0) gives null for an empty result, so a missing item ends the test at the check below
    // instead of being read.
    QQuickItem* description = dialogtest::findItems(page, QStringLiteral("characterInfoBattleDescription")).value(0);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->property("text").toString(), "Slain by <b>Fenwick</b>.");
    // As plain text, the tags are drawn as characters and not interpreted as formatting.
    EXPECT_EQ(description->property("textFormat").toInt(), Qt::PlainText);

    QQuickItem* loader = dialogtest::findItems(page, QStringLiteral("characterInfoCategory")).value(0);
    ASSERT_NE(loader, nullptr);
    using C = TCharacterInfoDialogController;
    // The deaths page is already loaded above and is left out here. A loader whose page fails to
    // load has no item, and the category number in the message tells which one it was.
    for (const C::EDialogCategory category : { C::GeneralStats, C::CombatStats, C::Kills, C::Achievements, C::Items,
             C::OutfitsMountsSummonSkins, C::StorePurchases, C::InspectCharacter, C::Titles }) {
        tab.setDialogCategory(category);
        QCoreApplication::processEvents();
        EXPECT_NE(loader->property("item").value<QObject*>(), nullptr) << category;
    }
}

// One click on an object of the items page opens its information in the cyclopedia.
TEST_F(CharacterInfoTab, OneClickOnAnItemOpensItsInformation)
{
    client::registerQmlComponentTypes();
    QQuickWindow window;
    window.resize(900, 600);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/CharacterInfoDialog.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    page->setParentItem(window.contentItem());
    // The page gets the size of the window, so the picture is laid out within the area that can be
    // clicked.
    page->setSize({ 900, 600 });
    page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
    // Holding the shared pointers keeps the actions alive after the signal has returned.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&tab, &TCharacterInfoDialogController::publishGameAction,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    tab.showDialogTab(T::ITEMS);
    tab.setDialogCategory(TCharacterInfoDialogController::Items);
    auto message = reply(pp::CHARACTERINFO_DATA_ITEMS);
    auto* item = message.mutable_items()->mutable_inventory_items()->Add();
    item->set_type_id(3120);
    item->set_amount(2);
    session->feed(message);
    window.show();
    // The click goes through the window, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    QQuickItem* picture = dialogtest::findItems(page, QStringLiteral("characterInfoItemPicture")).value(0);
    ASSERT_NE(picture, nullptr);
    // The mouse position is given in window coordinates, so the centre of the picture is mapped
    // from the item to the scene.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint());
    // Exactly one action is expected: a click handled twice would open the information twice.
    ASSERT_EQ(published.size(), 1u);
    // The cast gives null for any other kind of action, so the next check also confirms that the
    // cyclopedia is what opens.
    const auto open = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(published.front());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getObjectTypeId(), 3120);
}

} // namespace
} // namespace quarn::gamewindow::tests
