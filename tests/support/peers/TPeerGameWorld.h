#pragma once
// The game login conversation of the local game server and the one packet stream of its
// session: every accepted connection gets a login challenge; the plain login frame is
// decoded and its RSA block opened with the server's private key, which yields the XTEA key
// of everything after it; the secondary login is decoded the same way; the client's later
// packets are decrypted and kept; scripted server messages go out encrypted, numbered and
// compressed, on one connection or on both.

#include "support/peers/PeerWire.h"
#include "support/peers/TLocalGameServer.h"
#include "support/peers/TPeerPacketEncoder.h"
#include "support/peers/TPeerRsaKey.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::testsupport::peers {

// A login frame as the server read it.
struct TPeerLogin {
    bool protectedPort = false;
    uint32_t headerWord = 0;
    uint16_t clientType = 0;
    uint16_t protocolVersion = 0;
    uint32_t clientVersion = 0;
    QString versionText;
    uint16_t contentVersion = 0;
    uint8_t connectionType = 0;
    // The block opened to its leading 0, the key, a second 0 and the fields.
    bool blockWellFormed = false;
    QByteArray xteaKey;
    QString sessionKey;
    QString characterName;
    uint32_t challengeValue = 0;
    uint8_t challengeNumber = 0;
};

struct TPeerSecondaryLogin {
    bool protectedPort = false;
    uint32_t headerWord = 0;
    uint8_t connectionType = 0;
    bool blockWellFormed = false;
    QString sessionKeyDigest;
    QString serverText;
};

// One packet the client sent after its login, decrypted: the opcode and its fields.
struct TPeerClientPacket {
    bool protectedPort = false;
    uint32_t headerWord = 0;
    QByteArray message;
};

struct TPeerChallenge {
    uint32_t value = 0;
    uint8_t number = 0;
};

class TPeerGameWorld : public QObject {
    Q_OBJECT

public:
    enum class ESendTo { Protected, Unprotected, Both };

    TPeerGameWorld(TLocalGameServer& server, EPeerCompression compression);

    // Encrypts (once a login gave the key), compresses and numbers `messages` as one packet.
    // The same frame goes to each chosen connection that is open; the number is used once.
    void send(const QByteArray& messages, ESendTo to = ESendTo::Protected);
    // The session key the last primary login brought; empty before.
    QByteArray key() const { return m_Key; }
    // The next packet's sequence number.
    uint32_t nextSequenceNumber() const { return m_NextSequenceNumber; }
    // Writes bytes as they are to the latest connection on that port.
    void sendRaw(const QByteArray& bytes, bool protectedPort = true);
    TPeerConnection* connectionOn(bool protectedPort) const;

    const QList<TPeerChallenge>& challenges() const { return m_Challenges; }
    const QList<TPeerLogin>& logins() const { return m_Logins; }
    const QList<TPeerSecondaryLogin>& secondaryLogins() const { return m_SecondaryLogins; }
    const QList<TPeerClientPacket>& clientPackets() const { return m_ClientPackets; }
    // The opcodes of the client's packets on one port, in order.
    QList<uint8_t> clientOpcodes(bool protectedPort) const;
    // Frames the server could not read as a login or a packet under the session key.
    int unreadableFrames() const { return m_UnreadableFrames; }

signals:
    void loginReceived();
    void clientPacketReceived();

private:
    struct TConversation {
        TPeerConnection* connection = nullptr;
        bool challengeSent = false;
        int framesRead = 0;
    };

    void attach(TPeerConnection* connection);
    void onFirstLine(TConversation& conversation);
    void onFrames(TConversation& conversation);
    void readLoginFrame(const TConversation& conversation, const TPeerFrame& frame);

    TLocalGameServer& m_Server;
    EPeerCompression m_Compression;
    TPeerRsaKey m_RsaKey;
    TPeerPacketEncoder m_Encoder;
    QByteArray m_Key;
    uint32_t m_NextSequenceNumber = 1;
    std::vector<std::unique_ptr<TConversation>> m_Conversations;
    QList<TPeerChallenge> m_Challenges;
    QList<TPeerLogin> m_Logins;
    QList<TPeerSecondaryLogin> m_SecondaryLogins;
    QList<TPeerClientPacket> m_ClientPackets;
    int m_UnreadableFrames = 0;
};

} // namespace quarn::testsupport::peers
