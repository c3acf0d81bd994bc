/*
 * Answers the game server's login challenges and passes its other login messages on as Qt signals.
 * handleGameserverMessage picks the challenge out of the generic message, and answerLoginChallenge
 * replies with either the full primary login or the short secondary one. The choice rests on the
 * ready flag in the shared TAuthenticationAndEncryptionInfo, which
 * handleReadyForSecondaryConnectionMessage sets. Character name, session key and content version
 * are read from that object when the challenge arrives, so they must be in place by then.
 */
#include "authentication/TLoginProtocolMessageHandler.h"

#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TCrashHandler.h"

namespace quarn::authentication {

using namespace quarn::protobuf::protocol;

namespace {
uint8_t clientTypeOfThisSystem()
{
    switch (::shared::getOperatingSystemType()) {
    case 2:
        return CLIENT_TYPE_QT_CLIENT_MACOSX;
    case 3:
        return CLIENT_TYPE_QT_CLIENT_LINUX;
    // An unknown system counts as Windows, so there is a client type to send in every case.
    default:
        return CLIENT_TYPE_QT_CLIENT_WINDOWS;
    }
}
} // namespace

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo)
    : m_pAuthenticationInfo(std::move(authenticationInfo))
    , m_ClientType(clientTypeOfThisSystem())
{
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

void TLoginProtocolMessageHandler::answerLoginChallenge(
    const GameserverMessageLoginChallenge& challenge, EProtocolConnectionType connection)
{
    // The flag decides, not the connection argument, which is merely copied into the reply.
    if (m_pAuthenticationInfo->isSecondaryConnectionReady()) {
        GameclientMessageSecondaryLogin login;
        login.set_connection_type(connection);
        auto* block = login.mutable_encrypted_block();
        // The digest stands in for the session key, which is not sent again. No XTEA key is drawn
        // on this path either, so the one from the primary login stays in use for the session.
        block->set_session_key_digest(m_pAuthenticationInfo->getSessionKeyHash().toStdString());
        block->set_server_text(m_pAuthenticationInfo->getSecondaryConnectionText().toStdString());
        emit sendSecondaryLoginMessage(login);
        return;
    }
    // Reset only after the secondary case has returned, so a challenge on the second connection
    // doesn't undo a login that already succeeded.
    m_GameLoginSuccessful = false;
    GameclientMessageLogin login;
    login.set_client_type(static_cast<EClientType>(
        quarn::protocol::convertClientValue(quarn::protocol::EProtocolEnumMap::ClientType, m_ClientType)));
    login.set_protocol_version(1311);
    login.set_client_version(static_cast<uint32_t>(quarn::shared::numericLoginVersion()));
    login.set_client_version_text(quarn::shared::fullVersionText().toStdString());
    login.set_content_version(m_pAuthenticationInfo->getContentVersion());
    login.set_connection_type(connection);
    auto* block = login.mutable_encrypted_block();
    block->set_character_name(m_pAuthenticationInfo->getCharacterName().toStdString());
    block->set_session_key(m_pAuthenticationInfo->getSessionKey().toStdString());
    // Both values go back unchanged from the challenge, which ties this login to it.
    block->set_challenge_timestamp(challenge.challenge_value());
    block->set_challenge_random(challenge.challenge_number());
    // The helper holds the new key before the login leaves: the server's answer is the first encrypted packet.
    m_pAuthenticationInfo->generateNewXteaKey();
    const QByteArray key = m_pAuthenticationInfo->getXteaKey();
    // The key is raw bytes and may contain a zero, so its length is passed along; as a plain C
    // string it would end at the first zero.
    block->set_xtea_key(key.constData(), static_cast<size_t>(key.size()));
    // Emitted before the login itself, so directly connected receivers learn of the challenge
    // before the reply goes out.
    emit gameLoginChallengeMessage();
    emit sendLoginMessage(login);
}

bool TLoginProtocolMessageHandler::isGameLoginSuccessful() const
{
    return m_GameLoginSuccessful;
}

void TLoginProtocolMessageHandler::handleGameserverMessage(const std::shared_ptr<GameserverMessage>& message)
{
    // This slot gets messages of every kind; a null one or one without the challenge extension is
    // left alone.
    if (!message || !message->HasExtension(GameserverMessageLoginChallenge::payload))
        return;
    const GameserverMessageLoginChallenge challenge = message->GetExtension(GameserverMessageLoginChallenge::payload);
    answerLoginChallenge(challenge, message->metadata().connection_type());
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const GameserverMessageLoginError& message)
{
    emit gameLoginErrorMessage(QString::fromStdString(message.text()));
}

// The number becomes a chrono duration here, so receivers can't mistake its unit.
void TLoginProtocolMessageHandler::handleLoginWaitMessage(const GameserverMessageLoginWait& message)
{
    emit gameLoginWaitMessage(QString::fromStdString(message.text()), std::chrono::seconds(message.wait_seconds()));
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const GameserverMessageLoginAdvice& message)
{
    emit gameLoginAdviceMessage(QString::fromStdString(message.text()));
}

// Sends no signal: the result is kept for callers of isGameLoginSuccessful.
void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess&)
{
    m_GameLoginSuccessful = true;
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    const GameserverMessageReadyForSecondaryConnection& message)
{
    // Flag and text are stored before the signal, because a receiver may open the secondary
    // connection at once, and its challenge is answered from both.
    m_pAuthenticationInfo->setSecondaryConnectionReady();
    m_pAuthenticationInfo->setSecondaryConnectionText(QString::fromStdString(message.secondary_login_token()));
    emit gameReadyForSecondaryConnection();
}

} // namespace quarn::authentication
