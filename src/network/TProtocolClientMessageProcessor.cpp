/*
 * Each call runs the translator, which writes the message into the stream both objects share, then
 * drains that stream into the packet's payload. Encryption and destination are chosen afterwards
 * from the message type. The stream has to be empty on entry, because everything in it ends up in
 * the payload.
 */
#include "network/TProtocolClientMessageProcessor.h"

#include "network/TUnencryptedRawMessageStream.h"
#include "protobuf/client_envelope.pb.h"
#include "protobuf/client_session.pb.h"
#include "protocol/TProtobufClientMessageTranslator.h"

namespace quarn::protocol {

using network::EConnectionsUsed;
using network::EPacketEncryptionState;
using network::TGameserverNetworkPacket;
using namespace quarn::protobuf::protocol;

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> translator,
    std::shared_ptr<network::TUnencryptedRawMessageStream> rawMessageStream)
    : m_pTranslator(std::move(translator))
    , m_pRawMessageStream(std::move(rawMessageStream))
{
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

TGameserverNetworkPacket TProtocolClientMessageProcessor::processClientMessage(
    const std::shared_ptr<GameclientMessage>& message)
{
    try {
        m_pTranslator->translate(message);
    } catch (...) {
        // Called only to empty the stream; the returned partial bytes are dropped.
        takeWrittenBytes();
        throw;
    }
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::ToSend, takeWrittenBytes());
    switch (message->message_type()) {
    case GAMECLIENT_MESSAGE_TYPE_LOGIN:
    case GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN:
        // The connection waiting for its login is chosen when the packet is prepared.
        packet.m_EncryptionState = EPacketEncryptionState::Login;
        break;
    case GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK: {
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        // The answer goes out over the connection the message names. Any other connection type
        // leaves the destination as the packet's constructor set it.
        const auto connection = message->GetExtension(GameclientMessageConnectionPingBack::payload).connection_type();
        if (connection == CONNECTION_TYPE_PROTECTED)
            packet.m_Destination = EConnectionsUsed::Primary;
        else if (connection == CONNECTION_TYPE_UNPROTECTED)
            packet.m_Destination = EConnectionsUsed::Secondary;
        break;
    }
    default:
        packet.m_EncryptionState = EPacketEncryptionState::Xtea;
        packet.m_Destination = EConnectionsUsed::Both;
        break;
    }
    return packet;
}

QByteArray TProtocolClientMessageProcessor::takeWrittenBytes()
{
    // Writing leaves the position behind the last byte, where a read would return nothing. After 5
    // written bytes the position goes from 5 to 0, the read returns all 5 and ends at 5 again, so
    // the discard removes exactly those 5.
    m_pRawMessageStream->seek(0);
    const QByteArray bytes = m_pRawMessageStream->readAllData();
    m_pRawMessageStream->discardReadData();
    return bytes;
}

} // namespace quarn::protocol
