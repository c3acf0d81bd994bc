// The cyclopedia's bosstiary tab on the session's real bosstiary storage and handler: its pages, its filter in the
// storage, the back list's context, the podium message box, its document offscreen and the dialog's link to a boss.
#include "gamewindow/cyclopedia/TBosstiaryDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionShowMessageDialog.h"
#include "shared/RaceTables.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "BosstiaryTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using bossbestiary::TBosstiaryEntry;
using namespace cyclopediatest;

// Keeps one tab on a real session for each test. Tests put entries into the storage directly or
// through the handler, and the tab's model shows the current page of what the storage's filter
// lets through. The dialog stack is a global instance that lives only as long as the fixture.
class BosstiaryTab : public ::testing::Test {
protected:
    BosstiaryTab()
    {
        // The members are built before this body runs, so the tab's constructor has to manage
        // without the registered types and the dialog stack. Both are in place before a test loads
        // a document or opens the message box.
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        session->bosstiary->setUnlockKillRequirements(unlockKills());
        session->bosstiary->setBossPointsGranted(bossPoints());
        tab.setGameSession(session);
    }
    // The destructor's body runs before the members are destroyed, so the tab is torn down when
    // the global stack is already gone.
    ~BosstiaryTab() override { TDialogStackController::instance().reset(); }

    // Returns the names of the current page only, since the model holds just that page and not the
    // whole list.
    std::vector<QString> shownNames()
    {
        std::vector<QString> names;
        for (int row = 0; row < tab.model().rowCount(); ++row)
            names.push_back(tab.model().index(row).data(TBossesModel::NameRole).toString());
        return names;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<TBosstiaryTestSession> session = std::make_shared<TBosstiaryTestSession>();
    // Takes plain pointers to the engine and the window's content item, so both are declared
    // earlier and outlive it.
    TBosstiaryDialogController tab { &engine, window.contentItem() };
    // Watches the model through each test of this fixture and aborts as soon as a row change is
    // announced wrongly, even in tests that look at something else.
    QAbstractItemModelTester tester { &tab.model(), QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(BosstiaryTab, SeventeenBossesFillThreePagesOfEightAndNoneStillOnePage)
{
    // An empty list still counts as one page, so that the display never reads "1 / 0".
    EXPECT_EQ(tab.numberOfPages(), 1);
    EXPECT_EQ(tab.model().rowCount(), 0);
    session->bosstiary->setBosstiaryEntries(numberedBosses(17));
    // 17 bosses at 8 to a page fill two pages and leave one boss, which makes 3.
    EXPECT_EQ(tab.numberOfPages(), 3);
    EXPECT_EQ(tab.currentPage(), 1);
    EXPECT_EQ(shownNames().front(), "Boss 01");
    EXPECT_EQ(shownNames().size(), 8u);
    tab.requestNextPage();
    tab.requestNextPage();
    EXPECT_EQ(tab.currentPage(), 3);
    EXPECT_EQ(shownNames(), std::vector<QString> { "Boss 17" });

    // Boss 17 is nemesis: (1, 3, 5) kills and the nemesis points.
    const QModelIndex last = tab.model().index(0);
    EXPECT_EQ(last.data(TBossesModel::BossRaceIdRole).toInt(), 1017);
    EXPECT_EQ(last.data(TBossesModel::KillsRole).toInt(), 17);
    EXPECT_EQ(last.data(TBossesModel::KillsForProwessRole).toInt(), 1);
    EXPECT_EQ(last.data(TBossesModel::KillsForExpertiseRole).toInt(), 3);
    EXPECT_EQ(last.data(TBossesModel::KillsForMasteryRole).toInt(), 5);
    EXPECT_EQ(last.data(TBossesModel::BossRaritySourceRole).toString(), "/images/icon-bosstiary-nemesis.png");
    EXPECT_EQ(last.data(TBossesModel::BossRarityTooltipRole).toString(),
        qtTrId("bosstiary_rarity_tooltip").arg(qtTrId("bosstiary_nemesis")).arg(40).arg(100).arg(300));
    // The model answers only its own roles. The general display role gives an invalid value, not
    // the name.
    EXPECT_FALSE(tab.model().index(0).data(Qt::DisplayRole).isValid());

    // A search without a match behaves like an empty list: one page, and it is page 1 although
    // page 3 was shown before.
    tab.setSearchString("nobody");
    EXPECT_EQ(tab.numberOfPages(), 1);
    EXPECT_EQ(tab.currentPage(), 1);
    EXPECT_TRUE(shownNames().empty());
}

TEST_F(BosstiaryTab, PreviousStaysOnTheFirstPageAndNextGoesPastTheLastToAnEmptyPage)
{
    // Nine bosses make two pages, the second with a single boss, so two steps forward already lead
    // past the end.
    session->bosstiary->setBosstiaryEntries(numberedBosses(9));
    QSignalSpy pages(&tab, &TBosstiaryDialogController::pagesChanged);
    tab.requestPreviousPage();
    EXPECT_EQ(tab.currentPage(), 1);
    EXPECT_EQ(shownNames().size(), 8u);
    tab.requestNextPage();
    tab.requestNextPage();
    // The controller does not limit the page at the upper end. It is the document that prevents
    // this step, by disabling its next button on the last page.
    EXPECT_EQ(tab.currentPage(), 3);
    EXPECT_EQ(tab.numberOfPages(), 2);
    EXPECT_TRUE(shownNames().empty());
    // Three requests give three announcements, although the first of them left the page at 1.
    EXPECT_EQ(pages.count(), 3);
}

TEST_F(BosstiaryTab, EveryFilterChangeAndEveryBosstiaryMessageReturnsToTheFirstPage)
{
    // Each entry switches one part of the filter, and the index printed on failure tells which.
    // The search is fitted to the same pattern: off sets a text that matches all the bosses, on
    // empties it again.
    const std::function<void(bool)> toggles[] = {
        [&](bool on) { tab.setShowBaneBosses(on); },
        [&](bool on) { tab.setShowArchfoeBosses(on); },
        [&](bool on) { tab.setShowNemesisBosses(on); },
        [&](bool on) { tab.setShowNoKillBosses(on); },
        [&](bool on) { tab.setShowFewKillsBosses(on); },
        [&](bool on) { tab.setShowProwessBosses(on); },
        [&](bool on) { tab.setShowExpertiseBosses(on); },
        [&](bool on) { tab.setShowMasteryBosses(on); },
        [&](bool on) { tab.setSearchString(on ? QString() : QStringLiteral("boss")); },
    };
    session->bosstiary->setBosstiaryEntries(numberedBosses(40));
    for (size_t i = 0; i < std::size(toggles); ++i) {
        // Off comes first because each switch starts on, and writing the value already set would
        // announce nothing. Ending with on restores the full filter for the next entry.
        for (const bool on : { false, true }) {
            // Leaves the first page so that the return to it can be seen. The spies are created
            // afterwards and do not count this step.
            tab.requestNextPage();
            QSignalSpy pages(&tab, &TBosstiaryDialogController::pagesChanged);
            QSignalSpy filter(&tab, &TBosstiaryDialogController::filterChanged);
            toggles[i](on);
            EXPECT_EQ(tab.currentPage(), 1) << i;
            EXPECT_EQ(pages.count(), 1) << i;
            EXPECT_EQ(filter.count(), 1) << i;
        }
    }
    // Writing what is already set changes nothing.
    QSignalSpy filter(&tab, &TBosstiaryDialogController::filterChanged);
    tab.setShowBaneBosses(true);
    EXPECT_EQ(filter.count(), 0);

    tab.requestNextPage();
    // The entries are the same forty as before. Even so the page returns from 2 to 1, so the reset
    // follows from the message and not from a difference in its contents.
    session->bosstiary->setBosstiaryEntries(numberedBosses(40));
    EXPECT_EQ(tab.currentPage(), 1);
}

TEST_F(BosstiaryTab, ShowingAsksForTheBosstiaryAndHidingForgetsEntriesAndFilter)
{
    QSignalSpy requests(
        session->bosstiaryHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBosstiary);
    tab.showDialogTab();
    EXPECT_EQ(requests.count(), 1);
    session->bosstiary->setBosstiaryEntries(numberedBosses(12));
    tab.setShowMasteryBosses(false);
    tab.setSearchString("Boss 1");
    tab.requestNextPage();

    // Hiding clears the session's storage itself, entries and filter, and not just the view.
    // Another user of that storage would find it empty.
    tab.hideDialogTab();
    EXPECT_TRUE(session->bosstiary->getBosstiaryEntries().empty());
    EXPECT_EQ(session->bosstiary->getBosstiaryFilter(), bossbestiary::TBosstiaryFilter());
    EXPECT_EQ(tab.model().rowCount(), 0);
    EXPECT_EQ(tab.currentPage(), 1);
    tab.showDialogTab();
    // Showing again has to ask again, because the entries were dropped on hiding.
    EXPECT_EQ(requests.count(), 2);
    EXPECT_TRUE(tab.showMasteryBosses());
    EXPECT_EQ(tab.searchString(), "");
}

TEST_F(BosstiaryTab, ARestoredContextShowsItsPageOfTheFilteredListAtOnce)
{
    session->bosstiary->setBosstiaryEntries(numberedBosses(30));
    // The numbers have two digits, so "boss 1" matches Boss 10 to Boss 19 but not Boss 01. Ten
    // matches make two pages, of 8 and 2.
    tab.setSearchString("boss 1");
    tab.requestNextPage();
    const TCyclopediaDialogContext saved = tab.currentContext();
    // A reference into `saved`, which is why the context is kept in a variable of its own.
    const auto& context = boost::get<TBosstiaryCyclopediaContext>(saved);
    EXPECT_EQ(context.searchText, "boss 1");
    EXPECT_EQ(context.page, 2);
    EXPECT_EQ(context.pageSize, 8);

    // Hiding wipes filter and entries, so the restore below starts from an unfiltered first page
    // with all thirty bosses refilled.
    tab.hideDialogTab();
    session->bosstiary->setBosstiaryEntries(numberedBosses(30));
    std::vector<int> pagesSeen;
    // Notes the page number at the moment rows change. A restore that first applied the filter and
    // moved to the page afterwards would leave a 1 in the list.
    QObject::connect(&tab.model(), &QAbstractItemModel::rowsRemoved, [&] { pagesSeen.push_back(tab.currentPage()); });
    QObject::connect(&tab.model(), &QAbstractItemModel::rowsInserted, [&] { pagesSeen.push_back(tab.currentPage()); });
    QSignalSpy pages(&tab, &TBosstiaryDialogController::pagesChanged);
    QSignalSpy filter(&tab, &TBosstiaryDialogController::filterChanged);
    tab.restoreContext(saved);
    // "Boss 10" to "Boss 19": the second page holds the last two.
    EXPECT_EQ(shownNames(), (std::vector<QString> { "Boss 18", "Boss 19" }));
    // Going from 8 rows to 2 takes a single removal and no insertion, and the page already reads 2
    // at that moment.
    EXPECT_EQ(pagesSeen, std::vector<int> { 2 });
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(tab.currentPage(), 2);

    // A context of another tab is a caller's mistake here and throws, where the boss slots tab
    // just accepts it.
    EXPECT_THROW(tab.restoreContext(TBossSlotsCyclopediaContext()), boost::bad_get);
}

TEST_F(BosstiaryTab, NewBossPointsReachTheRowsTooltipsOnly)
{
    session->bosstiary->setBosstiaryEntries(numberedBosses(3));
    const QString baneTooltip = tab.baneTooltip();
    QSignalSpy changed(&tab.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy pages(&tab, &TBosstiaryDialogController::pagesChanged);
    auto points = bossPoints();
    // Row 0 is the bane row, so the bane points become 5, 15 and 75.
    points.rows[0].mastery = 75;
    session->bosstiary->setBossPointsGranted(points);
    ASSERT_EQ(changed.count(), 1);
    // One signal spans rows 0 to 2, the whole page, although only the bane boss in row 2 gets a
    // different text.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int> { TBossesModel::BossRarityTooltipRole });
    // The page must stay where it is: new points alter texts, not which bosses are listed.
    EXPECT_EQ(pages.count(), 0);
    // Boss 03 is bane.
    EXPECT_EQ(tab.model().index(2).data(TBossesModel::BossRarityTooltipRole).toString(),
        qtTrId("bosstiary_rarity_tooltip").arg(qtTrId("bosstiary_bane")).arg(5).arg(15).arg(75));
    EXPECT_NE(tab.baneTooltip(), baneTooltip) << "read anew, but never announced";

    auto kills = unlockKills();
    // Row 1 of the kill table is the one that Boss 01 in the model's first row takes its
    // thresholds from, as the last check shows.
    kills.rows[1].prowess = 3;
    session->bosstiary->setUnlockKillRequirements(kills);
    ASSERT_EQ(changed.count(), 2);
    // All three threshold roles are announced together, although only the one for prowess was
    // changed. The count of 2 above includes the signal for the points.
    EXPECT_EQ(changed[1][2].value<QVector<int>>(),
        (QVector<int> { TBossesModel::KillsForProwessRole, TBossesModel::KillsForExpertiseRole,
            TBossesModel::KillsForMasteryRole }));
    EXPECT_EQ(tab.model().index(0).data(TBossesModel::KillsForProwessRole).toInt(), 3);
}

TEST_F(BosstiaryTab, WithoutASessionEverythingReadsEmptyAndNothingIsWritten)
{
    // A second controller that never gets a session, next to the fixture's own.
    TBosstiaryDialogController lonely(&engine, window.contentItem());
    lonely.setSearchString("boss");
    lonely.setShowBaneBosses(true);
    lonely.requestNextPage();
    lonely.showDialogTab();
    EXPECT_EQ(lonely.searchString(), "");
    // Reads false even though true was just written: without a storage there is nowhere to keep
    // the filter, and the getter falls back to false.
    EXPECT_FALSE(lonely.showBaneBosses());
    EXPECT_EQ(lonely.numberOfPages(), 1);
    EXPECT_EQ(lonely.baneTooltip(), "");
    // The context does not copy those false readings. Its flags stay at their defaults, all on, so
    // restoring it later would not hide any boss.
    EXPECT_EQ(boost::get<TBosstiaryCyclopediaContext>(lonely.currentContext()).categoryFlags,
        (std::array<bool, 8> { true, true, true, true, true, true, true, true }));
}

// The server's text is shown as it stands: markup in it is not interpreted.
TEST_F(BosstiaryTab, AReceivedPodiumShowsTheServersTextAsPlainTextUntilOk)
{
    // The tab reacts to 301 and ignores 299. As the box is created only when it is needed, no item
    // exists after the first action.
    tab.handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(299, "forge"));
    EXPECT_EQ(tab.messageDialog().getQmlItem(), nullptr);
    // Holds tags, a link and a bare ampersand, so text taken as markup would show differently from
    // what was sent.
    const QString text = QStringLiteral("<b>Mossy Idol</b> podium & <a href=\"x\">more</a>");
    tab.handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(301, text));
    QQuickItem* box = tab.messageDialog().getQmlItem();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(tab.messageDialog().isShown());
    EXPECT_EQ(box->property("caption").toString(), qtTrId("bosstiary_free_podium_received"));
    QQuickItem* message = dialogtest::findItems(box, QStringLiteral("messageDialogMessage")).value(0);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), text);
    // Comparing the text alone would not be enough, since the property returns the raw string in
    // whichever format it is displayed.
    EXPECT_EQ(message->property("textFormat").toInt(), Qt::PlainText);
    ASSERT_EQ(tab.messageDialog().getButtons().size(), 1u);
    tab.messageDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_FALSE(tab.messageDialog().isShown());
}

TEST_F(BosstiaryTab, TheModelStaysConsistentWhileItsPagesAreReplaced)
{
    QSignalSpy counts(&tab.model(), &TBossesModel::rowCountChanged);
    // From empty the lengths go 0 to 8, 8 to 3, 3 to 3, 3 to 8, 8 to 0 and 0 to 5, which is five
    // changes. None exceeds a page of 8, so the row count equals the number of bosses.
    for (const int bosses : { 8, 3, 3, 8, 0, 5 }) {
        session->bosstiary->setBosstiaryEntries(numberedBosses(bosses));
        EXPECT_EQ(tab.model().rowCount(), bosses);
    }
    EXPECT_EQ(counts.count(), 5) << "equal lengths neither insert nor remove";
}

TEST_F(BosstiaryTab, TheDocumentShowsThePageWithNamesOnlyForKilledBosses)
{
    auto bosses = numberedBosses(9);
    // The tenth boss has no kills. It comes after Boss 09, so the second page shows one known and
    // one unknown boss.
    bosses.push_back({ 1100, "Hidden Brute", bossbestiary::EBossRarity::Nemesis, 0 });
    session->bosstiary->setBosstiaryEntries(bosses);
    tab.requestNextPage();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/BosstiaryDialog.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    page->setParentItem(window.contentItem());
    page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
    QCoreApplication::processEvents();

    QStringList names;
    for (QQuickItem* name : dialogtest::findItems(page, QStringLiteral("bosstiaryBossName")))
        names << name->property("text").toString();
    // For a boss never killed the document shows a fixed text in place of the name, although the
    // model knows it.
    EXPECT_EQ(names, (QStringList { "Boss 09", qtTrId("bosstiary_unknown_boss_name") }));
    QQuickItem* pageText = dialogtest::findItems(page, QStringLiteral("bosstiaryPageText")).value(0);
    ASSERT_NE(pageText, nullptr);
    EXPECT_EQ(pageText->property("text").toString(), qtTrId("count_slash_total").arg(2).arg(2));
    EXPECT_TRUE(dialogtest::findItems(page, QStringLiteral("bosstiaryPreviousPage")).value(0)->isEnabled());
    EXPECT_FALSE(dialogtest::findItems(page, QStringLiteral("bosstiaryNextPage")).value(0)->isEnabled());

    // A switch of the page writes the storage's filter.
    QQuickItem* noKills = dialogtest::findItems(page, QStringLiteral("bosstiaryFilter_showNoKillBosses")).value(0);
    ASSERT_NE(noKills, nullptr);
    // The state is switched first and the signal sent by hand after it, so that the document's
    // handler reads the new state.
    QMetaObject::invokeMethod(noKills, "toggle");
    QMetaObject::invokeMethod(noKills, "toggled");
    EXPECT_FALSE(session->bosstiary->getBosstiaryFilter().showNoKillBosses);
    // Without the unkilled boss nine remain, still two pages, but the filter change has led back
    // to the first.
    EXPECT_EQ(tab.numberOfPages(), 2);
    EXPECT_EQ(tab.currentPage(), 1);
}

TEST_F(BosstiaryTab, TheDialogOpensAtAHighlightedBossByItsName)
{
    // This test replaces the global race table itself, as the fixture does not look after it. The
    // table then knows a single boss.
    const auto savedBosses = ::shared::bossRaceTable();
    ::shared::TRaceEntry tallow;
    tallow.raceId = 1112;
    tallow.name = "old tallowjack";
    ::shared::bossRaceTable() = { tallow };
    // A whole dialog with tabs of its own on the same session. The fixture's tab stays attached to
    // that session's storage as well.
    TCyclopediaDialogController dialog(&engine, window.contentItem(), nullptr, nullptr);
    dialog.setGameSession(session);
    auto* bosstiary
        = qobject_cast<TBosstiaryDialogController*>(dialog.tabController(TCyclopediaDialogController::Bosstiary));
    ASSERT_NE(bosstiary, nullptr);
    // Set up before the action, because opening the dialog at the tab is what sends the request.
    QSignalSpy requests(
        session->bosstiaryHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBosstiary);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(6, 1112));
    EXPECT_EQ(dialog.dialogTab(), TCyclopediaDialogController::Bosstiary);
    EXPECT_EQ(requests.count(), 1);
    // The race id is turned into a search for the boss's name, just as the race table spells it.
    // The shown name is capitalised, so finding it depends on the search ignoring case.
    EXPECT_EQ(bosstiary->searchString(), "old tallowjack");

    // The server's answer: the search finds the boss among the others.
    protobuf::protocol::GameserverMessageBosstiary answer;
    // Two bosses arrive and one row remains: 1105 does not match the search, and 1112 does. The
    // filter was set before the answer came and has to apply to it.
    for (const auto& [race, kills] : { std::pair(1112, 4), std::pair(1105, 9) }) {
        auto* entry = answer.add_bosses();
        entry->mutable_boss()->set_race_id(static_cast<uint32_t>(race));
        entry->set_kill_count(static_cast<uint32_t>(kills));
    }
    session->bosstiaryHandler->handleBosstiaryMessage(answer);
    ASSERT_EQ(bosstiary->model().rowCount(), 1);
    EXPECT_EQ(bosstiary->model().index(0).data(TBossesModel::NameRole).toString(), "Old Tallowjack");

    // The dialog hands the podium's text to the tab.
    dialog.handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(301, "A podium"));
    EXPECT_TRUE(bosstiary->messageDialog().isShown());
    dialog.requestClose();
    // Closing the dialog hides its current tab, which takes the search out of the storage again,
    // so the next opening does not start with an old filter.
    EXPECT_EQ(session->bosstiary->getBosstiaryFilter(), bossbestiary::TBosstiaryFilter());
    ::shared::bossRaceTable() = savedBosses;
}

} // namespace
} // namespace quarn::gamewindow::tests
