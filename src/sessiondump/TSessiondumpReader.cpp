/*
 * Guards one device with a small state: closed, open, header read. The constructor has the factory
 * build three readers on that same device, so they work on one shared position. readMetadata() can
 * be repeated while the header is still arriving; the state moves on once the metadata reader
 * reports a valid header.
 */
#include "sessiondump/TSessiondumpReader.h"

#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "shared/TIODeviceReader.h"

namespace quarn::sessiondump {

// The readers are built from the members, not from the moved-from arguments, so m_device and
// m_factory must stay declared before them.
TSessiondumpReader::TSessiondumpReader(
    std::shared_ptr<shared::TIODeviceReader> device, std::shared_ptr<TSessiondumpFactory> factory)
    : m_device(std::move(device))
    , m_factory(std::move(factory))
    , m_metadataReader(m_factory->createMetadataReader(m_device))
    , m_packetReader(m_factory->createPacketReader(m_device))
    , m_messageReader(m_factory->createMessageReader(m_device))
{
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    if (m_state != Closed)
        return;
    if (!m_device->isOpen())
        m_device->open(QIODevice::ReadOnly);
    m_state = Open;
}

void TSessiondumpReader::close()
{
    m_device->close();
    m_state = Closed;
}

bool TSessiondumpReader::isAtEnd() const
{
    // On an empty device this compares 0 with -1 and is true.
    return m_device->pos() >= m_device->size() - 1;
}

int TSessiondumpReader::state() const
{
    return m_state;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    if (m_state == Closed)
        open();
    if (!m_metadataReader->isValid())
        m_metadataReader->read();
    if (m_metadataReader->isValid())
        m_state = HeaderRead;
    return m_metadataReader->metadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::metadataReader() const
{
    return m_metadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::packetReader() const
{
    return m_packetReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::messageReader() const
{
    return m_messageReader;
}

} // namespace quarn::sessiondump
