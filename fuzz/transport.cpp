// The game server's transport as one connection's bytes: frames cut from the stream, their payloads
// decrypted and inflated, and the packets merged in sequence order as if both connections delivered them,
// with a message (a ping for an odd first byte) decoded from each packet that came through. The first byte
// picks the connections in use and which connection delivers which frame.

#include "FuzzSupport.h"

#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "protobuf/server_envelope.pb.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"

#include <QBuffer>

#include <stdexcept>

using namespace quarn::network;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    buffer->open(QIODevice::ReadOnly);
    TGameserverNetworkPacketReader reader(
        std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, buffer));
    auto xtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
    xtea->setKey(QByteArray("wren-hollow-key!"));
    TGameserverNetworkPacketRawDataProcessor rawData(xtea, std::make_shared<::shared::TCompressionHelper>());
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    flow.onConnectionsUsedChanged(static_cast<EConnectionsUsed>(data[0] % 4));
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
        [&](TGameserverNetworkPacket packet) {
            try {
                rawData.processIncomingPacket(packet);
            } catch (const std::runtime_error&) {
                return;
            } catch (const std::invalid_argument&) {
                return;
            }
            auto message = std::make_shared<quarn::protobuf::protocol::GameserverMessage>();
            const bool ping = !packet.m_Payload.isEmpty() && (packet.m_Payload.at(0) & 1) != 0;
            message->set_message_type(ping ? quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING
                                           : quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_WORLDENTERED);
            message->mutable_metadata()->set_packet_sequence_number(packet.m_SequenceNumber);
            flow.handleAnyMessage(message);
        });
    try {
        for (unsigned frame = 0;; ++frame) {
            if (!reader.isHeaderRead())
                reader.readHeader();
            if (!reader.isPacketReady())
                break;
            TGameserverNetworkPacket packet = reader.takePacket();
            packet.m_ConnectionType
                = ((data[0] >> (2 + frame % 6)) & 1) != 0 ? EConnectionType::Secondary : EConnectionType::Primary;
            flow.handlePacket(packet);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
