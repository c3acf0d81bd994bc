/*
 * Two inputs drive one schedule: the periodic checkPingTimeout sends due pings and tests the
 * deadline, while arriving messages move the next ping and the deadline. All times are
 * milliseconds from the same clock service.
 */
#include "network/TNetworkQualityProtocolMessageHandler.h"

#include "network/TGameserverNetworkPacket.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"

#include <algorithm>

namespace quarn::network {

using namespace quarn::protobuf::protocol;

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> clockService)
    : m_pClockService(std::move(clockService))
{
    registerNetworkMetaTypes();
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

int64_t TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClockService->milliseconds();
}

void TNetworkQualityProtocolMessageHandler::checkPingTimeout()
{
    const int64_t currentTime = now();
    // With the next ping due at T, unanswered pings go out at T, T+5000 and T+10000; the cap of
    // three then stops them.
    if (m_PingsSent < MaximumCountedPings
        && currentTime >= m_NextPingTime + static_cast<int64_t>(m_PingsSent) * UnansweredPingSpacingMilliseconds) {
        // A message heard since may have put the deadline further off already.
        m_PingTimeoutDeadline = std::max(m_PingTimeoutDeadline, m_NextPingTime + PingTimeoutMilliseconds);
        // The send time and the count are stored before the signal, so a slot that runs at once
        // sees this ping as counted.
        m_PingSendTimes.push_back(currentTime);
        ++m_PingsSent;
        sendPing();
    }
    // While the oldest ping waits, its age serves as a rough round-trip time, rounded down to a
    // step and marked false as not measured: 1700 ms gives 1500.
    if (!m_PingSendTimes.empty() && currentTime - m_PingSendTimes.front() > EstimateAfterMilliseconds) {
        const int64_t waited = currentTime - m_PingSendTimes.front();
        m_RoundTripTime = { waited / EstimateStepMilliseconds * EstimateStepMilliseconds, false };
    }
    // The flag limits the signal to one per time-out, until a message clears it.
    if (currentTime >= m_PingTimeoutDeadline && !m_PingTimeoutOccurred) {
        m_PingTimeoutOccurred = true;
        emit pingTimeoutOccurred();
    }
}

void TNetworkQualityProtocolMessageHandler::handleAnyMessage(const std::shared_ptr<GameserverMessage>& message)
{
    if (!message)
        return;
    const int64_t currentTime = now();
    const bool ping = message->HasExtension(GameserverMessagePing::payload);
    if (ping) {
        const auto& metadata = message->metadata();
        emit pingMessageReceived(metadata.packet_sequence_number(),
            static_cast<EConnectionType>(quarn::protocol::convertProtocolValue(
                quarn::protocol::EProtocolEnumMap::ConnectionType, metadata.connection_type())));
    }
    const bool pingBack = message->HasExtension(GameserverMessagePingBack::payload);
    // Other traffic brings a distant ping forward to 5000 ms from now. The minimum keeps steady
    // traffic from postponing it: messages at 0 and 1000 both leave it due at 5000. A ping already
    // due keeps its count and schedule.
    if (!ping && !pingBack && m_NextPingTime > currentTime) {
        m_NextPingTime = std::min(currentTime + UnansweredPingSpacingMilliseconds, m_NextPingTime);
        m_PingsSent = 0;
        m_PingTimeoutDeadline = m_NextPingTime + PingTimeoutMilliseconds;
    }
    // The server is heard: the time-out's clock starts over, also while a ping waits for its answer, so that a
    // server that talks but never answers a ping is not taken for a silent one. The pings go on as they were due.
    if (!pingBack)
        m_PingTimeoutDeadline = std::max(m_PingTimeoutDeadline, currentTime + PingTimeoutMilliseconds);
    // Any message ends a time-out, a ping's answer included.
    if (m_PingTimeoutOccurred) {
        m_PingTimeoutOccurred = false;
        emit pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::resetPingState(const GameserverMessageLoginSuccess&)
{
    const int64_t currentTime = now();
    m_RoundTripTime = {};
    m_PingsSent = 0;
    // With no pings counted, a next time of now makes the following check send one.
    m_NextPingTime = currentTime;
    m_PingTimeoutDeadline = currentTime + PingTimeoutMilliseconds;
    m_PingTimeoutOccurred = false;
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage(const GameserverMessagePing&)
{
    sendPingBack();
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage(const GameserverMessagePingBack&)
{
    const int64_t currentTime = now();
    m_NextPingTime = currentTime + PauseAfterAnsweredPingMilliseconds;
    // An answer at 100000 puts the next ping at 115000 and the deadline at 130000.
    m_PingTimeoutDeadline = m_NextPingTime + PingTimeoutMilliseconds;
    if (m_PingsSent > 1)
        --m_PingsSent;
    // An answer is matched to the oldest waiting ping; with none waiting, the last round-trip time
    // stays.
    if (!m_PingSendTimes.empty()) {
        m_RoundTripTime = { currentTime - m_PingSendTimes.front(), true };
        m_PingSendTimes.pop_front();
    }
}

void TNetworkQualityProtocolMessageHandler::sendPing()
{
    emit sendPingMessage(GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::sendPingBack()
{
    emit sendPingBackMessage(GameclientMessagePingBack());
}

void TNetworkQualityProtocolMessageHandler::sendConnectionPingBack(EConnectionType ConnectionType)
{
    GameclientMessageConnectionPingBack message;
    // The conversion runs before the emit, so a type it rejects sends nothing.
    message.set_connection_type(
        static_cast<EProtocolConnectionType>(quarn::protocol::convertClientConnectionType(static_cast<int32_t>(ConnectionType))));
    emit sendConnectionPingBackMessage(message);
}

} // namespace quarn::network
