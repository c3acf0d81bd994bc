/*
 * Walks a byte array with one position and one failure flag that all reads share.
 */
#include "support/peers/TPeerFieldReader.h"

namespace quarn::testsupport::peers {

TPeerFieldReader::TPeerFieldReader(const QByteArray& bytes)
    : m_bytes(bytes)
{
}

uint32_t TPeerFieldReader::unsignedValue(int width)
{
    if (!has(width))
        return 0;
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= uint32_t(static_cast<uint8_t>(m_bytes[m_position + i])) << (8 * i);
    m_position += width;
    return value;
}

QByteArray TPeerFieldReader::bytes(int count)
{
    if (!has(count))
        return QByteArray();
    const QByteArray result = m_bytes.mid(m_position, count);
    m_position += count;
    return result;
}

QString TPeerFieldReader::string()
{
    // The inner read takes the length first; if that fails it gives 0, and the result is an empty
    // string.
    return QString::fromLatin1(bytes(static_cast<int>(unsignedValue(2))));
}

bool TPeerFieldReader::has(int count)
{
    // Failure sticks: with 3 bytes left, asking for 4 fails, and a later request for 1 fails too.
    m_ok = m_ok && count >= 0 && m_position + count <= m_bytes.size();
    return m_ok;
}

} // namespace quarn::testsupport::peers
