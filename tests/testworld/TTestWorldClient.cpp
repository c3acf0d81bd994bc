/*
 * Plays a client's side of the connection on the test's event loop: arriving bytes are handled
 * only while a wait lets the loop run. They gather until they make whole frames, which are
 * decrypted, inflated if marked so and written to a buffer that the translator reads messages
 * from. Until logIn sets the cipher, frames are taken as the plain challenge, afterwards as
 * encrypted packets. Decoded messages are only appended, so an index into them stays valid for
 * later waits.
 */
#include "TTestWorldClient.h"

#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"
#include "shared/TRsaHelper.h"
#include "support/EventLoopWait.h"
#include "support/peers/PeerServerMessages.h"
#include "support/peers/PeerWire.h"
#include "syntheticworld/SyntheticAppearances.h"

#include <stdexcept>

namespace quarn::testworld::test {

namespace peers = testsupport::peers;
using protobuf::protocol::EGameserverMessageType;

TTestWorldClient::TTestWorldClient()
    : m_device(std::make_shared<QBuffer>())
{
    m_device->open(QIODevice::ReadWrite);
    auto reader = std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, m_device);
    m_translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<protocol::TProtocolReader>(reader),
        syntheticworld::loadSyntheticAppearances()->getSpecialAppearancesForProtocolParsing());
    connect(&m_socket, &QTcpSocket::readyRead, this, &TTestWorldClient::onReadyRead);
}

TTestWorldClient::~TTestWorldClient()
{
    if (m_inflaterReady)
        inflateEnd(&m_inflater);
}

bool TTestWorldClient::logIn(
    const QUrl& gameUrl, const QString& worldName, const QString& sessionKey, const QString& character)
{
    m_socket.connectToHost(gameUrl.host(), static_cast<quint16>(gameUrl.port()));
    if (!testsupport::waitUntil([&] { return isConnected(); }))
        return false;
    m_socket.write(worldName.toLatin1() + '\n');
    if (!testsupport::waitUntil([&] { return !m_challenge.isEmpty(); }))
        return false;

    QByteArray key;
    // Fixed bytes from 0x31 up to 0x9A in steps of 7. The server learns them from the RSA block
    // below, and m_xtea must be made from the same ones.
    for (int i = 0; i < 16; ++i)
        key.append(static_cast<char>(0x31 + i * 7));
    peers::TPeerMessageBytes block;
    block.u8(0).raw(key).u8(0).string(sessionKey).string(character).raw(m_challenge);
    ::shared::TRsaHelper rsa;
    rsa.setPublicKey(::shared::RsaPublicKeyModulus);
    peers::TPeerMessageBytes login(0x0A);
    login.u16(7).u16(1311).u32(1311).string("13.11.12985").u16(4711).u8(0).raw(rsa.encrypt(block));
    m_socket.write(peers::frame(0, login));
    // Set only now: the challenge had to be read as plain, and no event is handled between the
    // write and this line, so the answer already meets the cipher.
    m_xtea.emplace(key);
    // Any message read ends the wait, so true does not say that the login was accepted.
    const size_t before = messages.size();
    return testsupport::waitUntil([&] { return messages.size() > before; });
}

void TTestWorldClient::send(const QByteArray& message)
{
    // Needs the cipher from logIn. The login went out with 0 in its header, and the packets sent
    // here count up from 1.
    m_socket.write(peers::frame(m_nextSequenceNumber++, m_xtea->encrypt(peers::withInnerLength(message, true))));
    m_socket.flush();
}

std::optional<size_t> TTestWorldClient::waitFor(EGameserverMessageType type, size_t from, int timeoutMs)
{
    std::optional<size_t> found;
    testsupport::waitUntil(
        [&] {
            for (size_t i = from; i < messages.size() && !found; ++i)
                if (messages[i]->message_type() == type)
                    found = i;
            return found.has_value();
        },
        timeoutMs);
    return found;
}

void TTestWorldClient::onReadyRead()
{
    m_pending += m_socket.readAll();
    for (const peers::TPeerFrame& frame : peers::takeFrames(m_pending)) {
        if (!m_xtea) {
            // The challenge: plain, behind its inner length.
            const QByteArray data = frame.payload.mid(2, peers::readU16(frame.payload.constData()));
            // One opcode byte and five bytes of challenge, which the login sends back at the end
            // of its RSA block.
            if (data.size() == 6 && static_cast<uint8_t>(data[0]) == 0x1F)
                m_challenge = data.mid(1);
            continue;
        }
        readPacket(frame.headerWord, frame.payload);
    }
}

QByteArray TTestWorldClient::inflate(const QByteArray& data)
{
    if (!m_inflaterReady) {
        // A window of -15 means raw deflate without a zlib header. The state is kept from packet
        // to packet, since later ones may point back into earlier ones, so each must be inflated
        // once and in order.
        if (inflateInit2(&m_inflater, -15) != Z_OK)
            throw std::runtime_error("inflateInit2 failed");
        m_inflaterReady = true;
    }
    // The stream's packets end in a sync flush whose four bytes the server leaves out.
    QByteArray input = data + QByteArray::fromHex("0000ffff");
    QByteArray output;
    m_inflater.next_in = reinterpret_cast<Bytef*>(input.data());
    m_inflater.avail_in = static_cast<uInt>(input.size());
    char chunk[16384];
    do {
        m_inflater.next_out = reinterpret_cast<Bytef*>(chunk);
        m_inflater.avail_out = sizeof(chunk);
        const int result = ::inflate(&m_inflater, Z_SYNC_FLUSH);
        // When the output ends exactly at 16384 bytes, the chunk is full and the loop runs once
        // more with nothing left to do; zlib then reports Z_BUF_ERROR, which is no failure.
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw std::runtime_error("inflate failed");
        output.append(chunk, static_cast<int>(sizeof(chunk) - m_inflater.avail_out));
    } while (m_inflater.avail_out == 0);
    return output;
}

void TTestWorldClient::readPacket(uint32_t headerWord, const QByteArray& payload)
{
    const QByteArray plain = m_xtea->decrypt(payload);
    QByteArray data = plain.mid(2, peers::readU16(plain.constData()));
    try {
        if (headerWord & (1u << 30))
            data = inflate(data);
        else if (headerWord & (1u << 31))
            throw std::runtime_error("per-packet compression is not read by this client");
        // Old bytes stay in the buffer; the new ones go behind them, and the second seek returns
        // to where they start.
        const qint64 start = m_device->size();
        m_device->seek(start);
        m_device->write(data);
        m_device->seek(start);
        while (m_device->bytesAvailable() > 0) {
            messages.push_back(m_translator->readServerMessage());
            // The rest of the packet cannot be read behind a message the client does not know.
            if (messages.back()->message_type() == protobuf::protocol::GAMESERVER_MESSAGE_TYPE_UNKNOWN)
                throw std::runtime_error("unknown server message "
                    + std::to_string(messages.back()
                                         ->GetExtension(protobuf::protocol::GameserverMessageUnknown::payload)
                                         .unhandled_type()));
        }
    } catch (const std::exception& error) {
        // This runs in a slot, where an exception must not escape into the event loop, so the
        // error is kept for the test to look at.
        readErrors.append(QString::fromStdString(error.what()));
        m_device->seek(m_device->size());
    }
}

} // namespace quarn::testworld::test
