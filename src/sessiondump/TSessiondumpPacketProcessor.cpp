#include "sessiondump/TSessiondumpPacketProcessor.h"

#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"

#include <stdexcept>

namespace quarn::sessiondump {

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
    std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor)
    : m_packetReader(std::move(packetReader))
    , m_messageProcessor(std::move(messageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_packetReader->isHeaderRead())
        throw std::runtime_error("Packet header has not been read yet");
    m_lastPacket = m_packetReader->headerInfo();
    while (!m_packetReader->isAtEnd())
        m_messageProcessor->processMessage(m_lastPacket);
    m_packetReader->skipToEnd();
}

bool TSessiondumpPacketProcessor::hasNextPacket()
{
    if (m_packetReader->isPayloadAvailable())
        return true;
    if (!m_packetReader->isHeaderRead())
        m_packetReader->readHeader();
    return m_packetReader->isHeaderRead() && m_packetReader->isPayloadAvailable();
}

bool TSessiondumpPacketProcessor::hasMoreMessages() const
{
    return !m_packetReader->isAtEnd();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::nextPacketInfo() const
{
    if (!m_packetReader->isHeaderRead())
        throw std::runtime_error("Next packet header has not been read");
    return m_packetReader->headerInfo();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::lastPacketInfo() const
{
    return m_lastPacket;
}

void TSessiondumpPacketProcessor::setMessageEncoding(int messageEncoding)
{
    m_messageProcessor->setMessageEncoding(messageEncoding);
}

} // namespace quarn::sessiondump
