/*
 * Plays the server's side of a session over the connections of a TLocalGameServer. A client's
 * first line triggers a challenge, its first frame is read as a plain login, and later frames are
 * decoded with the session key. Key, encoder and sequence number belong to the world and not to a
 * connection, so both ports share one packet stream. Results are stored before the matching signal
 * is emitted, so a slot can read them at once.
 */
#include "support/peers/TPeerGameWorld.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

namespace quarn::testsupport::peers {

namespace {
constexpr uint8_t PeerLoginOpcode = 0x0A;
constexpr uint8_t PeerSecondaryLoginOpcode = 0x0B;
constexpr int PeerRsaBlockBytes = 128;
} // namespace

TPeerGameWorld::TPeerGameWorld(TLocalGameServer& server, EPeerCompression compression)
    : m_Server(server)
    , m_Compression(compression)
{
    // Connections accepted before this object existed are attached here; later ones come through
    // the signal.
    for (auto* connection : m_Server.connections())
        attach(connection);
    connect(&m_Server, &TLocalGameServer::connectionAccepted, this, &TPeerGameWorld::attach);
}

void TPeerGameWorld::attach(TPeerConnection* connection)
{
    // The lambdas below keep a raw pointer to the conversation. Holding it by unique_ptr keeps
    // that address fixed when the vector grows.
    m_Conversations.push_back(std::make_unique<TConversation>());
    TConversation* conversation = m_Conversations.back().get();
    conversation->connection = connection;
    connect(connection, &TPeerConnection::firstLineReceived, this, [this, conversation] { onFirstLine(*conversation); });
    connect(connection, &TPeerConnection::frameReceived, this, [this, conversation] { onFrames(*conversation); });
    // The line may have been read while the connection was being constructed, and its signal will
    // not come again.
    if (connection->hasFirstLine())
        onFirstLine(*conversation);
}

void TPeerGameWorld::onFirstLine(TConversation& conversation)
{
    if (conversation.challengeSent)
        return;
    conversation.challengeSent = true;
    const auto count = static_cast<uint32_t>(m_Challenges.size());
    // Each challenge differs, so a test can tell which one a login answered: the first is
    // 0x5EED1000 with number 0xA0, the second 0x5EED2EEF with 0xA1.
    const TPeerChallenge challenge { 0x5EED1000u + count * 7919u, static_cast<uint8_t>(0xA0 + count) };
    m_Challenges.append(challenge);
    // The challenge goes out plain, before any key exists on this connection.
    conversation.connection->write(frame(0, withInnerLength(loginChallenge(challenge.value, challenge.number), false)));
    // Frames recorded before attach() have already had their signal, so they are picked up here.
    onFrames(conversation);
}

void TPeerGameWorld::onFrames(TConversation& conversation)
{
    const QList<TPeerFrame>& frames = conversation.connection->receivedFrames();
    // framesRead is the position in the connection's growing list, so frames handled on an earlier
    // signal are not read twice.
    for (; conversation.framesRead < frames.size(); ++conversation.framesRead) {
        const TPeerFrame& received = frames[conversation.framesRead];
        if (conversation.framesRead == 0) {
            readLoginFrame(conversation, received);
            continue;
        }
        const QByteArray message = m_Encoder.decodeClientPayload(received.payload);
        // Without a key from a well-formed primary login, a later frame counts as unreadable
        // whatever the decoder returns.
        if (m_Key.isEmpty() || message.isEmpty()) {
            ++m_UnreadableFrames;
            continue;
        }
        m_ClientPackets.append({ conversation.connection->isProtectedPort(), received.headerWord, message });
        emit clientPacketReceived();
    }
}

void TPeerGameWorld::readLoginFrame(const TConversation& conversation, const TPeerFrame& received)
{
    // The reads must follow the wire order, as each one moves the reader on.
    TPeerFieldReader reader(received.payload);
    const auto opcode = static_cast<uint8_t>(reader.unsignedValue(1));
    const bool protectedPort = conversation.connection->isProtectedPort();
    if (opcode == PeerLoginOpcode) {
        TPeerLogin login;
        login.protectedPort = protectedPort;
        login.headerWord = received.headerWord;
        login.clientType = static_cast<uint16_t>(reader.unsignedValue(2));
        login.protocolVersion = static_cast<uint16_t>(reader.unsignedValue(2));
        login.clientVersion = reader.unsignedValue(4);
        login.versionText = reader.string();
        login.contentVersion = static_cast<uint16_t>(reader.unsignedValue(2));
        login.connectionType = static_cast<uint8_t>(reader.unsignedValue(1));
        const QByteArray plain = m_RsaKey.decrypt(reader.bytes(PeerRsaBlockBytes));
        TPeerFieldReader block(plain);
        // A read past the end also gives 0, so this test proves nothing until block.ok() confirms
        // the byte was there.
        const bool leadingZero = block.unsignedValue(1) == 0;
        login.xteaKey = block.bytes(16);
        const bool secondZero = block.unsignedValue(1) == 0;
        login.sessionKey = block.string();
        login.characterName = block.string();
        login.challengeValue = block.unsignedValue(4);
        login.challengeNumber = static_cast<uint8_t>(block.unsignedValue(1));
        // The frame must end right after the RSA block, while bytes left over inside the opened
        // block are accepted.
        login.blockWellFormed = reader.ok() && reader.remaining() == 0 && !plain.isEmpty() && block.ok()
            && leadingZero && secondZero;
        // A malformed login is still recorded and signalled, but leaves the running session's key
        // and numbering alone.
        if (login.blockWellFormed) {
            // From the next packet on, both directions of the session use the new key.
            m_Key = login.xteaKey;
            m_Encoder.setKey(m_Key);
            // A login opens a new session: its packets count and its stream compresses from the start.
            m_Encoder.startSession();
            m_NextSequenceNumber = 1;
        }
        // The key is in place by now, so a slot on loginReceived can call send() directly.
        m_Logins.append(login);
        emit loginReceived();
        return;
    }
    if (opcode == PeerSecondaryLoginOpcode) {
        // A secondary login carries no key of its own; its connection goes on with the one from
        // the primary login.
        TPeerSecondaryLogin login;
        login.protectedPort = protectedPort;
        login.headerWord = received.headerWord;
        login.connectionType = static_cast<uint8_t>(reader.unsignedValue(1));
        const QByteArray plain = m_RsaKey.decrypt(reader.bytes(PeerRsaBlockBytes));
        TPeerFieldReader block(plain);
        const bool leadingZero = block.unsignedValue(1) == 0;
        login.sessionKeyDigest = block.string();
        login.serverText = block.string();
        login.blockWellFormed
            = reader.ok() && reader.remaining() == 0 && !plain.isEmpty() && block.ok() && leadingZero;
        m_SecondaryLogins.append(login);
        emit loginReceived();
        return;
    }
    ++m_UnreadableFrames;
}

void TPeerGameWorld::send(const QByteArray& messages, ESendTo to)
{
    // Encoded once, so both ports get identical bytes. The number is spent even if no connection
    // is open to take them.
    const QByteArray bytes = m_Encoder.encodeFrame(m_NextSequenceNumber++, messages, m_Compression);
    if (to != ESendTo::Unprotected)
        sendRaw(bytes, true);
    if (to != ESendTo::Protected)
        sendRaw(bytes, false);
}

void TPeerGameWorld::sendRaw(const QByteArray& bytes, bool protectedPort)
{
    if (TPeerConnection* connection = connectionOn(protectedPort); connection && connection->isOpen())
        connection->write(bytes);
}

TPeerConnection* TPeerGameWorld::connectionOn(bool protectedPort) const
{
    // The search runs to the end so that the latest connection on the port wins, even if it has
    // closed; sendRaw() then writes nothing.
    TPeerConnection* found = nullptr;
    for (const auto& conversation : m_Conversations)
        if (conversation->connection->isProtectedPort() == protectedPort)
            found = conversation->connection;
    return found;
}

QList<uint8_t> TPeerGameWorld::clientOpcodes(bool protectedPort) const
{
    QList<uint8_t> opcodes;
    for (const auto& packet : m_ClientPackets)
        if (packet.protectedPort == protectedPort && !packet.message.isEmpty())
            opcodes.append(static_cast<uint8_t>(packet.message[0]));
    return opcodes;
}

} // namespace quarn::testsupport::peers
