/*
 * Checks how tutorial progress leaves the client and what the session's handler does around it.
 * The upload tests send real HTTP requests to a local server whose reply each test chooses, and
 * wait for the uploader's finished signal. The handler tests replace the uploader with one that
 * only writes to a journal; published actions go to the same journal, so the order of uploads and
 * actions can be compared.
 */
#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionShowTutorialHint.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/TGameActionTutorialProgress.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TLogMessageCollector.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::tutorial::tests {
namespace {

using testsupport::THttpRequest;
using testsupport::THttpResponse;
using testsupport::waitUntil;

// The log test's server reply repeats this id word for word. Change both together, or that test no
// longer shows that an id echoed by the server stays out of the log.
const QString progressSessionId = QStringLiteral("c0ffee-5e55-10n-7");
const QString progressCharacter = QStringLiteral("Wenna Falk");

class TutorialProgressUpload : public ::testing::Test {
protected:
    TutorialProgressUpload()
    {
        // The handler reads the member on each request, so a test changes the answer by assigning
        // reply before it uploads.
        server.setHandler("/tutorialprogress", [this](const THttpRequest&) { return reply; });
        // Short, so that the cases without an answer end well before the 5000 ms that
        // uploadAndWait allows.
        sender->setTransferTimeout(300);
    }

    // Uploads one progress and waits for the end of its request.
    bool uploadAndWait(const QString& progress)
    {
        // The spy exists before the upload starts, so the signal cannot be missed, and a new one
        // per call starts counting at zero. True means only that the request ended, since failed
        // uploads finish as well; false means that 5000 ms passed without that.
        QSignalSpy finished(&uploader, &::shared::TJsonDocumentUploaderBase::finished);
        uploader.uploadProgress(progress);
        return waitUntil([&] { return finished.count() == 1; }, 5000);
    }

    // Server and sender stand above the uploader because its initialiser uses both, and members
    // are initialised in the order of their declaration.
    testsupport::TLocalHttpServer server;
    THttpResponse reply { 200, "application/json", R"({"errorCode": 0})" };
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender
        = std::make_shared<::shared::TJsonDocumentHttpPostSender>();
    TTutorialProgressUploader uploader { server.url("/tutorialprogress"), progressSessionId, progressCharacter, sender };
};

TEST_F(TutorialProgressUpload, PostsTheSessionTheCharacterAndTheProgressAsJson)
{
    QSignalSpy failed(&uploader, &TTutorialProgressUploader::onTutorialProgressError);

    ASSERT_TRUE(uploadAndWait("Chapter2"));

    ASSERT_EQ(server.requests().size(), 1);
    const THttpRequest& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/tutorialprogress");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Compares the whole object, so an additional field in the body fails the test just as a
    // missing one does.
    EXPECT_EQ(body, (QJsonObject { { "clientsessionid", progressSessionId }, { "charactername", progressCharacter },
                        { "progress", "Chapter2" } }));
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(TutorialProgressUpload, AFailedRequestIsReportedOnceAndNotSentAgain)
{
    struct TFailedUploadCase {
        const char* name;
        THttpResponse reply;
    };
    // Status 200 alone is not success: a non-zero errorCode and JSON that breaks off count as
    // failures too. The last case sets the reply's fourth field, which keeps the answer back until
    // the time-out ends the request.
    const std::vector<TFailedUploadCase> failures {
        { "not found", { 404, "text/plain", "gone" } },
        { "an error code", { 200, "application/json", R"({"errorCode": 3, "errorMessage": "unknown session"})" } },
        { "broken JSON", { 200, "application/json", R"({"errorCode": )" } },
        { "no reply within the time-out", { 200, "application/json", "{}", true } },
    };
    for (const TFailedUploadCase& failure : failures) {
        SCOPED_TRACE(failure.name);
        reply = failure.reply;
        QSignalSpy failed(&uploader, &TTutorialProgressUploader::onTutorialProgressError);
        // The server's list grows over all cases, so only the difference to this count tells what
        // the current case sent.
        const int requestsBefore = server.requests().size();
        QElapsedTimer waited;
        waited.start();

        ASSERT_TRUE(uploadAndWait("Chapter3"));

        EXPECT_EQ(failed.count(), 1);
        EXPECT_LT(waited.elapsed(), 4000) << "the time-out ends a request that gets no answer";
        // Keeps the event loop running for longer than the 300 ms time-out, so that a second
        // request or a second error report would have time to show up.
        QTest::qWait(400);
        EXPECT_EQ(server.requests().size(), requestsBefore + 1) << "not retried";
        EXPECT_EQ(failed.count(), 1);
    }
}

// Goes through two ways to fail: an error reply whose message contains the id, and a request that
// times out. The collector is set up first, so it hears both uploads.
TEST_F(TutorialProgressUpload, TheClientSessionIdNeverReachesTheLog)
{
    const testsupport::TLogMessageCollector log({ QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg });
    reply = { 500, "application/json", R"({"errorCode": 1, "errorMessage": "bad session c0ffee-5e55-10n-7"})" };

    ASSERT_TRUE(uploadAndWait("Chapter4"));
    reply = { 200, "application/json", "{}", true };
    ASSERT_TRUE(uploadAndWait("Chapter5"));

    EXPECT_FALSE(log.text().contains(progressSessionId)) << log.text().toStdString();
}

// Keeps the progress texts it is asked to send, in the journal the handler's actions go to as well.
class TJournalProgressUploader : public TTutorialProgressUploader {
public:
    // The base class needs a URL and a sender to be built, but the override below never calls the
    // base, so no progress is sent. The journal is held by reference and must outlive this object.
    explicit TJournalProgressUploader(std::vector<QString>& journal)
        : TTutorialProgressUploader(QUrl("http://127.0.0.1:9/tutorialprogress"), progressSessionId, progressCharacter,
            std::make_shared<::shared::TJsonDocumentHttpPostSender>())
        , m_journal(journal)
    {
    }
    void uploadProgress(const QString& Progress) override { m_journal.push_back("upload " + Progress); }

private:
    std::vector<QString>& m_journal;
};

class TutorialGameActions : public ::testing::Test {
protected:
    TutorialGameActions()
    {
        // Each action is kept twice: whole in published, for checks of its content, and as
        // "publish" with its type in the journal, for checks of the order.
        QObject::connect(&handler, &TTutorialSessiondumpGameActionHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                published.push_back(action);
                journal.push_back(QStringLiteral("publish %1").arg(action->getType()));
            });
    }

    // Must stay above the handler, whose uploader refers to it: it is then built before the
    // handler and destroyed after it.
    std::vector<QString> journal;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    TTutorialSessiondumpGameActionHandler handler { std::make_shared<TJournalProgressUploader>(journal),
        progressCharacter };
};

// Other letter case or a trailing space makes an ordinary progress. Only "TutorialEnd" itself adds
// type 219, and only after its upload.
TEST_F(TutorialGameActions, EveryProgressIsUploadedAndOnlyTheExactEndIsAnnouncedAfterIt)
{
    struct TProgressCase {
        QString progress;
        std::vector<QString> journal;
    };
    for (const TProgressCase& progress : std::vector<TProgressCase> {
             { "Chapter1", { "upload Chapter1" } },
             { "tutorialend", { "upload tutorialend" } },
             { "TutorialEnd ", { "upload TutorialEnd " } },
             { "TutorialEnd", { "upload TutorialEnd", "publish 219" } },
         }) {
        SCOPED_TRACE(progress.progress.toStdString());
        journal.clear();
        published.clear();

        handler.handleGameAction(std::make_shared<input::TGameActionTutorialProgress>(progress.progress));

        EXPECT_EQ(journal, progress.journal);
    }
    // Relies on "TutorialEnd" being the last case. published is emptied for each case, and after
    // one that announces nothing back() would have no element to return.
    const auto finished = std::dynamic_pointer_cast<input::TGameActionFinishedTutorialForCharacter>(published.back());
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->getCharacterName(), progressCharacter);
}

TEST_F(TutorialGameActions, TutorialModeSwitchesOptionsAndContextMenuInMirroredOrder)
{
    struct TModeStep {
        int32_t type;
        int32_t value;
    };
    // Turns actions into pairs of type and value that compare in one go: (210, mode) for the
    // options, (221, 1 or 0) for the context menu, and -1 as the value of anything else, which
    // matches no expected step.
    const auto stepsOf = [](const std::vector<std::shared_ptr<input::IGameAction>>& actions) {
        std::vector<std::pair<int32_t, int32_t>> steps;
        for (const auto& action : actions) {
            if (const auto options = std::dynamic_pointer_cast<input::TGameActionSwitchClientOptions>(action))
                steps.emplace_back(210, options->getMode());
            else if (const auto menu = std::dynamic_pointer_cast<input::TGameActionChangeContextMenuEnabled>(action))
                steps.emplace_back(221, menu->getEnabled() ? 1 : 0);
            else
                steps.emplace_back(action->getType(), -1);
        }
        return steps;
    };

    // Switching on changes the options first and then disables the menu; switching off enables the
    // menu first and then restores the options, so each undoes the other from the inside out.
    handler.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_EQ(stepsOf(published), (std::vector<std::pair<int32_t, int32_t>> { { 210, 1 }, { 221, 0 } }));

    published.clear();
    handler.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_EQ(stepsOf(published), (std::vector<std::pair<int32_t, int32_t>> { { 221, 1 }, { 210, 0 } }));
}

// The last two actions are of types the handler publishes itself, so it must not react to them
// when they come in. Uploads and published actions both write to the journal, so one check covers
// both.
TEST_F(TutorialGameActions, OtherActionsAreLeftAlone)
{
    handler.handleGameAction(std::make_shared<input::TGameActionShowTutorialHint>(2));
    handler.handleGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(1));
    handler.handleGameAction(std::make_shared<input::TGameActionFinishedTutorialForCharacter>(progressCharacter));

    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace quarn::tutorial::tests
