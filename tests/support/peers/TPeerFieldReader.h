#pragma once
// Reads the client's little-endian fields front to back, as the game server does; a read past
// the end marks the reader failed and yields 0 or nothing from then on.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace quarn::testsupport::peers {

class TPeerFieldReader {
public:
    // `bytes` must outlive the reader.
    explicit TPeerFieldReader(const QByteArray& bytes);

    // An unsigned value of 1 to 4 bytes.
    uint32_t unsignedValue(int width);
    QByteArray bytes(int count);
    // A u16 length and that many Latin-1 bytes.
    QString string();
    bool ok() const { return m_ok; }
    int remaining() const { return m_bytes.size() - m_position; }

private:
    bool has(int count);

    const QByteArray& m_bytes;
    int m_position = 0;
    bool m_ok = true;
};

} // namespace quarn::testsupport::peers
