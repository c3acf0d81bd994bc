#pragma once
// Carries one live session's game login: answers the server's login challenge with the
// login message (credentials, the challenge's values and a fresh XTEA key), answers a
// challenge on the secondary connection with the secondary login once the server allowed
// it, and passes the server's login error, wait and advice on to the session.

#include "protobuf/ProtocolMetaTypes.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

namespace quarn::authentication {

class TAuthenticationAndEncryptionInfo;

class TLoginProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The client type follows the operating system: macOS 6, Linux 7, anything else 5.
    explicit TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo);
    ~TLoginProtocolMessageHandler() override;

    virtual void answerLoginChallenge(const quarn::protobuf::protocol::GameserverMessageLoginChallenge& challenge,
        quarn::protobuf::protocol::EProtocolConnectionType connection);
    // True from the server's LoginSuccess until the next primary login challenge.
    virtual bool isGameLoginSuccessful() const;
    uint8_t clientType() const { return m_ClientType; }

public slots:
    // Takes the login challenge from the generic signal: its answer needs the connection it came over.
    virtual void handleGameserverMessage(const std::shared_ptr<quarn::protobuf::protocol::GameserverMessage>& message);
    virtual void handleLoginErrorMessage(const quarn::protobuf::protocol::GameserverMessageLoginError& message);
    virtual void handleLoginWaitMessage(const quarn::protobuf::protocol::GameserverMessageLoginWait& message);
    virtual void handleLoginAdviceMessage(const quarn::protobuf::protocol::GameserverMessageLoginAdvice& message);
    virtual void handleLoginSuccessMessage(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void handleReadyForSecondaryConnectionMessage(
        const quarn::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& message);

signals:
    void sendLoginMessage(quarn::protobuf::protocol::GameclientMessageLogin LoginMessage);
    void sendSecondaryLoginMessage(quarn::protobuf::protocol::GameclientMessageSecondaryLogin SecondaryLoginMessage);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, std::chrono::seconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

private:
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    uint8_t m_ClientType;
    bool m_GameLoginSuccessful = false;
};

} // namespace quarn::authentication
