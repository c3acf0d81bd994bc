#pragma once
// Merges the packets of both game-server connections into one stream: every
// encrypted packet passes once and in sequence order, waiting at a gap and
// dropping copies; and every connection ping inside a packet is answered on
// each connection that delivered it.

#include "network/NetworkTypes.h"
#include "network/TConnectionPingRecord.h"
#include "network/TGameserverNetworkPacket.h"
#include "network/TReceivedSequenceInfo.h"

#include <QObject>
#include <list>
#include <map>
#include <memory>
#include <queue>
#include <vector>

namespace quarn::protobuf::protocol {
class GameserverMessage;
}

namespace quarn::network {

class TGameserverNetworkPacketSequenceFlowProcessor : public QObject {
    Q_OBJECT

public:
    // More packets than this waiting behind a missing one mean the missing one will not come.
    static constexpr size_t MaximumWaitingPackets = 1024;

    TGameserverNetworkPacketSequenceFlowProcessor();
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    // Throws std::runtime_error when more than MaximumWaitingPackets wait behind a gap.
    virtual void handlePacket(const TGameserverNetworkPacket& packet);
    // Packets whose connection pings may still have to be answered; never more than MaximumWaitingPackets.
    size_t pingRecordCount() const { return m_ConnectionPingRecords.size(); }

public slots:
    void handleAnyMessage(std::shared_ptr<quarn::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void onConnectionsUsedChanged(quarn::network::EConnectionsUsed ConnectionsUsed);

signals:
    void packetForwarded(quarn::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(quarn::network::EConnectionType ConnectionType);

private:
    struct THigherSequenceNumberFirst {
        bool operator()(const TGameserverNetworkPacket& a, const TGameserverNetworkPacket& b) const
        {
            return a.m_SequenceNumber > b.m_SequenceNumber;
        }
    };

    void forwardingPass();
    void pingPass();
    TPacketSequenceNumber eraseBound() const;

    TPacketSequenceNumber m_ExpectedSequenceNumber = 0;
    std::priority_queue<TGameserverNetworkPacket, std::vector<TGameserverNetworkPacket>, THigherSequenceNumberFirst>
        m_PacketQueue;
    bool m_SequenceStarted = false;
    std::list<TConnectionPingRecord> m_ConnectionPingRecords;
    std::map<TPacketSequenceNumber, TReceivedSequenceInfo> m_ReceivedSequenceInfo;
    std::map<EConnectionType, TPacketSequenceNumber> m_HighestSequenceNumbers;
    // The number of the latest decoded message: messages are decoded in sequence order, so a packet below it
    // that has no entry yielded no message and has no pings to answer.
    TPacketSequenceNumber m_HighestDecodedSequenceNumber = 0;
};

} // namespace quarn::network
