// The tournament leaderboard widget on real tournament storages and handler and real sidebar options: the server
// subscription that follows the shown range, the range menu, the stored options, the rows of widget-targeted
// leaderboard messages and the widget's document.
#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardData.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../DialogTestSupport.h"
#include "../sidebarbase/SidebarTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using TWidget = TTournamentLeaderboardWidgetController;

// Adds the tournament objects to the sidebar session, whose sidebarOptions the tests use for the
// stored range. The handler is built on the same widgetRows that the getter returns, so rows in a
// message reach the widget through that storage.
class TTournamentWidgetTestSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage>
    getTournamentLeaderboardWidgetStorage() const override
    {
        return widgetRows;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<tournament::TTournamentLeaderboardStorage> leaderboard
        = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage> widgetRows
        = std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>();
    // Depends on leaderboard and widgetRows being initialised already, so it has to remain
    // declared below both.
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            std::make_shared<tournament::TTournamentInformationStorage>(
                std::make_shared<testsupport::TFakeClockService>()),
            leaderboard, widgetRows);
};

// Keeps a window and an engine for the widgets, a context menu for the range choice and a record
// of subscriptions. Widgets are not members: the tests make and destroy them themselves, because
// destruction is one of the things that changes a subscription.
class TournamentLeaderboardWidget : public ::testing::Test {
public:
    TournamentLeaderboardWidget()
    {
        // The QML types have to be known before the first widget loads its document, and the tests
        // make their widgets after this constructor.
        client::registerQmlComponentTypes();
        window.resize(400, 400);
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        // Each subscription message becomes its number and "on" or "off", for example "1 on". Both
        // directions go into one list, so the tests can check the order of ending one range and
        // starting the next.
        QObject::connect(session->handler.get(), &tournament::TTournamentProtocolMessageHandler::sendSubscribeToUpdates,
            [this](const pp::GameclientMessageSubscribeToUpdates& message) {
                sent << QStringLiteral("%1 %2").arg(message.subscription()).arg(message.subscribe() ? "on" : "off");
            });
    }
    // The shared menu uses the engine and the window's content item. It is released in the
    // destructor body, which runs before those members are destroyed.
    ~TournamentLeaderboardWidget() override { TContextMenuController::instance().reset(); }

    void storeRange(int range)
    {
        // Starts from the stored settings and changes the range alone, so the other widget options
        // keep their values.
        config::TTournamentLeaderboardSettings settings = session->sidebarOptions->tournamentLeaderboardWidgetOptions();
        settings.displayRange = range;
        session->sidebarOptions->setTournamentLeaderboardWidgetOptions(settings);
    }

    // Returned as a unique pointer so that a test can destroy the widget at a chosen moment with
    // reset() and see what it sends then.
    std::unique_ptr<TWidget> makeWidget() { return std::make_unique<TWidget>(window.contentItem(), &engine); }

    static QList<TContextMenuEntryItem*> menuEntries()
    {
        QList<TContextMenuEntryItem*> entries;
        for (QObject* object : TContextMenuController::instance()->getEntries())
            entries << qobject_cast<TContextMenuEntryItem*>(object);
        return entries;
    }

    // A leaderboard message for `kind` with one row per name, ranked from `firstRank` on.
    void answer(pp::ELeaderboard kind, int firstRank, const std::vector<std::string>& names)
    {
        pp::GameserverMessageTournamentLeaderboard message;
        message.set_leaderboard_kind(kind);
        int rank = firstRank;
        for (const std::string& name : names) {
            pp::TournamentLeaderBoardEntry* entry = message.add_entries();
            entry->set_rank(static_cast<uint32_t>(rank++));
            entry->set_name(name);
            // rank was already advanced two lines up, so the score follows from the next rank:
            // first rank 5 gives 100000 - 6 = 99994, and the row after it 99993. Scores fall as
            // ranks rise, as in a real table.
            entry->set_score(static_cast<uint64_t>(100000 - rank));
        }
        session->handler->handleTournamentLeaderboardMessage(message);
    }

    // The reference points into the widget's present data object. A widget-targeted message
    // replaces that object, so call this again after an answer instead of keeping the result. The
    // widget must have a data object of this type, as the cast is not checked.
    static const tournament::TTournamentLeaderboardEntriesModel& rowsOf(const TWidget& widget)
    {
        return qobject_cast<tournament::TTournamentLeaderboardData*>(widget.tournamentLeaderboardData())
            ->entriesModel();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<TTournamentWidgetTestSession> session = std::make_shared<TTournamentWidgetTestSession>();
    QStringList sent;
};

// 1 is the server's own-rank kind, 2 its top ten.
TEST_F(TournamentLeaderboardWidget, TheStoredRangeChoosesCaptionAndSubscriptionAndClosingEndsIt)
{
    // Ranges 0 and 1 map to subscriptions 1 and 2. The values 2 and -1 lie on either side of the
    // known ranges: the widget keeps them as its range, shows the fallback caption and neither
    // subscribes nor unsubscribes.
    const struct {
        int range;
        const char* caption;
        QStringList subscribed;
        QStringList unsubscribed;
    } cases[] {
        { 0, "tournament_widget_caption_ownrank %1 %2 %3", { "1 on" }, { "1 off" } },
        { 1, "tournament_widget_caption_top10 %1 %2 %3", { "2 on" }, { "2 off" } },
        { 2, "dummy_unknown %1 %2 %3", {}, {} },
        { -1, "dummy_unknown %1 %2 %3", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        storeRange(c.range);
        sent.clear();
        auto widget = makeWidget();
        // The stored range is already set at this point, but the widget starts at 0 and does not
        // read the options until it gets a session.
        EXPECT_EQ(widget->displayRange(), 0);
        EXPECT_TRUE(sent.isEmpty()) << "nothing before the session";
        widget->setGameSession(session);
        EXPECT_EQ(widget->displayRange(), c.range);
        EXPECT_EQ(widget->widgetCaption(), c.caption);
        EXPECT_EQ(sent, c.subscribed);
        sent.clear();
        // Destroying the widget must end the subscription; otherwise the server would go on
        // sending rows that nobody shows.
        widget.reset();
        EXPECT_EQ(sent, c.unsubscribed);
    }

    // Without a session there is nobody to tell.
    sent.clear();
    auto lone = makeWidget();
    EXPECT_EQ(lone->widgetCaption(), "tournament_widget_caption_ownrank %1 %2 %3");
    lone.reset();
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(TournamentLeaderboardWidget, TheMenuSwitchesTheSubscriptionAndTheCheckedEntrySubscribesAgain)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    QSignalSpy rangeChanged(widget.get(), &TWidget::displayRangeChanged);
    // Drops the "1 on" sent when the session was set, so the list below holds only what the menu
    // causes.
    sent.clear();

    widget->requestConfigurationContextMenu();
    QList<TContextMenuEntryItem*> entries = menuEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->getText(), "tournament_widget_own_rank %1 %2 %3");
    EXPECT_EQ(entries[1]->getText(), "tournament_widget_top10 %1 %2 %3");
    for (TContextMenuEntryItem* entry : entries)
        EXPECT_TRUE(entry->isCheckable());
    EXPECT_TRUE(entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isChecked());

    // Emitting the entry's signal stands in for a click, so the menu need not be operated with a
    // mouse.
    emit entries[1]->triggered();
    EXPECT_EQ(sent, QStringList({ "1 off", "2 on" })) << "the old range ends before the new one starts";
    EXPECT_EQ(widget->displayRange(), 1);
    EXPECT_EQ(widget->widgetCaption(), "tournament_widget_caption_top10 %1 %2 %3");
    EXPECT_EQ(rangeChanged.count(), 1);

    sent.clear();
    widget->requestConfigurationContextMenu();
    // Fetched anew because the second request rebuilds the menu; the entries taken from the first
    // one are not to be used any more.
    entries = menuEntries();
    ASSERT_EQ(entries.size(), 2) << "the menu starts afresh";
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_TRUE(entries[1]->isChecked());
    emit entries[1]->triggered();
    // Choosing the active range is not ignored: the subscription is ended and started again, while
    // the displayed range stays 1.
    EXPECT_EQ(sent, QStringList({ "2 off", "2 on" }));
    EXPECT_EQ(widget->displayRange(), 1);

    // The choice reaches the stored options only when the widget saves them.
    EXPECT_EQ(session->sidebarOptions->tournamentLeaderboardWidgetOptions().displayRange, 0);
    widget->saveWidgetOptions();
    EXPECT_EQ(session->sidebarOptions->tournamentLeaderboardWidgetOptions().displayRange, 1);
}

TEST_F(TournamentLeaderboardWidget, WithoutASessionNoMenuIsShownAndAnOldMenuChangesNothing)
{
    auto widget = makeWidget();
    widget->requestConfigurationContextMenu();
    // The request returns without filling the menu, since there is no session whose range could be
    // chosen.
    EXPECT_TRUE(menuEntries().isEmpty());

    // A menu opened in a session that ended before the choice.
    widget->setGameSession(session);
    widget->requestConfigurationContextMenu();
    const QList<TContextMenuEntryItem*> entries = menuEntries();
    ASSERT_EQ(entries.size(), 2);
    widget->setGameSession(nullptr);
    widget->requestConfigurationContextMenu();
    EXPECT_EQ(menuEntries(), entries) << "the menu was left as it was";
    QSignalSpy rangeChanged(widget.get(), &TWidget::displayRangeChanged);
    // Losing the session may itself send something, so the record is emptied right before the late
    // choice.
    sent.clear();
    // Entry 1 would switch to the top ten. With the session gone the widget must drop the choice
    // completely: no new range, no signal and no message.
    emit entries[1]->triggered();
    EXPECT_EQ(widget->displayRange(), 0);
    EXPECT_EQ(rangeChanged.count(), 0);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(TournamentLeaderboardWidget, StoredOptionsChangeTheShownRangeButTheSubscriptionOnlyWithTheNextSession)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    QSignalSpy rangeChanged(widget.get(), &TWidget::displayRangeChanged);
    sent.clear();

    config::TTournamentLeaderboardSettings loaded;
    // The second base value is what isMaximized() reports below. It is set to false here so that a
    // change in the widget can be seen.
    loaded.base = { 120, false };
    loaded.displayRange = 1;
    session->sidebarOptions->setTournamentLeaderboardWidgetOptions(loaded);
    EXPECT_EQ(widget->displayRange(), 1);
    EXPECT_EQ(widget->widgetCaption(), "tournament_widget_caption_top10 %1 %2 %3");
    EXPECT_EQ(rangeChanged.count(), 1);
    EXPECT_FALSE(widget->isMaximized()) << "the base values reach the widget";
    EXPECT_TRUE(sent.isEmpty()) << "the own-rank subscription stays";

    // Whatever is shown, the server is told to stop what it was asked to send.
    widget->requestConfigurationContextMenu();
    // Displayed is range 1, but the running subscription is still 1, the own rank. Deriving the
    // "off" from the displayed range would give "2 off" and leave the real subscription running,
    // so the widget has to remember what it subscribed to.
    emit menuEntries()[0]->triggered();
    EXPECT_EQ(sent, QStringList({ "1 off", "1 on" }));

    loaded.displayRange = 1;
    loaded.base = { 120, true };
    session->sidebarOptions->setTournamentLeaderboardWidgetOptions(loaded);
    sent.clear();
    // Setting the same session again is not a no-op: the widget ends the present subscription and
    // subscribes by the stored range, now 1, which gives "2 on".
    widget->setGameSession(session);
    EXPECT_EQ(sent, QStringList({ "1 off", "2 on" })) << "set again, the session follows the stored range";
    sent.clear();
    widget.reset();
    EXPECT_EQ(sent, QStringList({ "2 off" }));
}

TEST_F(TournamentLeaderboardWidget, OnlyWidgetTargetedRowsReplaceTheShownDataObject)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    QSignalSpy dataChanged(widget.get(), &TWidget::dataChanged);
    // A QPointer turns null when its object is destroyed, which is how the test can tell later
    // that the old data object was deleted and not merely replaced.
    QPointer<QObject> empty = widget->tournamentLeaderboardData();
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(rowsOf(*widget).rowCount(), 0);

    answer(pp::LEADERBOARD_WIDGET, 5, { "Orlen Vask", "Mirabel Tost", "Quen Adderly" });
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_TRUE(empty.isNull()) << "the old object is gone";
    const auto& rows = rowsOf(*widget);
    // Checks the model against Qt's rules for item models and aborts on a violation. The cast is
    // needed because the tester takes a non-const model, while rowsOf() returns a const one.
    QAbstractItemModelTester tester(const_cast<tournament::TTournamentLeaderboardEntriesModel*>(&rows),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows.rowCount(), 3);
    // Ranks come from the message and not from the row number: row 0 has rank 5, and row 2, the
    // last of the three, belongs to the third name.
    EXPECT_EQ(rows.index(0).data(tournament::TTournamentLeaderboardEntriesModel::RankRole).toInt(), 5);
    EXPECT_EQ(rows.index(2).data(tournament::TTournamentLeaderboardEntriesModel::CharacterRole).toString(),
        "Quen Adderly");

    QObject* shown = widget->tournamentLeaderboardData();
    // Passes through the same handler as the rows above and differs in its kind alone, so the
    // unchanged count and object show that the kind decides who receives the rows.
    answer(pp::LEADERBOARD_DIALOG, 1, { "Tirza Brume" });
    EXPECT_EQ(dataChanged.count(), 1) << "the dialog's page is not the widget's";
    EXPECT_EQ(widget->tournamentLeaderboardData(), shown);
}

TEST_F(TournamentLeaderboardWidget, TheDocumentShowsTheRowsAsPlainTextWithoutWarnings)
{
    // Stands outside the inner block so that it also catches warnings given while the widget is
    // built and while it is destroyed at the end of the block.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    {
        TWidget widget(window.contentItem(), &engine);
        ASSERT_NE(widget.widgetQuickItem(), nullptr);
        EXPECT_EQ(widget.widgetQuickItem()->property("widgetController").value<QObject*>(), &widget);
        widget.widgetQuickItem()->setParentItem(window.contentItem());
        // Gives the item an area to lay out its rows in, before the rows arrive.
        widget.widgetQuickItem()->setSize({ 200, 300 });
        widget.setGameSession(session);
        answer(pp::LEADERBOARD_WIDGET, 1, { "<b>Halwen</b> Rusk", "Ebbe Carrow" });
        // Lets pending events run so that the row items exist before they are looked up by name.
        QCoreApplication::processEvents();
        EXPECT_EQ(widget.widgetQuickItem()->property("caption").toString(),
            "tournament_widget_caption_ownrank %1 %2 %3");
        const QList<QQuickItem*> names = dialogtest::findItems(widget.widgetQuickItem(), "tournamentWidgetCharacter");
        ASSERT_EQ(names.size(), 2);
        // Names come from the server, so markup in them must appear literally and not be rendered
        // as bold text.
        EXPECT_EQ(names[0]->property("text").toString(), "<b>Halwen</b> Rusk");
        EXPECT_EQ(names[0]->property("textFormat").toInt(), 0) << "plain text";
        EXPECT_EQ(dialogtest::findItems(widget.widgetQuickItem(), "tournamentWidgetRank")[1]->property("text"), "2.");
    }
    // The test's engine has no image providers; the program's has.
    const QStringList shown = warnings.messages().filter(QRegularExpression("^(?!.*Invalid image provider)"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
