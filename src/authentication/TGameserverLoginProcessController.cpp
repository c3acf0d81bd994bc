/*
 * Starts the game login for a chosen character and reports how its connections fare. A start keeps
 * a copy of the request, fills the session's shared TAuthenticationAndEncryptionInfo and then has
 * the dual connection connect to the world's two addresses. That shared object is the hand-over
 * point, because the login message is built from it once the server sends its challenge. After
 * that the controller reacts to the dual connection's signals, logging them or passing them on.
 */
#include "authentication/TGameserverLoginProcessController.h"

#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverDualConnection.h"
#include "shared/TCrashHandler.h"
#include "shared/THashHelper.h"

#include <QDebug>

namespace quarn::authentication {

namespace {
// One text form serves the crash metadata, the log and the QUrl given to the connection, so all
// three name the same endpoint.
QString worldAddress(const QString& host, int32_t port)
{
    return QString("tcp://%1:%2").arg(host).arg(port);
}
} // namespace

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<network::TGameserverDualConnection> dualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo,
    std::shared_ptr<::shared::THashHelper> hashHelper)
    : m_pDualConnection(std::move(dualConnection))
    , m_pAuthenticationInfo(std::move(authenticationInfo))
    , m_pHashHelper(std::move(hashHelper))
{
    // Taken from the member, since the parameter of that name has been moved from and is empty by
    // now.
    auto* dual = m_pDualConnection.get();
    QObject::connect(dual, &network::TGameserverDualConnection::connected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    QObject::connect(dual, &network::TGameserverDualConnection::secondaryConnected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    // Signal to signal: the error text goes on to listeners without a slot of this class in
    // between.
    QObject::connect(
        dual, &network::TGameserverDualConnection::error, this, &TGameserverLoginProcessController::connectionError);
    QObject::connect(dual, &network::TGameserverDualConnection::disconnected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

void TGameserverLoginProcessController::startGameserverLogin(const TGameserverLoginRequestData& data)
{
    const TCharacterLoginData& character = data.m_CharacterLoginData;
    const QString protectedAddress = worldAddress(character.m_ProtectedAddress, character.m_ProtectedPort);
    const QString unprotectedAddress = worldAddress(character.m_UnprotectedAddress, character.m_UnprotectedPort);
    // A later crash report names the world the session was connected to.
    ::shared::getCrashHandler().setMetadata("ProtectedWorldAddress", protectedAddress);
    ::shared::getCrashHandler().setMetadata("UnprotectedWorldAddress", unprotectedAddress);
    // A copy, so worldName and requestData don't depend on the caller's object. A new start makes
    // a new copy, and whoever still holds the earlier pointer keeps the earlier data.
    m_pRequestData = std::make_shared<TGameserverLoginRequestData>(data);
    qInfo() << "Request connection to gameserver " << protectedAddress << " (unprotected: " << unprotectedAddress
            << ")"
            << " requested (Charakter" << character.m_CharacterName << ")";

    // Everything the login sends must be set before the connect below, as the server's challenge
    // can follow as soon as the connection is up.
    m_pAuthenticationInfo->setCharacterName(character.m_CharacterName);
    m_pAuthenticationInfo->setSessionKey(data.m_SessionKey);
    m_pAuthenticationInfo->setAccountEmail(data.m_AccountEmail);
    m_pAuthenticationInfo->setAccountPassword(data.m_AccountPassword);
    // toHex writes lower-case digits, hence toUpper: the byte 0xAB becomes "ab" and then "AB". The
    // hash is made anew on each start so that it matches the session key just set.
    const QByteArray digest = m_pHashHelper->sha1(m_pAuthenticationInfo->getSessionKey().toLatin1());
    m_pAuthenticationInfo->setSessionKeyHash(QString::fromLatin1(digest.toHex().toUpper()));
    m_pAuthenticationInfo->setContentVersion(static_cast<uint32_t>(data.m_ContentVersion));

    // The protected address goes first and the unprotected one second; swapping them would still
    // compile, as both are plain QUrl values.
    m_pDualConnection->connect(std::make_shared<network::TDualConnectionUrlInfo>(
                                   QUrl(protectedAddress, QUrl::TolerantMode), QUrl(unprotectedAddress, QUrl::TolerantMode)),
        character.m_WorldName);
}

// Lets the slots log a name at any time: before the first start there is no request, and the name
// is empty.
QString TGameserverLoginProcessController::worldName() const
{
    return m_pRequestData ? m_pRequestData->m_CharacterLoginData.m_WorldName : QString();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(QUrl Url)
{
    qInfo() << "Connected to gameserver " << Url << worldName();
    emit connected();
}

// Logged but not emitted, so connected() keeps standing for the primary connection alone.
void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(QUrl Url)
{
    qInfo() << "Backup connection to gameserver " << Url << worldName() << "established";
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qInfo() << "Disconnected from gameserver";
    emit disconnected();
}

} // namespace quarn::authentication
