// The news dialog and the news button, offscreen, against a local web service: paging, the order of
// a page, the notice that lights the button, opening by itself at the server's entry, read reports.
#include "gamewindow/news/TNewsButtonController.h"
#include "gamewindow/news/TNewsDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionRefreshCompendiumNews.h"
#include "input/TGameActionSetStatusLine.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TNewsButtonController;
using gamewindow::TNewsDialogController;
using testsupport::waitUntil;

namespace {

// Session double that supplies only the news protocol handler. The button and the dialog are given
// the same session, so both receive what a test feeds into that one handler.
class TNewsTestSession : public game::IGameSession {
public:
    std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override
    {
        return handler;
    }
    // Public so that a test can play both sides of the server: it calls the handler with a notice
    // and listens to its signal for the read reports going out.
    std::shared_ptr<news::TNewsProtocolMessageHandler> handler = std::make_shared<news::TNewsProtocolMessageHandler>();
};

// The parameter order differs from the constructor below: here the category comes before the
// index, there the index comes right after the id. The headline follows from the id, so entry 31
// reads "Harbour notice 31".
std::shared_ptr<news::TNewsEntry> entry(news::TNewsEntryID id, news::ENewsCategory category, uint32_t index,
    const QDateTime& from, news::ENewsType type = news::Regular)
{
    return std::make_shared<news::TNewsEntry>(
        id, index, category, type, QString("Harbour notice %1").arg(id), "<p>Tides</p>", from, 0, false);
}

class NewsDialog : public ::testing::Test {
protected:
    NewsDialog()
    {
        // The dialog's document names its tabs through the module's enumerations.
        client::registerQmlComponentTypes();
        // A request of another type, or with a body that is not a JSON object, is recorded in
        // neither list but still gets the same answer.
        server.setHandler("/service", [this](const testsupport::THttpRequest& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            if (body.value("type") == "news")
                newsQueries.append(body);
            else if (body.value("type") == "newsviewed")
                viewed.append(body.value("viewedid").toInt());
            // The reply is read when the request arrives, not when the handler is set, so a test
            // changes the service's answer by assigning `reply` before it triggers the query.
            return testsupport::THttpResponse { 200, "application/json", reply };
        });
    }

    // A test may fill the storage before or after this call, since the dialog works on the
    // fixture's shared one. The returned dialog belongs to the test body and is destroyed before
    // the engine and the window it was given.
    std::unique_ptr<TNewsDialogController> makeDialog()
    {
        auto dialog = std::make_unique<TNewsDialogController>(
            server.url("/service"), storage, &engine, window.contentItem(), files, clock);
        // Collects what the dialog itself publishes. The button's actions do not arrive here, so a
        // test that needs them makes its own connection.
        QObject::connect(dialog.get(), &TNewsDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        return dialog;
    }

    // Puts news into the storage without a request, as if a reply had been received. The counts
    // say how many entries a category has at the service; where they match the entries handed
    // over, the dialog has nothing left to ask for.
    void merge(int32_t maxEditDate, std::map<news::ENewsCategory, int32_t> counts,
        std::vector<std::shared_ptr<news::TNewsEntry>> entries)
    {
        auto data = std::make_shared<news::TNewsData>();
        data->maxEditDate = maxEditDate;
        data->categoryCounts = std::move(counts);
        data->gameNews = std::move(entries);
        storage->mergeReceivedNewsData(data);
    }

    // Keeps the order of the shown page, which is what the callers compare. The cast holds because
    // the page's objects are news entries.
    static std::vector<uint32_t> indicesOf(const TNewsDialogController& dialog)
    {
        std::vector<uint32_t> indices;
        for (QObject* object : dialog.getEntryList())
            indices.push_back(static_cast<news::TNewsEntry*>(object)->getIndex());
        return indices;
    }

    testsupport::TTemporaryInstallation installation;
    // Built from the installation's path, so it has to be declared after the installation: members
    // are initialised in the order of their declaration. The storage depends on the clock in the
    // same way.
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files
        = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // Noon of 2 March 2026, UTC. The clock counts nanoseconds, hence the milliseconds times
    // 1000000. The entries that the tests date in January and February 2026 are thus already
    // published.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>(
        QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() * 1000000);
    std::shared_ptr<news::TNewsStorage> storage = std::make_shared<news::TNewsStorage>(clock);
    testsupport::TLocalHttpServer server;
    // The default answer brings neither counts nor entries, and its edit date equals the 9 that
    // the tests merge with, so a query answered by it adds no news.
    QByteArray reply = R"({"maxeditdate": 9})";
    QList<QJsonObject> newsQueries;
    QList<int> viewed;
    QQmlEngine engine;
    QQuickWindow window;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

// With 25 entries the pages cover the indices 0 to 9, 10 to 19 and 20 to 24. Index and date rise
// together here, so "newest first" shows each page's indices falling while the pages themselves go
// upwards.
TEST_F(NewsDialog, PagesThroughACategoryNewestFirstAndStaysAtItsEnds)
{
    const QDateTime day(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC);
    std::vector<std::shared_ptr<news::TNewsEntry>> entries;
    // Index i was published i days after the first; ids 100 and 101 share one date.
    for (uint32_t index = 0; index < 25; ++index)
        entries.push_back(entry(200 - index, news::MajorUpdates, index, day.addDays(index)));
    // Id 101 has index 0 and id 100 has index 1. An order by index would give 101, 100, so the
    // expected 100, 101 can only come from the ids deciding between equal dates.
    entries.push_back(entry(101, news::GameContents, 0, day));
    entries.push_back(entry(100, news::GameContents, 1, day));
    merge(9, { { news::MajorUpdates, 25 }, { news::GameContents, 2 } }, entries);
    auto dialog = makeDialog();

    // The initial state is a request, not a tab that stays: the dialog settles on the game
    // contents tab and fills its page at once.
    dialog->requestTabSwitch(TNewsDialogController::NoTabInitialState);
    EXPECT_EQ(dialog->getDialogTab(), TNewsDialogController::GameContents);
    std::vector<news::TNewsEntryID> ids;
    for (QObject* object : dialog->getEntryList())
        ids.push_back(static_cast<news::TNewsEntry*>(object)->getId());
    EXPECT_EQ(ids, (std::vector<news::TNewsEntryID> { 100, 101 })) << "equal dates by ascending id";

    dialog->requestTabSwitch(TNewsDialogController::MajorUpdates);
    ASSERT_EQ(dialog->getDialogTab(), TNewsDialogController::MajorUpdates);
    // The end is exclusive: 10 stands behind the entries 0 to 9, and on the last page it is cut to
    // the count of 25 instead of reaching 30.
    EXPECT_EQ(dialog->getQueriedEntriesEnd(), 10u);
    EXPECT_EQ(indicesOf(*dialog), (std::vector<uint32_t> { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 })) << "newest first";
    dialog->showNewsWithHigherIndex();
    EXPECT_EQ(indicesOf(*dialog), (std::vector<uint32_t> { 19, 18, 17, 16, 15, 14, 13, 12, 11, 10 }));
    dialog->showNewsWithHigherIndex();
    EXPECT_EQ(indicesOf(*dialog), (std::vector<uint32_t> { 24, 23, 22, 21, 20 }));
    EXPECT_EQ(dialog->getQueriedEntriesEnd(), 25u);
    dialog->showNewsWithHigherIndex();
    EXPECT_EQ(dialog->getQueriedEntriesBegin(), 20u) << "the last page stays";
    // A full page back from 5 would begin at -5, which an unsigned index cannot hold. The call
    // then leaves the begin at 5 and does not move to 0.
    dialog->setQueriedEntriesBegin(5);
    dialog->showNewsWithLowerIndex();
    EXPECT_EQ(dialog->getQueriedEntriesBegin(), 5u);
    EXPECT_TRUE(newsQueries.isEmpty()) << "every entry is held";
}

// The begin of a page can lie past the end once the service lowers a count. With a begin of 20 and
// a count of 5, the entries still to fetch would be 5 - 20 = -15, a huge number in unsigned
// arithmetic, so no page query may follow.
TEST_F(NewsDialog, ACategoryShrinkingBelowThePageAsksForNothing)
{
    std::vector<std::shared_ptr<news::TNewsEntry>> entries;
    for (uint32_t index = 0; index < 25; ++index)
        entries.push_back(entry(300 + index, news::Support, index, QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC)));
    merge(9, { { news::Support, 25 } }, entries);
    auto dialog = makeDialog();
    dialog->requestTabSwitch(TNewsDialogController::Support);
    dialog->showNewsWithHigherIndex();
    dialog->showNewsWithHigherIndex();
    ASSERT_EQ(dialog->getQueriedEntriesBegin(), 20u);

    // The service now counts five: the page from 20 on lies past the end.
    reply = R"({"maxeditdate": 9, "categorycounts": {"SUPPORT": 5}})";
    // The refresh asks for the overview alone. Its answer lowers the count while the page from 20
    // on is still chosen.
    dialog->handleGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    ASSERT_TRUE(waitUntil([&] { return storage->getCategoryCount(news::Support) == 5; }));
    // The condition never holds, so this just keeps the event loop running for 300 ms. A second
    // query caused by the lowered count would arrive in that time and break the check of the size
    // below.
    waitUntil([] { return false; }, 300);
    ASSERT_EQ(newsQueries.size(), 1) << "only the overview went out";
    EXPECT_EQ(newsQueries.front().value("count").toInt(), 0);
    EXPECT_TRUE(dialog->getEntryList().isEmpty());
}

// Follows one entry through two separate reports: the mark sent to the game server over the
// session and the viewed id sent to the web service. Opening by itself sends the mark, and a later
// opening by hand must not send it again.
TEST_F(NewsDialog, ANoticeLightsTheButtonAndTheClickOpensTheEntryReportedOnce)
{
    merge(9, { { news::Support, 1 } },
        { entry(31, news::Support, 0, QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC), news::Tutorial) });
    auto dialog = makeDialog();
    TNewsButtonController button;
    auto session = std::make_shared<TNewsTestSession>();
    button.connectToGameSession(session);
    dialog->setGameSession(session);
    // The button and the dialog do not know each other. This connection carries the button's
    // action to the dialog, so the click below reaches it within the same call.
    QObject::connect(
        &button, &TNewsButtonController::publishGameAction, dialog.get(), &TNewsDialogController::handleGameAction);
    QList<std::pair<uint32_t, bool>> marks;
    QObject::connect(session->handler.get(), &news::TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
        [&marks](const protobuf::protocol::GameclientMessageMarkGameNewsAsRead& message) {
            marks.append({ message.news_entry_id(), message.selected_actively() });
        });

    protobuf::protocol::GameserverMessageShowGameNews notice;
    notice.set_news_type(news::Tutorial);
    // The flag decides between lighting the button and opening the dialog. The notice names a news
    // type and no entry; the entry is looked up by that type when the dialog opens.
    notice.set_notification_only(true);
    session->handler->handleShowGameNewsMessage(notice);
    EXPECT_TRUE(button.isHighlighted());
    EXPECT_EQ(dialog->getQmlItem(), nullptr) << "a notification opens nothing";

    button.onOpenNewsButtonClicked();
    EXPECT_FALSE(button.isHighlighted());
    // The dialog takes the stored tutorial entry, number 31, and goes to the tab of that entry's
    // category, Support. The entry is marked as read on opening, with false for "selected
    // actively" because no one picked it from the list.
    ASSERT_NE(dialog->getQmlItem(), nullptr);
    EXPECT_EQ(dialog->getDialogTab(), TNewsDialogController::Support);
    EXPECT_EQ(dialog->getAutoOpenNewsEntryID(), 31u);
    EXPECT_TRUE(storage->getEntry(31)->isRead());
    ASSERT_EQ(marks, (QList<std::pair<uint32_t, bool>> { { 31, false } }));

    // The viewed report travels over HTTP and arrives later, unlike the mark. Comparing with the
    // number taken beforehand makes the wait end only on a new report.
    const int viewedBefore = viewed.size();
    dialog->openedNewsEntry(31);
    EXPECT_TRUE(waitUntil([&] { return viewed.size() > viewedBefore; }));
    EXPECT_EQ(viewed.back(), 31);
    EXPECT_EQ(marks.size(), 1) << "the entry opened by itself was reported when it opened";
    dialog->openedNewsEntry(999);
    EXPECT_EQ(marks.size(), 1) << "an unknown entry opens nothing";
}

// A reply with news has two outcomes: with the dialog open the news is in view and the button
// stays dark, with it closed the button lights up.
TEST_F(NewsDialog, AReplyLightsTheButtonOnlyWhileTheDialogIsClosed)
{
    auto dialog = makeDialog();
    TNewsButtonController button;
    auto session = std::make_shared<TNewsTestSession>();
    button.connectToGameSession(session);
    dialog->setGameSession(session);
    // Makes the service hold one Support entry with the given id. The publish date, read as Unix
    // seconds, is 1 January 2026, before the fake clock's noon.
    const auto answer = [this](news::TNewsEntryID id) {
        reply
            = QJsonDocument(QJsonObject { { "maxeditdate", 9 }, { "categorycounts", QJsonObject { { "SUPPORT", 1 } } },
                                { "gamenews",
                                    QJsonArray { QJsonObject { { "id", int(id) }, { "category", "SUPPORT" },
                                        { "headline", "Fog over the quay" }, { "publishdate", 1767225600 } } } } })
                  .toJson();
    };
    answer(41);
    dialog->showDialog();
    ASSERT_TRUE(waitUntil([&] { return storage->getEntry(41) != nullptr; }));
    // The entry is stored by now; the extra 100 ms give a wrongly lit button time to show itself
    // before the check.
    waitUntil([] { return false; }, 100);
    EXPECT_FALSE(button.isHighlighted());

    dialog->closeDialog();
    EXPECT_FALSE(storage->getEntry(41)->isRead()) << "closing without the button marks nothing";
    // A new id is needed here: entry 41 is already stored, so only 42 counts as news that arrived
    // while the dialog was closed.
    answer(42);
    dialog->handleGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    ASSERT_TRUE(waitUntil([&] { return button.isHighlighted(); }));

    dialog->showDialog();
    // This is the dialog's own way out, and it marks the entries as read, while closeDialog above
    // left them unread.
    dialog->requestClose();
    EXPECT_TRUE(storage->getEntry(41)->isRead());
    EXPECT_EQ(dialog->getQmlItem(), nullptr);
}

TEST_F(NewsDialog, ASessionRefreshesTheNewsOneSecondLater)
{
    auto dialog = makeDialog();
    dialog->setGameSession(std::make_shared<TNewsTestSession>());
    EXPECT_TRUE(newsQueries.isEmpty());
    // The waits bracket the delay: nothing at once, nothing after 600 ms, one query within the
    // next 3 s. The further 1500 ms show that the refresh happens once and does not repeat.
    waitUntil([] { return false; }, 600);
    EXPECT_TRUE(newsQueries.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return newsQueries.size() == 1; }, 3000));
    waitUntil([] { return false; }, 1500);
    ASSERT_EQ(newsQueries.size(), 1);
    EXPECT_EQ(newsQueries.front().value("offset").toInt(), 0);
    EXPECT_EQ(newsQueries.front().value("count").toInt(), 0);
}

// Works without a session or a dialog: the button's controller is driven directly, and the view is
// built from its QML document.
TEST_F(NewsDialog, TheButtonsViewGlowsWhileHighlightedAndOpensTheNews)
{
    TNewsButtonController button;
    // Stands in for the panel's controller. The document finds its own controller through the name
    // panelController, so the map needs just this one property. It is declared before the view and
    // thus outlives the view's bindings.
    QQmlPropertyMap buttonBar;
    buttonBar.insert("newsButtonController", QVariant::fromValue<QObject*>(&button));
    QQmlContext context(engine.rootContext());
    context.setContextProperty("panelController", &buttonBar);
    QQmlComponent component(&engine, QUrl("qrc:/qml/NewsButton.qml"));
    std::unique_ptr<QObject> view(component.create(&context));
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    auto* highlight = view->findChild<QQuickItem*>("newsButtonHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->isVisible());

    button.onShowGameNewsMessage(news::Regular, true);
    EXPECT_TRUE(highlight->isVisible());
    std::vector<std::shared_ptr<input::IGameAction>> opened;
    QObject::connect(&button, &TNewsButtonController::publishGameAction,
        [&opened](std::shared_ptr<input::IGameAction> action) { opened.push_back(std::move(action)); });
    // Raises the view's signal by name, with no mouse event. The call returns false if the
    // document has no such signal, so a renamed one fails here.
    ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "clicked"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->getType(), 226);
    EXPECT_FALSE(highlight->isVisible());
}

TEST_F(NewsDialog, AFailedQueryPutsTheErrorIntoTheStatusLine)
{
    // The answer still has HTTP status 200; only the error code in the JSON makes it a failure.
    reply = R"({"errorCode": 2, "errorMessage": "closed for the storm"})";
    auto dialog = makeDialog();
    dialog->handleGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    ASSERT_TRUE(waitUntil([&] { return !published.empty(); }));
    // Checked with ASSERT before the cast, since the static_cast below is valid only for an action
    // of this type.
    ASSERT_EQ(published.front()->getType(), 99);
    const auto& status = static_cast<const input::TGameActionSetStatusLine&>(*published.front());
    // The status line shows the client's translated text; the message that the service sent along
    // does not appear in it.
    EXPECT_EQ(status.getText(), qtTrId("news_error_text"));
    EXPECT_EQ(status.getColour(), QColor(240, 240, 240, 255));
}

} // namespace
