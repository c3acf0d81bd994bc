// The cyclopedia's boss slots tab on the session's real bosstiary storage and handler: the three slots as the server
// sends them, the two boss lists with their searches, the slot edits it sends, and its document offscreen.
#include "gamewindow/cyclopedia/TBossSlotsDialogController.h"

#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "client/QmlModuleRegistration.h"
#include "renderer/QmlContextProperties.h"
#include "shared/RaceTables.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "BosstiaryTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using namespace cyclopediatest;

::shared::TRaceEntry boss(uint16_t raceId, const char* name)
{
    ::shared::TRaceEntry entry;
    entry.raceId = raceId;
    entry.name = name;
    return entry;
}

// Fills a boss detail in place. Callers pass the result of a `mutable_` or `add_` accessor, which
// creates the sub-message, so the slot or list entry counts as present from then on.
void setBoss(pp::BosstiaryBossDetail* detail, uint32_t raceId, pp::EBossRarity rarity)
{
    detail->set_race_id(raceId);
    detail->set_rarity(rarity);
}

// The first slot holds the nemesis Grimsel, the second is unlocked and empty, the boosted slot holds the archfoe
// Vashka; four bosses to choose from.
pp::GameserverMessageBossSlots slotsMessage(uint32_t resetPrice = 2500000)
{
    // The tests compare against these exact figures, so a number changed here has to be changed in
    // their expectations too. Two calls with the same price give equal messages, which the gold
    // test relies on to show that a repeat is not announced.
    pp::GameserverMessageBossSlots message;
    message.set_current_boss_points(1460);
    message.set_maximum_boss_points(3000);
    message.set_current_loot_bonus(125);
    message.set_next_loot_bonus(130);
    pp::BossSlotData* first = message.mutable_first_slot();
    first->set_unlocked(true);
    setBoss(first->mutable_boss(), 1101, pp::BOSS_RARITY_NEMESIS);
    first->set_kill_count(4);
    first->set_loot_bonus(25);
    first->set_kill_bonus(10);
    first->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_EXPERTISE);
    first->set_reset_price(resetPrice);
    // Only the unlocked flag is set. No boss is given, so the tab has to read the race as 0 and
    // show the slot as empty.
    message.mutable_second_slot()->set_unlocked(true);
    pp::BossSlotData* boosted = message.mutable_boosted_slot();
    boosted->set_unlocked(true);
    setBoss(boosted->mutable_boss(), 1102, pp::BOSS_RARITY_ARCHFOE);
    boosted->set_kill_bonus(250);
    boosted->set_boosted(true);
    // The bosses go in by name (Brackwater, Grimsel, Mire, Vashka), not by race id. Cutting the
    // list from its end therefore drops Vashka first and leaves Brackwater as the last one
    // standing.
    for (const auto& [race, rarity] : { std::pair(1104, pp::BOSS_RARITY_BANE), std::pair(1101, pp::BOSS_RARITY_NEMESIS),
             std::pair(1103, pp::BOSS_RARITY_BANE), std::pair(1102, pp::BOSS_RARITY_ARCHFOE) })
        setBoss(message.add_selectable_bosses(), static_cast<uint32_t>(race), rarity);
    return message;
}

// Joins a real session to the tab: a test hands a server message to the session's handler, reads
// the result from the tab, and finds what the tab sends in `editSpy`. The race table is global, so
// the fixture swaps in its own four bosses and puts the former ones back.
class BossSlotsTab : public ::testing::Test {
protected:
    BossSlotsTab()
    {
        // Copied before the table is overwritten. The table outlives the test, and whatever runs
        // next in the same process must find its former contents.
        savedBosses = ::shared::bossRaceTable();
        ::shared::bossRaceTable() = { boss(1101, "grimsel the warden"), boss(1102, "vashka emberhide"),
            boss(1103, "mire hag"), boss(1104, "brackwater leech") };
        // The kill and point tables are in the storage before the tab gets the session and before
        // a slots message arrives, because the slots' kill thresholds and rarity tooltips are
        // built from them.
        session->bosstiary->setUnlockKillRequirements(unlockKills());
        session->bosstiary->setBossPointsGranted(bossPoints());
        tab.setGameSession(session);
    }
    // Runs also after a failed assertion, since gtest destroys the fixture in either case, so the
    // four test bosses do not leak into other tests.
    ~BossSlotsTab() override { ::shared::bossRaceTable() = savedBosses; }

    // Reads through the general model interface, so a filtering list yields just the rows it lets
    // through, in the order it shows them.
    static QStringList names(QAbstractItemModel* list)
    {
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 0).data(TAssignableBossModel::NameRole).toString();
        return shown;
    }

    // Decodes the recorded signals afresh on each call. The result is a snapshot: a test that
    // clicks again has to call this again. Argument 0 of the signal is the protocol message
    // itself.
    std::vector<pp::GameclientMessageEditBossSlot> edits() const
    {
        std::vector<pp::GameclientMessageEditBossSlot> sent;
        for (const QList<QVariant>& call : editSpy)
            sent.push_back(call.at(0).value<pp::GameclientMessageEditBossSlot>());
        return sent;
    }

    // The page's document over the tab, in `window`, after the session's slots arrived; null (with the failure
    // recorded) when the document does not load.
    std::unique_ptr<QObject> loadPage(QQmlEngine& engine, QQuickWindow& window)
    {
        // The slots arrive before the document exists, so its bindings find the boss, the empty
        // slot and the boosted boss as soon as the controller is set.
        session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/BossSlotsDialog.qml")));
        std::unique_ptr<QObject> object(component.create());
        // An expectation rather than an assertion, because gtest's `ASSERT_` macros return without
        // a value and cannot be used in a function that returns one. Callers therefore have to
        // check the result for null themselves.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        if (auto* page = qobject_cast<QQuickItem*>(object.get())) {
            // This sets the visual parent only. The returned pointer stays the owner, so a caller
            // declares engine and window before it, and the page is destroyed first.
            page->setParentItem(window.contentItem());
            // The document gets a plain pointer to the tab. The tab is a member of the fixture and
            // so outlives the page, which is local to the test body.
            page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
        }
        // Lets work that was posted to the event loop finish before the caller searches the page
        // for items.
        QCoreApplication::processEvents();
        return object;
    }

    std::vector<::shared::TRaceEntry> savedBosses;
    testsupport::TIdTranslator translator;
    std::shared_ptr<TBosstiaryTestSession> session = std::make_shared<TBosstiaryTestSession>();
    TBossSlotsDialogController tab;
    // Declared after `session`, since members are initialised in order of declaration and the spy
    // needs the handler to exist. It keeps watching this handler even when a test takes the
    // session away from the tab.
    QSignalSpy editSpy { session->bosstiaryHandler.get(),
        &bossbestiary::TBossBestiaryProtocolMessageHandler::sendEditBossSlot };
};

TEST_F(BossSlotsTab, TheSlotsShowTheServersFiguresLockedEmptyOrWithTheirBoss)
{
    // Created after the fixture has attached the session, so it counts only what the messages
    // below cause. A whole message, with all its slots and figures, is to give a single
    // announcement.
    QSignalSpy changed(&tab, &TBossSlotsDialogController::dataChanged);
    auto message = slotsMessage();
    message.mutable_second_slot()->set_unlocked(false);
    message.mutable_second_slot()->set_unlock_points(1500);
    session->bosstiaryHandler->handleBossSlotsMessage(message);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tab.currentBosspoints(), 1460);
    EXPECT_EQ(tab.maximumBosspoints(), 3000);
    EXPECT_EQ(tab.currentLootBonus(), 125);
    EXPECT_EQ(tab.nextLootBonus(), 130);

    const TBossSlotQMLInformation* first = tab.firstSlot();
    EXPECT_TRUE(first->unlocked());
    EXPECT_EQ(first->raceID(), 1101);
    // The race table holds the name in lower case, and the slot capitalises each word for display.
    EXPECT_EQ(first->name(), "Grimsel The Warden");
    EXPECT_EQ(first->numberOfKills(), 4);
    EXPECT_EQ(first->currentLootBonus(), 25);
    EXPECT_EQ(first->killBonus(), 10);
    // The price is offered twice: as grouped text for display and, on the next line, as a plain
    // number.
    EXPECT_EQ(first->priceForReset(), "2,500,000");
    EXPECT_EQ(first->resetPriceNumber(), 2500000);
    EXPECT_EQ(first->bossRaritySource(), "/images/icon-bosstiary-nemesis.png");
    // The points 40, 100 and 300 are the nemesis row of `bossPoints()`. They follow from the
    // rarity in the message, which itself carries no points.
    EXPECT_EQ(first->bossRarityTooltip(),
        qtTrId("bosstiary_rarity_tooltip").arg(qtTrId("bosstiary_nemesis")).arg(40).arg(100).arg(300));
    // The thresholds 1, 3 and 5 are the nemesis row of `unlockKills()`, picked by rarity just like
    // the points in the tooltip.
    EXPECT_EQ(first->killsForProwess(), 1);
    EXPECT_EQ(first->killsForExpertise(), 3);
    EXPECT_EQ(first->killsForMastery(), 5);
    EXPECT_FALSE(first->isInBoostedSlot());
    EXPECT_TRUE(tab.boostedSlot()->isInBoostedSlot());
    EXPECT_EQ(tab.boostedSlot()->killBonus(), 250);

    // Without a boss each figure falls back to zero or to an empty text. The price text is the
    // exception: it is formatted from the number 0 and reads "0", not "".
    const TBossSlotQMLInformation* locked = tab.secondSlot();
    EXPECT_FALSE(locked->unlocked());
    EXPECT_EQ(locked->unlockBosspoints(), 1500);
    EXPECT_EQ(locked->raceID(), 0);
    EXPECT_EQ(locked->name(), "");
    EXPECT_EQ(locked->numberOfKills(), 0);
    EXPECT_EQ(locked->priceForReset(), "0");
    EXPECT_EQ(locked->resetPriceNumber(), 0);
    EXPECT_EQ(locked->bossRaritySource(), "");
    EXPECT_EQ(locked->bossRarityTooltip(), "");
    EXPECT_EQ(locked->killsForMastery(), 0);

    // Now the second slot is unlocked but still has no boss. The same fallbacks must hold, so they
    // depend on the missing boss and not on the lock.
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    EXPECT_TRUE(tab.secondSlot()->unlocked());
    EXPECT_EQ(tab.secondSlot()->raceID(), 0);
    EXPECT_EQ(tab.secondSlot()->numberOfKills(), 0);
    EXPECT_EQ(tab.secondSlot()->priceForReset(), "0");
}

TEST_F(BossSlotsTab, BothListsHoldTheBossesByNameAndEachFiltersByItsOwnText)
{
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    const QStringList all { "Brackwater Leech", "Grimsel The Warden", "Mire Hag", "Vashka Emberhide" };
    EXPECT_EQ(names(tab.firstSlotBossList()), all);
    EXPECT_EQ(names(tab.secondSlotBossList()), all);
    // Setting the same text twice must announce one change, which shows that the setter compares
    // before it signals.
    QSignalSpy filter(tab.firstSlotBossList(), &TAssignableBossSortProxyModel::filterChanged);
    tab.firstSlotBossList()->setNameFilter("ER");
    tab.firstSlotBossList()->setNameFilter("ER");
    EXPECT_EQ(filter.count(), 1);
    // "ER" is matched without regard to case and anywhere in the name: Brackwat-er Leech and
    // Vashka Emb-er-hide contain it, while Grimsel The Warden and Mire Hag do not.
    EXPECT_EQ(names(tab.firstSlotBossList()), (QStringList { "Brackwater Leech", "Vashka Emberhide" }));
    EXPECT_EQ(names(tab.secondSlotBossList()), all);
    // Qt::UserRole is 256, so 257 is the first role after it. The number is checked because
    // callers can use it directly to ask a row for its race, as the next line does.
    EXPECT_EQ(tab.firstSlotBossList()->raceIDRoleEnumValue(), 257);
    // Row 1 counts within the filtered list, where it is Vashka (1102). In the full list row 1 is
    // Grimsel (1101), so a wrong mapping from filtered to source rows would show here.
    EXPECT_EQ(tab.firstSlotBossList()->index(1, 0).data(tab.firstSlotBossList()->raceIDRoleEnumValue()).toInt(), 1102);
    EXPECT_EQ(tab.firstSlotBossList()->index(1, 0).data(TAssignableBossModel::BossRaritySourceRole).toString(),
        "/images/icon-bosstiary-archfoe.png");
}

TEST_F(BossSlotsTab, SelectingSendsTheSlotAndRaceAndEmptiesOnlyThatListsSearch)
{
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    // Both searches hold a text beforehand, so that emptying them can be observed.
    tab.firstSlotBossList()->setNameFilter("hag");
    tab.secondSlotBossList()->setNameFilter("leech");
    tab.onSelectClicked(2, 1104);
    // A slot number of 3 goes out as a request for slot 2, which is the second entry expected
    // below. Clearing is the same request as selecting, with race 0.
    tab.onClearClicked(3);
    tab.onClearClicked(1);
    tab.onSelectClicked(1, 1103);
    const auto sent = edits();
    // Has to stop the test on a mismatch, because the loop below runs over `sent` and indexes the
    // four expected pairs with the same counter.
    ASSERT_EQ(sent.size(), 4u);
    const std::pair<uint32_t, uint32_t> expected[] = { { 2, 1104 }, { 2, 0 }, { 1, 0 }, { 1, 1103 } };
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].slot(), expected[i].first) << i;
        EXPECT_EQ(sent[i].race_id(), expected[i].second) << i;
    }
    EXPECT_EQ(tab.secondSlotBossList()->nameFilter(), "");
    EXPECT_EQ(tab.firstSlotBossList()->nameFilter(), "") << "emptied by the last selection";
    // The tab does not anticipate the result: the slot still shows Grimsel (1101) although 1103
    // was requested. Only the next slots message may change it.
    EXPECT_EQ(tab.firstSlot()->raceID(), 1101) << "nothing changes before the server answers";
}

// The request's race field is unsigned: -1 from the view would ask for race 4294967295.
TEST_F(BossSlotsTab, ANegativeRaceIdIsRefused)
{
    // The search text is a witness: a refused selection must return before it empties the search
    // as well as before it sends.
    tab.secondSlotBossList()->setNameFilter("hag");
    tab.onSelectClicked(2, -1);
    // The smallest int would turn into race 2147483648 in the unsigned field. It covers the far
    // end of the negative range, next to -1.
    tab.onSelectClicked(1, std::numeric_limits<int>::min());
    EXPECT_EQ(editSpy.count(), 0);
    EXPECT_EQ(tab.secondSlotBossList()->nameFilter(), "hag");
}

TEST_F(BossSlotsTab, WithoutASessionTheFiguresReadZeroAndTheButtonsDoNothing)
{
    // The tab had a session and loses it here, so this also checks that it lets go of the old one:
    // the message handled next reaches that session's storage but must leave the tab's figures at
    // zero.
    tab.setGameSession(nullptr);
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    tab.onSelectClicked(1, 1101);
    tab.onClearClicked(1);
    // Showing the tab normally asks the server for the slots. Here there is nobody to ask, and the
    // call has to return quietly.
    tab.showDialogTab();
    EXPECT_EQ(editSpy.count(), 0);
    EXPECT_EQ(tab.currentBosspoints(), 0);
    EXPECT_EQ(tab.playerGold(), 0);
    EXPECT_EQ(tab.firstSlot()->raceID(), 0);
}

TEST_F(BossSlotsTab, ShowingEmptiesBothSearchesAndAsksForTheSlots)
{
    QSignalSpy requests(
        session->bosstiaryHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBossSlots);
    tab.firstSlotBossList()->setNameFilter("a");
    tab.secondSlotBossList()->setNameFilter("b");
    // Hiding and showing are told apart: the text survives the first and is emptied by the second,
    // which also sends the request for the slots.
    tab.hideDialogTab();
    EXPECT_EQ(tab.firstSlotBossList()->nameFilter(), "a") << "hiding keeps everything";
    tab.showDialogTab();
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(tab.firstSlotBossList()->nameFilter(), "");
    EXPECT_EQ(tab.secondSlotBossList()->nameFilter(), "");
    EXPECT_TRUE(tab.currentContext() == TCyclopediaDialogContext(TBossSlotsCyclopediaContext()));
    // This tab accepts a context of another kind without complaint. An exception would fail the
    // test. The bosstiary tab differs, as its `restoreContext` throws on a context that is not its
    // own.
    tab.restoreContext(TBosstiaryCyclopediaContext());
}

TEST_F(BossSlotsTab, NewBossPointsChangeTheListsTooltipsButNotTheSlots)
{
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    // A copy of the text taken before the points change, to compare with at the end.
    const QString slotTooltip = tab.firstSlot()->bossRarityTooltip();
    // The spies sit on the source models behind the lists, because there the announced roles can
    // be checked as the model itself reports them.
    QSignalSpy firstChanged(tab.firstSlotBossList()->bosses(), &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanged(tab.secondSlotBossList()->bosses(), &QAbstractItemModel::dataChanged);
    auto points = bossPoints();
    // Row 2 is the nemesis row, so Grimsel's prowess points go from 40 to 44 and nothing else
    // differs.
    points.rows[2].prowess = 44;
    session->bosstiary->setBossPointsGranted(points);
    ASSERT_EQ(firstChanged.count(), 1);
    ASSERT_EQ(secondChanged.count(), 1);
    // Argument 2 of `dataChanged` holds the roles. Naming just the tooltip role spares the view a
    // refresh of names and pictures.
    EXPECT_EQ(firstChanged[0][2].value<QVector<int>>(), QVector<int> { TAssignableBossModel::BossRarityTooltipRole });
    const QString nemesis
        = qtTrId("bosstiary_rarity_tooltip").arg(qtTrId("bosstiary_nemesis")).arg(44).arg(100).arg(300);
    // Row 1 is Grimsel in the list sorted by name, the nemesis among the four.
    EXPECT_EQ(
        tab.secondSlotBossList()->index(1, 0).data(TAssignableBossModel::BossRarityTooltipRole).toString(), nemesis);
    // The slot's tooltip was made when the slots message arrived and still says 40.
    EXPECT_EQ(tab.firstSlot()->bossRarityTooltip(), slotTooltip);
}

TEST_F(BossSlotsTab, AGoldChangeIsAnnouncedWithoutRebuildingTheSlots)
{
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    QSignalSpy gold(&tab, &TBossSlotsDialogController::goldBalanceChanged);
    QSignalSpy changed(&tab, &TBossSlotsDialogController::dataChanged);
    session->playerData->setBankGold(3000000);
    // The balance change may be passed on through the event loop, so the loop runs once before
    // counting.
    QCoreApplication::processEvents();
    // At least one signal is required and more are allowed. What must not happen is `dataChanged`,
    // on which the slots would be rebuilt for a mere change of gold.
    EXPECT_GE(gold.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tab.playerGold(), 3000000);
    // An equal slots message changes nothing.
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage());
    EXPECT_EQ(changed.count(), 0);
    // Only the reset price differs, 2,600,000 instead of 2,500,000, and that is enough for one
    // announcement. The spy is never cleared, so the count covers the equal message as well.
    session->bosstiaryHandler->handleBossSlotsMessage(slotsMessage(2600000));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BossSlotsTab, TheListsStayConsistentWhileTheirBossesAreReplaced)
{
    // The testers check the models' signals and indexes on each change and abort on the first
    // breach. Source and filter are watched separately, since the filter depends on the source
    // announcing its rows correctly.
    QAbstractItemModelTester sourceTester(
        tab.firstSlotBossList()->bosses(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(
        tab.firstSlotBossList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy counts(tab.firstSlotBossList()->bosses(), &TAssignableBossModel::rowCountChanged);
    // All four names contain an "e", so the filter is active during the replacements without
    // hiding a row.
    tab.firstSlotBossList()->setNameFilter("e");
    // Starting from an empty list the steps are 0 to 4, 4 to 1, 1 to 1, 1 to 4, 4 to 0 and 0 to 2.
    // One of the six keeps the length, which leaves the five row count changes expected at the
    // end.
    const int lengths[] = { 4, 1, 1, 4, 0, 2 };
    for (size_t i = 0; i < std::size(lengths); ++i) {
        const int bosses = lengths[i];
        auto message = slotsMessage();
        while (message.selectable_bosses_size() > bosses)
            message.mutable_selectable_bosses()->RemoveLast();
        // Each message differs, so that the storage passes every one on.
        message.set_current_boss_points(static_cast<uint32_t>(i));
        session->bosstiaryHandler->handleBossSlotsMessage(message);
        EXPECT_EQ(tab.firstSlotBossList()->bosses()->rowCount(), bosses);
    }
    EXPECT_EQ(counts.count(), 5) << "equal lengths neither insert nor remove";
}

TEST_F(BossSlotsTab, TheDocumentLoadsAViewForEachSlotStateAndItsSelectButtonSends)
{
    // The types have to be known to QML before the engine loads a document that uses them.
    client::registerQmlComponentTypes();
    // Engine, window and page are declared in this order so that they are destroyed in reverse:
    // the page first, and the engine last of all.
    QQmlEngine engine;
    QQuickWindow window;
    const std::unique_ptr<QObject> object = loadPage(engine, window);
    auto* page = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(page, nullptr);

    QQuickItem* first = dialogtest::findItems(page, QStringLiteral("bossSlotFirst")).value(0);
    // `value(0)` gives null for an empty list instead of failing like an index would, so a missing
    // item ends in the assertion below.
    QQuickItem* second = dialogtest::findItems(page, QStringLiteral("bossSlotSecond")).value(0);
    ASSERT_TRUE(first && second);
    QQuickItem* name = dialogtest::findItems(first, QStringLiteral("configuredBossName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Grimsel The Warden");
    EXPECT_EQ(dialogtest::findItems(first, QStringLiteral("bossSlotResetPrice")).value(0)->property("text").toString(),
        "2,500,000");
    // The second slot is unlocked and empty, so it shows the four bosses to choose from instead of
    // a configured one.
    EXPECT_EQ(dialogtest::findItems(second, QStringLiteral("bossSlotChoice")).size(), 4);
    EXPECT_EQ(dialogtest::findItems(page, QStringLiteral("boostedBossName")).value(0)->property("text").toString(),
        "Vashka Emberhide");

    QQuickItem* select = dialogtest::findItems(second, QStringLiteral("bossSlotSelect")).value(0);
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->isEnabled()) << "no boss chosen yet";
    // Takes the place of clicking a choice. It relies on `chosenRaceId` being a property of the
    // button's direct parent, so moving the button inside the document breaks this line.
    select->parentItem()->setProperty("chosenRaceId", 1103);
    ASSERT_TRUE(select->isEnabled());
    // Emits the button's signal directly, which would work on a disabled button too. That is why
    // the line before asserts that it is enabled.
    QMetaObject::invokeMethod(select, "clicked");
    ASSERT_EQ(edits().size(), 1u);
    EXPECT_EQ(edits()[0].slot(), 2u);
    EXPECT_EQ(edits()[0].race_id(), 1103u);

    // The server's answer puts the boss into the second slot, which now shows it.
    auto answer = slotsMessage();
    // Copying the first slot gives the second a complete set of figures, and then only the boss is
    // replaced, by the Mire Hag (1103).
    answer.mutable_second_slot()->CopyFrom(answer.first_slot());
    setBoss(answer.mutable_second_slot()->mutable_boss(), 1103, pp::BOSS_RARITY_BANE);
    session->bosstiaryHandler->handleBossSlotsMessage(answer);
    QCoreApplication::processEvents();
    // The name is looked up again because the slot's inner view changed from the choice to the
    // configured boss. The outer `second` item is kept, so it has to survive that change.
    name = dialogtest::findItems(second, QStringLiteral("configuredBossName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Mire Hag");
}

// Every boss of the page has its look: the chosen one, each one offered and the boosted one, though the race of each
// is known before its picture is complete. A boss offered shows its whole name, on two lines where it needs them.
TEST_F(BossSlotsTab, EveryBossOfTheDocumentHasItsPictureAndItsWholeName)
{
    // The table is altered before `loadPage` delivers the slots, so that the long name and the
    // look are in place when the bosses are first read.
    client::registerQmlComponentTypes();
    // The bosses are shown as the lantern, an object the session's appearances know.
    for (::shared::TRaceEntry& entry : ::shared::bossRaceTable())
        entry.objectLookType = lanternId;
    ::shared::bossRaceTable()[2].name = "sister quillmarrow";
    QQmlEngine engine;
    // The context property is a bare pointer that the engine does not own. The storages therefore
    // live longer than the page and are set before the page is created, since its bindings look
    // the property up.
    appearances::TAppearanceInstanceGenericStoragesManager storages(
        std::make_shared<appearances::TAppearanceInstanceFactory>(session->appearances));
    engine.rootContext()->setContextProperty(qmlcomponents::appearanceInstanceGenericStorageManagerProperty, &storages);
    QQuickWindow window;
    window.resize(800, 600);
    const std::unique_ptr<QObject> object = loadPage(engine, window);
    auto* page = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(page, nullptr);

    const QList<QQuickItem*> pictures = dialogtest::findItems(page, QStringLiteral("bossPicture"));
    ASSERT_EQ(pictures.size(), 6) << "the first slot's boss, four offered in the second, the boosted one";
    // One appearance instance per picture means that its look was resolved. The race id is printed
    // to tell which boss lacks it.
    for (QQuickItem* picture : pictures)
        EXPECT_EQ(QQmlListReference(picture, "appearanceInstances").count(), 1) << picture->property("raceId").toInt();
    const QList<QQuickItem*> names = dialogtest::findItems(page, QStringLiteral("bossSlotChoiceName"));
    ASSERT_EQ(names.size(), 4);
    for (QQuickItem* name : names) {
        // The two checks belong together: the name could stay within two lines by being cut off,
        // or be complete by running to a third.
        EXPECT_FALSE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
        EXPECT_LE(name->property("lineCount").toInt(), 2);
    }
}

} // namespace
} // namespace quarn::gamewindow::tests
