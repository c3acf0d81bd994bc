// The login uploader against the local login web service over real HTTP.
#include "LoginWebServiceTestSupport.h"

#include "creatures/TCreature.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "shared/TextFormatters.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "support/peers/TLocalGameServer.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace quarn::authentication;
using namespace quarn::authentication::test;
using namespace quarn::testsupport;

namespace {
// In order: e-mail, password, token, e-mail code and whether to stay logged in. Token and code are
// empty, so an account that asks for either refuses this login.
const TLoginCredentials uploaderTestCredentials { "wren@example.org", "amber-Lantern-42", "", "", true };

// Gives each test its own copy to change before addAccount. It names worlds 11 and 12 but adds
// neither, so a plain login reports "loginSuccessful:2/0": two characters, no worlds.
TLoginPeerAccount uploaderTestAccount()
{
    TLoginPeerAccount account;
    account.email = uploaderTestCredentials.email;
    account.password = uploaderTestCredentials.password;
    account.sessionKey = "session-key-7f3a";
    account.characters = { { "Wren Halloway", 11, 34, "Warden", false, false, 0, 136 },
        { "Tobin Marsh", 12, 8, "Seer", true, true, 1, 128 } };
    return account;
}

// Logs in once and waits for the first signal.
void loginAndWait(TUploaderUnderTest& test, const TLoginCredentials& credentials = uploaderTestCredentials)
{
    // The list of signals keeps growing over a test, so the helper waits for it to become longer
    // than it was. This allows several logins in a row on the same uploader.
    const int seen = test.signalsSeen.size();
    test.uploader->requestLogin(credentials);
    // A failed ASSERT leaves only this function, and the calling test goes on. Callers that index
    // into results therefore check the sizes themselves.
    ASSERT_TRUE(waitUntil([&] { return test.signalsSeen.size() > seen; }, 10000));
}

// A session with its player's creature (when named) and data, as a live session has them once in the world.
class TUploaderTestSession : public quarn::game::IGameSession {
public:
    // An empty name leaves the creature null, which stands for a session that ended before the
    // player was in the world.
    explicit TUploaderTestSession(const QString& playerName)
    {
        if (playerName.isEmpty())
            return;
        m_player = quarn::creatures::TCreature::create();
        m_player->setName(playerName);
    }
    // The uploader gets only a weak pointer, which is already expired when no creature was made.
    std::weak_ptr<quarn::creatures::TCreature> getPlayerCreature() const override { return m_player; }
    std::shared_ptr<quarn::game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<quarn::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override
    {
        return dailyReward;
    }

    std::shared_ptr<quarn::game::TPlayerData> playerData = std::make_shared<quarn::game::TPlayerData>();
    // Null unless a test sets it, which stands for a session without a reward wall.
    std::shared_ptr<quarn::dailyreward::TDailyRewardStorage> dailyReward;

private:
    std::shared_ptr<quarn::creatures::TCreature> m_player;
};

// Finds a port on which nothing listens, so that a connection attempt is refused at once instead
// of timing out.
QUrl refusingLocalUrl()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. The number has to be read before close, after which
    // the server no longer reports it.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/login").arg(port));
}
} // namespace

TEST(TLoginRequestUploader, SuccessfulLoginKeepsWorldsCharactersSessionAndNotices)
{
    peers::TLocalGameServer gameServer;
    TUploaderUnderTest test;
    TLoginPeerAccount account = uploaderTestAccount();
    account.premium = true;
    account.premiumUntil = 1770000000;
    account.returner = true;
    account.returnerNotification = true;
    // An account with all the notices at once, so that the second login can show each of them
    // disappearing.
    account.survey = TLoginPeerSurvey { 31, "Help us shape the isles", "tok-5", 1765000000 };
    account.payments = { { "Tobin Marsh", 1200, 1761000000 } };
    test.peer.addAccount(account);
    // The ports are those of a running local server and differ from run to run, so the checks
    // below ask the server for them again.
    test.peer.addWorld({ 11, "Brindlemoor", quint16(gameServer.url(true).port()),
        quint16(gameServer.url(false).port()), "EUR", 0, 1, false, false });
    test.peer.addWorld({ 12, "Saltreach", 7301, 7302, "BRA", 1, 2, true, true });

    loginAndWait(test);

    // The two numbers are characters and worlds. Comparing the whole list also shows that no other
    // signal came with the success.
    EXPECT_EQ(test.signalsSeen, QStringList { "loginSuccessful:2/2" });
    const TCharacterList& characters = test.uploader->getCharacterList();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].name, QString("Wren Halloway"));
    EXPECT_EQ(characters[0].level, 34);
    EXPECT_FALSE(characters[0].isMale);
    EXPECT_EQ(characters[0].dailyRewardState, 0);
    EXPECT_EQ(characters[0].outfitId, 136);
    EXPECT_TRUE(characters[1].tutorial);
    // The list is keyed by world id and not by position. at() throws for an unknown id instead of
    // adding an empty world.
    const TPlayDataWorld& world = test.uploader->getWorldList().at(11);
    EXPECT_EQ(world.protectedAddress, QString("127.0.0.1"));
    EXPECT_EQ(world.unprotectedAddress, QString("127.0.0.1"));
    EXPECT_EQ(world.protectedPort, gameServer.url(true).port());
    EXPECT_EQ(world.unprotectedPort, gameServer.url(false).port());
    EXPECT_EQ(world.location, 1);
    EXPECT_EQ(test.uploader->getWorldList().at(12).tournamentWorldType, 2);
    const TPlaySessionData& session = test.uploader->getPlaySessionData();
    EXPECT_EQ(session.sessionKey, QString("session-key-7f3a"));
    EXPECT_TRUE(session.isPremium);
    EXPECT_EQ(session.premiumUntil, 1770000000);
    EXPECT_TRUE(session.isReturner);
    // A successful login gives 0 here, whereas the reply to an e-mail code request leaves -1.
    EXPECT_EQ(session.tournamentCyclePhase, 0);
    EXPECT_TRUE(test.uploader->hasReturnerNotification());
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(test.uploader->getSurveyInvitation().has_value());
    EXPECT_EQ(test.uploader->getSurveyInvitation()->surveyId, 31u);
    EXPECT_EQ(test.uploader->getSurveyInvitation()->invitationToken, QString("tok-5"));
    ASSERT_EQ(test.uploader->getDuePayments().size(), 1u);
    EXPECT_EQ(test.uploader->getDuePayments()[0].dueAmount, 1200);
    // The time comes from the test clock, so it can be compared exactly.
    EXPECT_EQ(test.uploader->getLastReplyTime(), loginTestNow);

    // The next successful reply without notices removes them.
    account.survey.reset();
    account.payments.clear();
    account.returnerNotification = false;
    account.email = "second@example.org";
    test.peer.addAccount(account);
    // This login goes through the same uploader with an account that has no notices. Anything left
    // from the first reply would show up in the checks below.
    loginAndWait(test, { "second@example.org", account.password, "", "", false });
    EXPECT_FALSE(test.uploader->getSurveyInvitation().has_value());
    EXPECT_TRUE(test.uploader->getDuePayments().empty());
    EXPECT_FALSE(test.uploader->hasReturnerNotification());
}

TEST(TLoginRequestUploader, PostsTheCompactLoginDocumentWithItsHeaders)
{
    TUploaderUnderTest test;
    test.peer.addAccount(uploaderTestAccount());
    loginAndWait(test);
    // The second login fills in the token and the e-mail code. Only the posted document matters
    // here, not what the service makes of it.
    loginAndWait(test, { "wren@example.org", "amber-Lantern-42", "771 204", "QX7", false });
    ASSERT_EQ(test.peer.requests().size(), 2);
    for (const THttpRequest& request : test.peer.requests()) {
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/json"));
        EXPECT_EQ(request.headers.value("content-disposition"), QByteArray("form-data; name=\"metadata\""));
    }
    // The bodies can be compared byte by byte because Qt's JSON objects keep their keys sorted.
    // Empty token and code are left out of the document instead of being sent as empty texts.
    EXPECT_EQ(test.peer.requests()[0].body,
        QByteArray(R"({"email":"wren@example.org","password":"amber-Lantern-42","stayloggedin":true,"type":"login"})"));
    // Both optional fields are present now and sorted in among the others. The space inside the
    // token is sent as it was typed.
    EXPECT_EQ(test.peer.requests()[1].body,
        QByteArray(R"({"email":"wren@example.org","emailcode":"QX7","password":"amber-Lantern-42",)"
                   R"("stayloggedin":false,"token":"771 204","type":"login"})"));
}

TEST(TLoginRequestUploader, EveryFailureEndsInItsOwnSignal)
{
    const struct {
        const char* name;
        // Runs on a new uploader before the login, to set up the peer's account, its answer or the
        // sender's time-out.
        std::function<void(TUploaderUnderTest&)> arrange;
        // The signal's name, followed by its argument where it has one. Service errors 9 and 10
        // have signals of their own that drop the service's text, while 42 falls through to
        // loginFailed and keeps it.
        QString signal;
        bool showResendButton;
    } cases[] = {
        { "wrong password",
            [](TUploaderUnderTest& t) {
                TLoginPeerAccount account = uploaderTestAccount();
                account.password = "other";
                t.peer.addAccount(account);
            },
            "loginFailed:E-mail address or password is not correct.", false },
        { "token required",
            [](TUploaderUnderTest& t) {
                TLoginPeerAccount account = uploaderTestAccount();
                // The account wants a token but the credentials carry none, so the login has to
                // ask for it instead of reporting a plain failure.
                account.token = "123456";
                t.peer.addAccount(account);
            },
            "loginFailedDueToMissingTwoFactorToken", false },
        { "e-mail code required with resend button",
            [](TUploaderUnderTest& t) {
                TLoginPeerAccount account = uploaderTestAccount();
                account.emailCode = "A1B2C3";
                // Only the button differs from the next case: the signal is the same, and the
                // uploader keeps the flag for whoever shows the dialog.
                account.showResendButton = true;
                t.peer.addAccount(account);
            },
            "loginFailedDueToMissingEMailLoginCode", true },
        { "e-mail code required without resend button",
            [](TUploaderUnderTest& t) {
                TLoginPeerAccount account = uploaderTestAccount();
                account.emailCode = "A1B2C3";
                t.peer.addAccount(account);
            },
            "loginFailedDueToMissingEMailLoginCode", false },
        { "too many code requests", [](TUploaderUnderTest& t) { t.peer.failWith(9, "Slow down."); },
            "tooManyEmailCodeRequests", false },
        { "code requested recently", [](TUploaderUnderTest& t) { t.peer.failWith(10, "Just sent one."); },
            "alreadyRequestedEMailCodeRecently", false },
        { "other service error", [](TUploaderUnderTest& t) { t.peer.failWith(42, "The isles are closed today."); },
            "loginFailed:The isles are closed today.", false },
        { "not JSON", [](TUploaderUnderTest& t) { t.peer.answerWithoutJson(); },
            "loginFailedDueToInvalidServerResponse", false },
        { "late but within the time-out",
            [](TUploaderUnderTest& t) {
                t.peer.addAccount(uploaderTestAccount());
                // The reply comes after 300 ms, well inside the 3000 ms limit, so slowness alone
                // must not become an error.
                t.peer.delayReplies(300);
                t.sender->setTransferTimeout(3000);
            },
            "loginSuccessful:2/0", false },
    };
    for (const auto& testCase : cases) {
        TUploaderUnderTest test;
        testCase.arrange(test);
        loginAndWait(test);
        // Compares with a list of one entry, so a failure that emitted a general signal besides
        // its own would be noticed.
        EXPECT_EQ(test.signalsSeen, QStringList { testCase.signal }) << testCase.name;
        EXPECT_EQ(test.uploader->shouldShowResendButton(), testCase.showResendButton) << testCase.name;
        // The reply time is also set by refusals and by a reply that is not JSON, not only by a
        // success.
        EXPECT_EQ(test.uploader->getLastReplyTime(), loginTestNow) << testCase.name;
    }
}

TEST(TLoginRequestUploader, TransportErrorsAndTimeOutsEndInLoginFailedWithTheTransportText)
{
    {
        TUploaderUnderTest test;
        test.peer.addAccount(uploaderTestAccount());
        // The peer takes the request but stays silent, so only the sender's limit of 250 ms ends
        // the login.
        test.peer.neverAnswer();
        test.sender->setTransferTimeout(250);
        loginAndWait(test);
        ASSERT_EQ(test.signalsSeen.size(), 1);
        // Checks the beginning only, which names the service's address. The rest of the text is
        // left open.
        EXPECT_TRUE(test.signalsSeen[0].startsWith("loginFailed:No reply from " + test.peer.url().toString()))
            << test.signalsSeen[0].toStdString();
    }
    {
        TUploaderUnderTest test;
        test.peer.addAccount(uploaderTestAccount());
        // Unlike the silent peer, this one would answer, but only after 2000 ms, long past the
        // limit of 250 ms.
        test.peer.delayReplies(2000);
        test.sender->setTransferTimeout(250);
        loginAndWait(test);
        ASSERT_EQ(test.signalsSeen.size(), 1);
        EXPECT_TRUE(test.signalsSeen[0].startsWith("loginFailed:No reply from")) << test.signalsSeen[0].toStdString();
    }
    {
        TUploaderUnderTest test;
        // A second uploader that shares the test's sender, clock and options but has an address
        // where nothing listens. The test's signal list belongs to the other uploader, so failures
        // are collected separately.
        TLoginRequestUploader refused(nullptr, test.sender, refusingLocalUrl(),
            std::make_shared<TAuthenticationJsonDocumentHelper>(), test.clock, test.options);
        QStringList failures;
        QObject::connect(&refused, &TLoginRequestUploader::loginFailed, [&](const QString& text) { failures << text; });
        refused.requestLogin(uploaderTestCredentials);
        ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
        EXPECT_EQ(failures, QStringList { "Connection refused" });
    }
}

TEST(TLoginRequestUploader, EMailCodeRequestRepliesClearTheListsAndReportTheirOutcome)
{
    const struct {
        TLoginWebServicePeer::EEMailCodeAnswer answer;
        QString signal;
    } cases[] = {
        { TLoginWebServicePeer::EEMailCodeAnswer::Sent, "emailCodeRequestSuccessful:1" },
        { TLoginWebServicePeer::EEMailCodeAnswer::NotSent, "emailCodeRequestSuccessful:0" },
        { TLoginWebServicePeer::EEMailCodeAnswer::TooManyRequests, "tooManyEmailCodeRequests" },
        { TLoginWebServicePeer::EEMailCodeAnswer::RequestedRecently, "alreadyRequestedEMailCodeRecently" },
    };
    for (const auto& testCase : cases) {
        TUploaderUnderTest test;
        test.peer.addAccount(uploaderTestAccount());
        // A login first, so that there is a list and a session for the code request's reply to
        // clear.
        loginAndWait(test);
        ASSERT_EQ(test.uploader->getCharacterList().size(), 2u);
        test.peer.setEMailCodeAnswer(testCase.answer);
        // Posts the document directly to the service address, so the reply takes the same way back
        // as a login's.
        test.uploader->post(test.uploader->getServiceUrl(),
            test.uploader->getJsonDocumentHelper()->makeEMailCodeRequest(
                uploaderTestCredentials.email, uploaderTestCredentials.password));
        // The first signal is the login's, the second is that of the code request.
        ASSERT_TRUE(waitUntil([&] { return test.signalsSeen.size() == 2; }));
        EXPECT_EQ(test.signalsSeen[1], testCase.signal);
        // The list is cleared whatever the outcome, even when the service refuses to send another
        // code.
        EXPECT_TRUE(test.uploader->getCharacterList().empty()) << testCase.signal.toStdString();
        // The cleared session is recognised by -1, since the login before it had set the phase to
        // 0.
        EXPECT_EQ(test.uploader->getPlaySessionData().tournamentCyclePhase, -1) << testCase.signal.toStdString();
        EXPECT_EQ(test.peer.requestDocument(1).value("type").toString(), QString("emailcoderequest"));
    }
}

TEST(TLoginRequestUploader, BalancingMessageIsDueForTwentyEightDaysUntilAcknowledged)
{
    // The test resource holds id 7, changed at 1750000000.
    const int64_t changedAt = 1750000000;
    const struct {
        const char* name;
        // Seconds, like the resource's change time. The 28 days are 28 * 86400 = 2419200 seconds,
        // and the last of them still counts: changedAt + 2419200 is due, one second more is not.
        int64_t now;
        // The message is due only while its id 7 is above this number, so 0 and 6 show it while 7
        // and 9 do not. Compared as unsigned, -1 becomes the largest value and hides it too.
        int acknowledgedVersion;
        bool due;
    } cases[] = {
        { "at the change", changedAt, 0, true },
        { "last second of the 28 days", changedAt + 2419200, 6, true },
        { "one second later", changedAt + 2419201, 0, false },
        { "before the change", changedAt - 1, 0, false },
        { "already acknowledged", changedAt + 10, 7, false },
        { "a later version acknowledged", changedAt + 10, 9, false },
        { "negative version compares unsigned", changedAt + 10, -1, false },
    };
    for (const auto& testCase : cases) {
        TUploaderUnderTest test;
        test.peer.addAccount(uploaderTestAccount());
        // The clock takes nanoseconds. The product is calculated in 64 bits, where 1750000000 *
        // 1000000000 = 1.75e18 still fits.
        test.clock->setNanoseconds(testCase.now * 1000000000);
        test.options->setIntOption(quarn::config::EClientOption::EmergencyDialogVersion, testCase.acknowledgedVersion);
        loginAndWait(test);
        EXPECT_EQ(test.uploader->shouldShowImportantBalancingMessage(), testCase.due) << testCase.name;
    }

    // Without client options the message is never due.
    TUploaderUnderTest test;
    // The test's own uploader has options, so a second one is built with null in their place. At
    // this moment an uploader with version 0 would have the message due, as in the first case
    // above.
    TLoginRequestUploader withoutOptions(nullptr, test.sender, test.peer.url(),
        std::make_shared<TAuthenticationJsonDocumentHelper>(), test.clock, nullptr);
    test.peer.addAccount(uploaderTestAccount());
    test.clock->setNanoseconds(changedAt * 1000000000);
    // The test's signal list follows the other uploader, so this one's success is noted in a flag.
    bool succeeded = false;
    QObject::connect(&withoutOptions, &TLoginRequestUploader::loginSuccessful, [&] { succeeded = true; });
    withoutOptions.requestLogin(uploaderTestCredentials);
    ASSERT_TRUE(waitUntil([&] { return succeeded; }));
    EXPECT_FALSE(withoutOptions.shouldShowImportantBalancingMessage());
}

TEST(TLoginRequestUploader, WithoutTheBalancingResourceNoMessageIsDue)
{
    // Unregisters the compiled-in resource before the uploader is built. Qt's resource macros
    // declare a function at the place of use and do not work inside a namespace, so this test has
    // to stay outside the anonymous ones.
    Q_CLEANUP_RESOURCE(balancing);
    TUploaderUnderTest test;
    test.peer.addAccount(uploaderTestAccount());
    // With the resource this moment and version would show the message (id 7, changed at 1750000000);
    // a missing resource reads as id 0, which no acknowledged version is below.
    test.clock->setNanoseconds(int64_t(1750000000) * 1000000000);
    test.options->setIntOption(quarn::config::EClientOption::EmergencyDialogVersion, 0);
    loginAndWait(test);
    // Registers the resource again for the tests that run later in the same process. It is reached
    // even if the login times out, because a failed ASSERT in the helper does not leave this test.
    Q_INIT_RESOURCE(balancing);
    // By now the resource is back, so the check relies on the uploader having read it earlier.
    EXPECT_FALSE(test.uploader->shouldShowImportantBalancingMessage());
}

TEST(TLoginRequestUploader, KeptCharactersAndSessionFollowTheGame)
{
    TUploaderUnderTest test;
    TLoginPeerAccount account = uploaderTestAccount();
    // A second character with the same name on another world, so that the list holds the name at
    // positions 1 and 2.
    account.characters.append({ "Tobin Marsh", 11, 3, "Seer", true, true, 1, 128 });
    test.peer.addAccount(account);
    loginAndWait(test);
    // The name has to match exactly: the lower-case spelling leaves the flag as it is.
    test.uploader->clearTutorialFlag("tobin marsh");
    EXPECT_TRUE(test.uploader->getCharacterList()[1].tutorial);
    test.uploader->clearTutorialFlag("Tobin Marsh");
    EXPECT_FALSE(test.uploader->getCharacterList()[1].tutorial);
    // The flag is cleared by name alone, so both entries lose it, whatever their world.
    EXPECT_FALSE(test.uploader->getCharacterList()[2].tutorial);
    test.uploader->setTournamentTicketPurchaseState(3);
    EXPECT_EQ(test.uploader->getPlaySessionData().tournamentTicketPurchaseState, 3);
}

TEST(TLoginRequestUploader, CredentialsNeverReachTheLog)
{
    // Created before the uploader, so that messages from its construction are collected too.
    const TLogMessageCollector log({ QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg });
    TUploaderUnderTest test;
    TLoginPeerAccount account = uploaderTestAccount();
    // With both a token and a code required, the login takes three steps: refused without a token,
    // refused without a code, then accepted. Each secret is thus posted at least once.
    account.token = "TOKEN-31337";
    account.emailCode = "CODE-8086";
    test.peer.addAccount(account);
    TLoginCredentials credentials = uploaderTestCredentials;
    loginAndWait(test, credentials);
    credentials.token = account.token;
    loginAndWait(test, credentials);
    credentials.emailCode = account.emailCode;
    loginAndWait(test, credentials);
    // The success matters for the check below: only an accepted login brings the session key to
    // the client.
    ASSERT_EQ(test.signalsSeen.last(), QString("loginSuccessful:2/0"));

    const QString text = log.text();
    // The login did write to the log, so the checks below look at real lines.
    EXPECT_TRUE(text.contains("Login web service")) << text.toStdString();
    // The session key comes from the service and the other three from the player. None may appear
    // in any collected line.
    for (const QString& secret : { account.password, account.token, account.emailCode, account.sessionKey })
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString() << " in\n" << text.toStdString();
}

namespace {

TEST(TLoginRequestUploader, EndingASessionUpdatesOnlyItsCharacter)
{
    struct TSessionCase {
        const char* what;
        QString playerName;
        // Decides which listed character the session belongs to; an empty name gives a session
        // without a creature.
        bool updatesTobin;
    };
    const std::vector<TSessionCase> cases {
        { "the session's character", "Tobin Marsh", true },
        { "a name that differs in case", "tobin marsh", false },
        { "a session before the world was entered", "", false },
    };
    for (const TSessionCase& row : cases) {
        TUploaderUnderTest test;
        test.peer.addAccount(uploaderTestAccount());
        loginAndWait(test);
        // A copy and not a reference, because the uploader's own list changes when the session
        // ends.
        const TCharacterList listed = test.uploader->getCharacterList();
        ASSERT_EQ(listed.size(), 2u);

        auto session = std::make_shared<TUploaderTestSession>(row.playerName);
        // These values differ from the listed ones (level 8, for example), so a change in the list
        // can only come from the session.
        session->playerData->setLevel(412);
        session->playerData->setVocation(2);
        session->playerData->setBasicDataFlag6(true);
        session->playerData->setRemainingTournamentPlaytime(
            2, quarn::game::TPlayerSeconds(5400), quarn::game::TPlayerSeconds(86400));
        test.uploader->setGameSession(session);
        EXPECT_EQ(test.uploader->getCharacterList(), listed) << row.what << ": a session starting changes nothing";

        // Replacing the session with null is what counts as its end. Only then are the player's
        // data taken over into the list.
        test.uploader->setGameSession(nullptr);
        const TPlayDataCharacter& tobin = test.uploader->getCharacterList()[1];
        EXPECT_EQ(test.uploader->getCharacterList()[0], listed[0]) << row.what;
        // Without an exact match the entry has to stay equal in every compared field, so there is
        // nothing further to check in this row.
        if (!row.updatesTobin) {
            EXPECT_EQ(tobin, listed[1]) << row.what;
            continue;
        }
        EXPECT_EQ(tobin.level, 412);
        // The list holds the vocation as text, so number 2 is expected in its display form. The
        // check that follows makes sure that this text is not the one listed before.
        EXPECT_EQ(tobin.vocation, ::shared::getVocationDisplayName(true, 2));
        EXPECT_NE(tobin.vocation, listed[1].vocation);
        // The remaining times arrive as durations and are kept as plain seconds: 5400 for the day
        // and 86400 for the whole tournament.
        EXPECT_EQ(tobin.remainingDailyTournamentPlaytime, 5400);
        EXPECT_EQ(tobin.remainingEntireTournamentPlaytime, 86400);
        // Without a customizable outfit the listed look stays; without a reward wall so does the daily reward state.
        EXPECT_EQ(tobin.outfitId, listed[1].outfitId);
        EXPECT_EQ(tobin.dailyRewardState, listed[1].dailyRewardState);
        EXPECT_EQ(tobin.name, listed[1].name);

        // The session is gone: the next end of a session finds nothing to take.
        session->playerData->setLevel(413);
        // The test still holds the old session, so its new level 413 could be read. The list
        // staying at 412 shows that the uploader had let go of it.
        test.uploader->setGameSession(nullptr);
        EXPECT_EQ(test.uploader->getCharacterList()[1].level, 412);
    }
}

TEST(TLoginRequestUploader, EndingASessionTakesTheDailyRewardStateFromItsWall)
{
    struct TRewardCase {
        const char* what;
        // The state that the login reply gives for Tobin: 1 for a waiting reward, 0 for none and 2
        // for a character without daily rewards.
        int listedState;
        // Without a wall, readyToPickUp has no effect and the listed state is kept.
        bool hasWall;
        bool readyToPickUp;
        int expectedState;
    };
    const std::vector<TRewardCase> cases {
        { "a session without a reward wall keeps the listed state", 1, false, false, 1 },
        { "a wall with nothing to pick up", 1, true, false, 0 },
        { "a wall with a reward waiting", 0, true, true, 1 },
        { "a character without daily rewards stays so", 2, true, true, 2 },
    };
    for (const TRewardCase& row : cases) {
        TUploaderUnderTest test;
        TLoginPeerAccount account = uploaderTestAccount();
        // Changed before addAccount, so that the state arrives through a real login reply.
        account.characters[1].dailyRewardState = row.listedState;
        test.peer.addAccount(account);
        loginAndWait(test);
        ASSERT_EQ(test.uploader->getCharacterList().size(), 2u);
        // Makes sure that the listed state got through the login. Otherwise a row whose state
        // stays the same could pass for the wrong reason.
        ASSERT_EQ(test.uploader->getCharacterList()[1].dailyRewardState, row.listedState) << row.what;

        auto session = std::make_shared<TUploaderTestSession>("Tobin Marsh");
        if (row.hasWall) {
            session->dailyReward = std::make_shared<quarn::dailyreward::TDailyRewardStorage>();
            // The wall overrides the listed state in both directions: from 1 to 0 when nothing
            // waits, and from 0 to 1 when a reward does. A listed 2 stays 2 even with a reward
            // waiting.
            session->dailyReward->setDailyRewardReadyToPickUp(row.readyToPickUp);
        }
        // The session starts and ends at once, since the state is read from the wall when the
        // session ends.
        test.uploader->setGameSession(session);
        test.uploader->setGameSession(nullptr);
        EXPECT_EQ(test.uploader->getCharacterList()[1].dailyRewardState, row.expectedState) << row.what;
    }
}

} // namespace
