#pragma once
// Watches the game-server link once the game login has succeeded: pings a quiet server,
// measures the round-trip time, reports a ping time-out and its end, and answers the
// server's pings and connection pings.

#include "network/NetworkTypes.h"
#include "network/TRoundTripTime.h"
#include "protobuf/ProtocolMetaTypes.h"

#include <QObject>
#include <deque>
#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::network {

class TNetworkQualityProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr int64_t PingTimeoutMilliseconds = 15000;
    static constexpr int64_t PauseAfterAnsweredPingMilliseconds = 15000;
    static constexpr int64_t UnansweredPingSpacingMilliseconds = 5000;
    static constexpr uint32_t MaximumCountedPings = 3;
    static constexpr int64_t EstimateAfterMilliseconds = 1000;
    static constexpr int64_t EstimateStepMilliseconds = 500;

    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<::shared::IClockService> clockService);
    ~TNetworkQualityProtocolMessageHandler() override;

    TRoundTripTime roundTripTime() const { return m_RoundTripTime; }
    // The session's network tick, only after a successful game login: sends a ping when one
    // is due, updates the estimate and signals a time-out.
    void checkPingTimeout();

public slots:
    virtual void handleAnyMessage(const std::shared_ptr<quarn::protobuf::protocol::GameserverMessage>& message);
    // On the server's LoginSuccess: the watch starts over, the next tick sends a ping.
    virtual void resetPingState(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void handlePingMessage(const quarn::protobuf::protocol::GameserverMessagePing& message);
    virtual void handlePingBackMessage(const quarn::protobuf::protocol::GameserverMessagePingBack& message);
    virtual void sendPing();
    virtual void sendPingBack();
    // Throws std::runtime_error "unhandled enum value" for a type outside the two connections.
    virtual void sendConnectionPingBack(quarn::network::EConnectionType ConnectionType);

signals:
    void sendPingBackMessage(const quarn::protobuf::protocol::GameclientMessagePingBack& message);
    void sendPingMessage(const quarn::protobuf::protocol::GameclientMessagePing& message);
    void sendConnectionPingBackMessage(const quarn::protobuf::protocol::GameclientMessageConnectionPingBack& message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(quarn::network::TPacketSequenceNumber SequenceNumber,
        quarn::network::EConnectionType ConnectionType);

private:
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    TRoundTripTime m_RoundTripTime;
    uint32_t m_PingsSent = 0;
    // Dormant until the login succeeded: no ping is due and no time-out can fire.
    int64_t m_NextPingTime = std::numeric_limits<int64_t>::max();
    int64_t m_PingTimeoutDeadline = std::numeric_limits<int64_t>::max();
    bool m_PingTimeoutOccurred = false;
    // Send times of the pings not answered yet, oldest first.
    std::deque<int64_t> m_PingSendTimes;
};

} // namespace quarn::network
