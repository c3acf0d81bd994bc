#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"

#include "protobuf/server_envelope.pb.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

namespace quarn::network {

using quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING;

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor()
{
    registerNetworkMetaTypes();
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

void TGameserverNetworkPacketSequenceFlowProcessor::handlePacket(const TGameserverNetworkPacket& packet)
{
    TPacketSequenceNumber& highest = m_HighestSequenceNumbers[packet.m_ConnectionType];
    highest = std::max(highest, packet.m_SequenceNumber);
    m_PacketQueue.push(packet);
    if (!m_SequenceStarted && packet.m_EncryptionState == EPacketEncryptionState::Xtea) {
        m_SequenceStarted = true;
        m_ExpectedSequenceNumber = packet.m_SequenceNumber;
    }
    forwardingPass();
    if (m_PacketQueue.size() > MaximumWaitingPackets)
        throw std::runtime_error(QString("more than %1 packets wait behind the missing packet %2")
                                     .arg(MaximumWaitingPackets)
                                     .arg(m_ExpectedSequenceNumber)
                                     .toStdString());
}

void TGameserverNetworkPacketSequenceFlowProcessor::forwardingPass()
{
    while (!m_PacketQueue.empty()) {
        const TGameserverNetworkPacket& top = m_PacketQueue.top();
        if (top.m_EncryptionState != EPacketEncryptionState::Xtea) {
            const TGameserverNetworkPacket packet = top;
            m_PacketQueue.pop();
            emit packetForwarded(packet);
            continue;
        }
        if (top.m_SequenceNumber > m_ExpectedSequenceNumber)
            break;
        const TGameserverNetworkPacket packet = top;
        m_PacketQueue.pop();
        m_ConnectionPingRecords.push_back({ packet.m_ConnectionType, packet.m_SequenceNumber, 0 });
        // Packets that yield no message leave records nothing removes before a later message is decoded:
        // they are bounded as the gap is, the oldest going first.
        if (m_ConnectionPingRecords.size() > MaximumWaitingPackets)
            m_ConnectionPingRecords.pop_front();
        // A lower number is a copy of a packet already passed on.
        if (packet.m_SequenceNumber == m_ExpectedSequenceNumber) {
            ++m_ExpectedSequenceNumber;
            emit packetForwarded(packet);
        }
    }
    pingPass();
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    std::shared_ptr<quarn::protobuf::protocol::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    const TPacketSequenceNumber number
        = pGameserverMessage->has_metadata() ? pGameserverMessage->metadata().packet_sequence_number() : 0;
    TReceivedSequenceInfo& info
        = m_ReceivedSequenceInfo.try_emplace(number, TReceivedSequenceInfo { number, 0, false }).first->second;
    m_HighestDecodedSequenceNumber = std::max(m_HighestDecodedSequenceNumber, number);
    if (pGameserverMessage->message_type() == GAMESERVER_MESSAGE_TYPE_PING) {
        ++info.m_PingCount;
        pingPass();
    }
    // Entries below one already superseded were superseded with it: only the newest ones need marking.
    for (auto it = m_ReceivedSequenceInfo.lower_bound(number); it != m_ReceivedSequenceInfo.begin();) {
        --it;
        if (it->second.m_Superseded)
            break;
        it->second.m_Superseded = true;
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::pingPass()
{
    for (auto record = m_ConnectionPingRecords.begin(); record != m_ConnectionPingRecords.end();) {
        const auto info = m_ReceivedSequenceInfo.find(record->m_SequenceNumber);
        if (info == m_ReceivedSequenceInfo.end()) {
            record = record->m_SequenceNumber < m_HighestDecodedSequenceNumber ? m_ConnectionPingRecords.erase(record)
                                                                               : std::next(record);
            continue;
        }
        while (record->m_ConnectionPingsSent < info->second.m_PingCount) {
            emit sendConnectionPing(record->m_ConnectionType);
            ++record->m_ConnectionPingsSent;
        }
        record = info->second.m_Superseded ? m_ConnectionPingRecords.erase(record) : std::next(record);
    }
    const TPacketSequenceNumber bound = eraseBound();
    if (bound == 0)
        return;
    m_ReceivedSequenceInfo.erase(m_ReceivedSequenceInfo.begin(), m_ReceivedSequenceInfo.lower_bound(bound));
    // A record below the bound can no longer meet its entry: no message of that number is decoded again.
    m_ConnectionPingRecords.remove_if(
        [bound](const TConnectionPingRecord& record) { return record.m_SequenceNumber < bound; });
}

TPacketSequenceNumber TGameserverNetworkPacketSequenceFlowProcessor::eraseBound() const
{
    // A connection in use that has delivered nothing yet holds the erasing back like one that lags: a second
    // connection that has just come up brings its first copies after the other one's, and the connection
    // pings inside them are still answered on it. The horizon below bounds what a connection that never
    // delivers keeps.
    const auto lowest = std::min_element(m_HighestSequenceNumbers.begin(), m_HighestSequenceNumbers.end(),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    TPacketSequenceNumber bound = lowest == m_HighestSequenceNumbers.end() ? 0 : lowest->second;
    // Nothing at or after the packet being decoded: its later messages still count its pings.
    if (m_SequenceStarted && m_ExpectedSequenceNumber > 0)
        bound = std::min(bound, m_ExpectedSequenceNumber - 1);
    // A connection that falls further behind than a gap may grow does not keep entries for its copies.
    constexpr auto horizon = static_cast<TPacketSequenceNumber>(MaximumWaitingPackets);
    if (m_SequenceStarted && m_ExpectedSequenceNumber > horizon + 1)
        bound = std::max(bound, m_ExpectedSequenceNumber - 1 - horizon);
    return bound;
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    std::map<EConnectionType, TPacketSequenceNumber> rebuilt;
    const auto keep = [&](EConnectionType type) {
        const auto it = m_HighestSequenceNumbers.find(type);
        rebuilt[type] = it != m_HighestSequenceNumbers.end() ? it->second : 0;
    };
    switch (ConnectionsUsed) {
    case EConnectionsUsed::None:
        break;
    case EConnectionsUsed::Secondary:
        keep(EConnectionType::Secondary);
        break;
    case EConnectionsUsed::Primary:
        keep(EConnectionType::Primary);
        break;
    case EConnectionsUsed::Both:
        rebuilt = m_HighestSequenceNumbers;
        keep(EConnectionType::Primary);
        keep(EConnectionType::Secondary);
        break;
    }
    m_HighestSequenceNumbers = std::move(rebuilt);
}

} // namespace quarn::network
