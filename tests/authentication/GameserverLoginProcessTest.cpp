/*
 * Starts logins through a full live stack and checks what a start leaves behind: the connection it
 * opens, the crash report metadata, the log lines and the credentials in the authentication info.
 * The first test needs the network and ticks until the server has read a login. The others look at
 * the stored state straight after startGameserverLogin with no tick in between, so they rely on
 * that call filling the info before it returns.
 */
#include "LiveStackFixture.h"

#include "shared/TCrashHandler.h"
#include "shared/TCrashReportData.h"
#include "support/TLogMessageCollector.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace quarn::authentication;
using namespace quarn::authentication::test;

namespace {

TEST(GameserverLoginProcess, ConnectsTheProtectedAddressFirstAndNamesBothInCrashReports)
{
    LiveLoginFixture f(quarn::testsupport::peers::EPeerCompression::None);
    int connectedSignals = 0;
    QObject::connect(f.stack->loginProcess.get(), &TGameserverLoginProcessController::connected, [&] { ++connectedSignals; });
    // The collector has to exist before the start, since the checks below need the lines logged
    // while connecting.
    quarn::testsupport::TLogMessageCollector info(QtInfoMsg);
    TGameserverLoginRequestData request = f.stack->loginRequest(f.server);
    // With the server's own addresses the two URLs would differ by port alone; a second loopback
    // address makes a mix-up of the hosts visible too. The login does not depend on it, because
    // the protected address is connected first.
    request.m_CharacterLoginData.m_UnprotectedAddress = "127.0.0.2";
    f.stack->loginProcess->startGameserverLogin(request);
    ASSERT_TRUE(f.tickUntil([&] { return f.world.logins().size() == 1; }));

    const QString protectedUrl = QString("tcp://127.0.0.1:%1").arg(f.server.url(true).port());
    const QString unprotectedUrl = QString("tcp://127.0.0.2:%1").arg(f.server.url(false).port());
    const auto metadata = ::shared::getCrashHandler().getMetadata().entries();
    EXPECT_EQ(metadata.at("ProtectedWorldAddress"), protectedUrl);
    EXPECT_EQ(metadata.at("UnprotectedWorldAddress"), unprotectedUrl);
    // With exactly one connection made, front() below is certain to be the first one.
    ASSERT_EQ(f.server.connections().size(), 1);
    EXPECT_TRUE(f.server.connections().front()->isProtectedPort());
    EXPECT_EQ(f.server.connections().front()->firstLine(), "Ostvarra") << "the world's name, not the character's";
    EXPECT_EQ(connectedSignals, 1);
    // The log names where and who, never the credentials.
    EXPECT_TRUE(info.text().contains(protectedUrl)) << info.text().toStdString();
    EXPECT_TRUE(info.text().contains(unprotectedUrl));
    EXPECT_FALSE(info.text().contains(request.m_AccountPassword));
    EXPECT_FALSE(info.text().contains(request.m_SessionKey));
    EXPECT_FALSE(info.text().contains(request.m_AccountEmail));
}

struct TSessionKeyCase {
    const char* name;
    QString sessionKey;
    // The bytes whose digest the secondary login must carry.
    QByteArray hashedBytes;
};

class SessionKeyHash : public ::testing::TestWithParam<TSessionKeyCase> { };

TEST_P(SessionKeyHash, IsTheUpperCaseHexDigestOfTheLatin1Key)
{
    LiveLoginFixture f(quarn::testsupport::peers::EPeerCompression::None);
    TGameserverLoginRequestData request = f.stack->loginRequest(f.server);
    request.m_SessionKey = GetParam().sessionKey;
    f.stack->loginProcess->startGameserverLogin(request);
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(GetParam().hashedBytes, QCryptographicHash::Sha1).toHex().toUpper());
    EXPECT_EQ(f.info->getSessionKeyHash(), expected);
    // A SHA-1 digest has 20 bytes, written as two hex digits each.
    EXPECT_EQ(f.info->getSessionKeyHash().size(), 40);
}

// U+00F8 takes two bytes in UTF-8 but the single byte F8 in Latin-1, so a digest over UTF-8 fails
// the first case. U+0142 has no Latin-1 code and is hashed as a question mark.
INSTANTIATE_TEST_SUITE_P(GameserverLoginProcess, SessionKeyHash,
    ::testing::Values(TSessionKeyCase { "Latin1", QString::fromUtf8("F\xc3\xb8rde-22"), QByteArray("F\xf8rde-22") },
        TSessionKeyCase { "AboveLatin1", QString::fromUtf8("Wy\xc5\x82om"), QByteArray("Wy?om") },
        TSessionKeyCase { "Empty", QString(), QByteArray() }),
    [](const ::testing::TestParamInfo<TSessionKeyCase>& info) { return std::string(info.param.name); });

TEST(GameserverLoginProcess, ASecondStartReplacesTheCredentialsAndTheRequest)
{
    LiveLoginFixture f(quarn::testsupport::peers::EPeerCompression::None);
    TGameserverLoginRequestData first = f.stack->loginRequest(f.server);
    f.stack->loginProcess->startGameserverLogin(first);
    // The copy keeps the server's addresses, so only the fields changed below tell the second
    // request from the first.
    TGameserverLoginRequestData second = first;
    second.m_CharacterLoginData.m_CharacterName = "Tolvey Brackwater";
    second.m_SessionKey = "second-session";
    second.m_AccountEmail = "tolvey@example.invalid";
    second.m_AccountPassword = "reed-and-rope";
    second.m_ContentVersion = 4712;
    f.stack->loginProcess->startGameserverLogin(second);

    EXPECT_EQ(f.info->getCharacterName(), "Tolvey Brackwater");
    EXPECT_EQ(f.info->getSessionKey(), "second-session");
    EXPECT_EQ(f.info->getAccountEmail(), "tolvey@example.invalid");
    EXPECT_EQ(f.info->getAccountPassword(), "reed-and-rope");
    EXPECT_EQ(f.info->getContentVersion(), 4712u);
    // Stops the test when no request is held, since the next line dereferences it.
    ASSERT_TRUE(f.stack->loginProcess->requestData());
    EXPECT_EQ(f.stack->loginProcess->requestData()->m_CharacterLoginData.m_CharacterName, "Tolvey Brackwater");
}

} // namespace
