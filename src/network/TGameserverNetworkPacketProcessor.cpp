/*
 * Passes outgoing packets to the writer and drains the reader whenever data arrives, emitting
 * packets in stream order until one is incomplete. An exception on the way ends the run with a
 * reader reset and one readFailed.
 */
#include "network/TGameserverNetworkPacketProcessor.h"

#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/TReentrancyGuard.h"

#include <exception>

namespace quarn::network {

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> reader, std::shared_ptr<TGameserverNetworkPacketWriter> writer)
    : m_pReader(std::move(reader))
    , m_pWriter(std::move(writer))
{
    registerNetworkMetaTypes();
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

void TGameserverNetworkPacketProcessor::writePacket(const TGameserverNetworkPacket& packet)
{
    m_pWriter->writePacket(packet);
}

void TGameserverNetworkPacketProcessor::resetReader()
{
    m_pReader->reset();
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    // A slot of packetReceived may lead back here. The nested call returns at once and the outer
    // loop goes on with the remaining bytes.
    const ::shared::TReentrancyGuard guard(m_Processing);
    if (!guard.isAcquired())
        return;
    QString failure;
    try {
        for (;;) {
            // A header read by an earlier call is kept while its payload is still arriving, so it
            // must not be read twice.
            if (!m_pReader->isHeaderRead())
                m_pReader->readHeader();
            if (!m_pReader->isPacketReady())
                return;
            // The signal is emitted inside the try block, so an exception from a directly
            // connected slot also counts as a read failure.
            emit packetReceived(m_pReader->takePacket());
        }
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    } catch (...) {
    }
    // Covers exceptions not derived from std::exception and those with an empty text.
    if (failure.isEmpty())
        failure = QStringLiteral("unknown failure while reading a packet");
    // The frame boundaries of this stream are lost: nothing after this point can be read.
    m_pReader->reset();
    emit readFailed(failure);
}

} // namespace quarn::network
