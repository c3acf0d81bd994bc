#pragma once
// Takes a live session from a chosen character to connected game-server connections: the
// world's two addresses, the credentials the game login will send, and the connect with the
// world's name as first line; reports when the connection comes up or goes down.

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace shared {
class THashHelper;
}

namespace quarn::network {
class TGameserverDualConnection;
}

namespace quarn::authentication {

class TAuthenticationAndEncryptionInfo;
struct TGameserverLoginRequestData;

class TGameserverLoginProcessController : public QObject {
    Q_OBJECT

public:
    TGameserverLoginProcessController(std::shared_ptr<network::TGameserverDualConnection> dualConnection,
        std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo,
        std::shared_ptr<::shared::THashHelper> hashHelper);
    ~TGameserverLoginProcessController() override;

    // Once per login attempt. Neither waits nor retries: reconnecting is the dual connection's.
    void startGameserverLogin(const TGameserverLoginRequestData& data);
    // The data of the running request; empty before the first start.
    std::shared_ptr<const TGameserverLoginRequestData> requestData() const { return m_pRequestData; }

signals:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

public slots:
    void onGameserverTCPConnectionConnected(QUrl Url);
    void onGameserverTCPConnectionSecondaryConnected(QUrl Url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    std::shared_ptr<network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<::shared::THashHelper> m_pHashHelper;
};

} // namespace quarn::authentication
