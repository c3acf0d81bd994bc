/*
 * Feeds hand-built game-server messages to a login protocol handler and checks what it emits in
 * answer. The fixture fills the authentication info with known values, collects the handler's
 * login signals in two vectors and a counter, and builds challenges; the tests call the handler
 * directly and read the results as soon as the call returns. Handler and tests share one info
 * object, so the key inside an emitted login can be compared with the key the handler left there.
 */
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "shared/TXteaHelper.h"
#include "support/peers/TPeerXtea.h"

#include <gtest/gtest.h>

using namespace quarn::authentication;
using namespace quarn::protobuf::protocol;

namespace {

class LoginHandlerFixture : public ::testing::Test {
protected:
    // The tests look for these values again in the emitted messages, so a change here has to be
    // made there too.
    LoginHandlerFixture()
    {
        info->setCharacterName("Odrin Saltmarsh");
        info->setSessionKey("kestrel-session-0042");
        info->setSessionKeyHash("0123456789ABCDEF0123456789ABCDEF01234567");
        info->setContentVersion(2024);
        // Connected without a receiver object, the lambda runs inside the emit itself. The vectors
        // are therefore filled when the handler call returns, and no event loop is needed.
        QObject::connect(&handler, &TLoginProtocolMessageHandler::sendLoginMessage,
            [this](const GameclientMessageLogin& message) { logins.push_back(message); });
        QObject::connect(&handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
            [this](const GameclientMessageSecondaryLogin& message) { secondaryLogins.push_back(message); });
        QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, [this] { ++challenges; });
    }

    // Builds a login challenge as the handler receives it. With withMetadata false the connection
    // type is absent, which is not the same as being set to some default.
    static std::shared_ptr<GameserverMessage> challenge(uint32_t value, uint32_t number, bool withMetadata = true)
    {
        auto message = std::make_shared<GameserverMessage>();
        message->set_message_type(GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
        auto* payload = message->MutableExtension(GameserverMessageLoginChallenge::payload);
        payload->set_challenge_value(value);
        payload->set_challenge_number(number);
        if (withMetadata)
            message->mutable_metadata()->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
        return message;
    }

    // Has to stay above the handler, whose initializer takes it: members are built in the order of
    // their declaration.
    std::shared_ptr<TAuthenticationAndEncryptionInfo> info = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TLoginProtocolMessageHandler handler { info };
    std::vector<GameclientMessageLogin> logins;
    std::vector<GameclientMessageSecondaryLogin> secondaryLogins;
    int challenges = 0;
};

TEST_F(LoginHandlerFixture, AnswersAChallengeWithTheLoginAndAFreshKey)
{
    handler.handleGameserverMessage(challenge(0xCAFE0101, 300));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(challenges, 1);
    const GameclientMessageLogin& login = logins.front();
    EXPECT_EQ(login.client_type(), CLIENT_TYPE_QT_CLIENT_LINUX);
    EXPECT_EQ(login.protocol_version(), 1311u);
    EXPECT_EQ(login.client_version(), 1311u);
    EXPECT_EQ(login.client_version_text(), "13.11.12985");
    EXPECT_EQ(login.content_version(), 2024u);
    EXPECT_EQ(login.connection_type(), CONNECTION_TYPE_UNPROTECTED);
    const LoginRSAEncryptedBlock& block = login.encrypted_block();
    EXPECT_EQ(block.character_name(), "Odrin Saltmarsh");
    EXPECT_EQ(block.session_key(), "kestrel-session-0042");
    EXPECT_EQ(block.challenge_timestamp(), 0xCAFE0101u);
    // 300 does not fit into a byte (300 = 256 + 44), so a handler that shortened the number itself
    // would give 44 and fail here.
    EXPECT_EQ(block.challenge_random(), 300u) << "the translator cuts it to its low byte on the wire";
    EXPECT_EQ(QByteArray::fromStdString(block.xtea_key()), info->getXteaKey());
    EXPECT_EQ(block.xtea_key().size(), 16u);
    EXPECT_FALSE(block.has_email());
    EXPECT_FALSE(block.has_password());
    EXPECT_TRUE(secondaryLogins.empty());
}

TEST_F(LoginHandlerFixture, TwoChallengesGiveTwoKeysAndTheCipherUsesTheSecond)
{
    handler.handleGameserverMessage(challenge(1, 2));
    handler.handleGameserverMessage(challenge(3, 4));
    ASSERT_EQ(logins.size(), 2u);
    const QByteArray first = QByteArray::fromStdString(logins[0].encrypted_block().xtea_key());
    const QByteArray second = QByteArray::fromStdString(logins[1].encrypted_block().xtea_key());
    // The login carries the key that the info holds, so after the second challenge both the info
    // and its cipher helper must have moved on to the second key.
    EXPECT_NE(first, second);
    // The server's own cipher under the second key reads what the session's helper encrypts.
    const QByteArray plain("Gullwing", 8);
    // The plain text is eight bytes, exactly one XTEA block, so the comparison does not depend on
    // any padding.
    EXPECT_EQ(quarn::testsupport::peers::TPeerXtea(second).decrypt(info->getXteaHelper()->encrypt(plain)), plain);
    EXPECT_NE(quarn::testsupport::peers::TPeerXtea(first).decrypt(info->getXteaHelper()->encrypt(plain)), plain);
}

TEST_F(LoginHandlerFixture, AChallengeWithoutMetadataCountsAsTheProtectedConnection)
{
    handler.handleGameserverMessage(challenge(5, 6, false));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins.front().has_connection_type());
    EXPECT_EQ(logins.front().connection_type(), CONNECTION_TYPE_PROTECTED);
}

TEST_F(LoginHandlerFixture, OtherMessagesChangeNothing)
{
    auto message = std::make_shared<GameserverMessage>();
    message->set_message_type(GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
    // The type announces a login challenge, but the payload present is a ping. The handler has to
    // look for the challenge payload itself and must also put up with a null message.
    message->MutableExtension(GameserverMessagePing::payload);
    handler.handleGameserverMessage(message);
    handler.handleGameserverMessage(nullptr);
    EXPECT_TRUE(logins.empty());
    EXPECT_EQ(challenges, 0);
}

TEST_F(LoginHandlerFixture, AfterTheServerAllowsItAChallengeGetsTheSecondaryLoginOnly)
{
    handler.handleGameserverMessage(challenge(7, 8));
    // Kept for the comparison after the second challenge: a secondary login must not replace the
    // key that the primary connection is using.
    const QByteArray key = info->getXteaKey();
    GameserverMessageReadyForSecondaryConnection ready;
    ready.set_secondary_login_token("lighthouse-9");
    int readySignals = 0;
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, [&] { ++readySignals; });
    handler.handleReadyForSecondaryConnectionMessage(ready);
    EXPECT_EQ(readySignals, 1);

    handler.handleGameserverMessage(challenge(9, 10));
    // Both counts still stem from the first challenge; the second one may raise only the count of
    // secondary logins.
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_EQ(challenges, 1);
    EXPECT_EQ(info->getXteaKey(), key);
    ASSERT_EQ(secondaryLogins.size(), 1u);
    EXPECT_EQ(secondaryLogins.front().connection_type(), CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(secondaryLogins.front().encrypted_block().session_key_digest(), "0123456789ABCDEF0123456789ABCDEF01234567");
    EXPECT_EQ(secondaryLogins.front().encrypted_block().server_text(), "lighthouse-9");
}

TEST_F(LoginHandlerFixture, LoginSuccessHoldsUntilTheNextPrimaryChallenge)
{
    EXPECT_FALSE(handler.isGameLoginSuccessful());
    handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    EXPECT_TRUE(handler.isGameLoginSuccessful());
    // A new primary challenge begins a new login, so the success of the earlier one no longer
    // holds.
    handler.handleGameserverMessage(challenge(1, 1));
    EXPECT_FALSE(handler.isGameLoginSuccessful());
}

TEST_F(LoginHandlerFixture, PassesTheServersLoginTextsOn)
{
    QStringList seen;
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage,
        [&](const QString& text) { seen.append("error " + text); });
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage,
        [&](const QString& text) { seen.append("advice " + text); });
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage,
        [&](const QString& text, std::chrono::seconds wait) { seen.append(QString("wait %1 %2").arg(text).arg(wait.count())); });
    GameserverMessageLoginError error;
    // The two bytes at the end are one character in UTF-8. Decoding them as Latin-1 would give two
    // characters and break the comparison below.
    error.set_text("Sperrung bis Mittwoch \xc3\xa4");
    GameserverMessageLoginAdvice advice;
    advice.set_text("Read the harbour rules.");
    GameserverMessageLoginWait wait;
    wait.set_text("Queue position 12.");
    wait.set_wait_seconds(5);
    handler.handleLoginErrorMessage(error);
    handler.handleLoginAdviceMessage(advice);
    handler.handleLoginWaitMessage(wait);
    EXPECT_EQ(seen, QStringList({ QString::fromUtf8("error Sperrung bis Mittwoch \xc3\xa4"), "advice Read the harbour rules.",
                        "wait Queue position 12. 5" }));
}

} // namespace
