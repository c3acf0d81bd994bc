#pragma once
// The read loop of one game-server connection: every arrival of bytes becomes
// one packetReceived per complete frame; outgoing packets go to the writer.

#include "network/TGameserverNetworkPacket.h"

#include <QObject>
#include <cstdint>
#include <memory>

namespace quarn::network {

class TGameserverNetworkPacketReader;
class TGameserverNetworkPacketWriter;

class TGameserverNetworkPacketProcessor : public QObject {
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(
        std::shared_ptr<TGameserverNetworkPacketReader> reader, std::shared_ptr<TGameserverNetworkPacketWriter> writer);
    ~TGameserverNetworkPacketProcessor() override;

    virtual void writePacket(const TGameserverNetworkPacket& packet);
    // Forgets a half-read frame, for a new connection on the same socket.
    virtual void resetReader();

public slots:
    // Emits packetReceived for every complete frame; the slots run before the next frame is read.
    // A call from inside the loop (a slot, or the periodic poll) returns at once: the running
    // loop reads the new bytes itself. Whatever is thrown inside the loop (a broken frame, or a
    // slot that cannot take the packet) ends it: readFailed carries the reason, nothing escapes.
    virtual void onNewPacketDataAvailable();

signals:
    void packetReceived(quarn::network::TGameserverNetworkPacket NetworkPacket);
    // The byte stream of this connection cannot be trusted any more.
    void readFailed(QString Reason);

private:
    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    uint8_t m_Processing = 0;
};

} // namespace quarn::network
