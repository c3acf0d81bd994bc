#include "sessiondump/TSessiondumpProcessor.h"

#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpReader.h"

namespace quarn::sessiondump {

TSessiondumpProcessor::TSessiondumpProcessor(
    std::shared_ptr<TSessiondumpReader> reader, std::shared_ptr<TSessiondumpPacketProcessor> packetProcessor)
    : m_reader(std::move(reader))
    , m_metadataReader(m_reader->metadataReader())
    , m_packetReader(m_reader->packetReader())
    , m_messageReader(m_reader->messageReader())
    , m_packetProcessor(std::move(packetProcessor))
{
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::initialize()
{
    m_reader->open();
    m_metadata = m_reader->readMetadata();
    m_packetProcessor->setMessageEncoding(m_metadata.messageEncoding);
}

bool TSessiondumpProcessor::isAtEnd() const
{
    return m_reader->isAtEnd();
}

void TSessiondumpProcessor::processUntil(int64_t time)
{
    while (hasNextPacket()) {
        if (nextPacketInfo().time > time)
            return;
        processNextPacket();
    }
}

void TSessiondumpProcessor::processNextPacket()
{
    m_packetProcessor->processPacket();
}

bool TSessiondumpProcessor::hasNextPacket()
{
    if (!m_reader || !m_metadataReader || !m_metadataReader->isValid() || isAtEnd())
        return false;
    // A header that was still arriving at initialize() decides the encoding once it is complete.
    if (!m_metadata.isValid) {
        m_metadata = m_metadataReader->metadata();
        m_packetProcessor->setMessageEncoding(m_metadata.messageEncoding);
    }
    return m_packetProcessor->hasNextPacket();
}

TSessiondumpPacketInfo TSessiondumpProcessor::nextPacketInfo() const
{
    return m_packetProcessor->nextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::lastPacketInfo() const
{
    return m_packetProcessor->lastPacketInfo();
}

TSessiondumpMetadata TSessiondumpProcessor::readMetadata()
{
    return m_reader->readMetadata();
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::reader() const
{
    return m_reader;
}

} // namespace quarn::sessiondump
