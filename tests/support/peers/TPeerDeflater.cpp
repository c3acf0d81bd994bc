/*
 * Compresses one packet per call on a single zlib stream whose state either lasts between calls or
 * is reset after each. In the continuous mode packets must be inflated in the order they were
 * made, since later ones can refer back to earlier data.
 */
#include "support/peers/TPeerDeflater.h"

#include <stdexcept>

namespace quarn::testsupport::peers {

TPeerDeflater::TPeerDeflater(EPeerCompression mode)
    : m_mode(mode)
{
    if (deflateInit2(&m_stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
}

TPeerDeflater::~TPeerDeflater()
{
    deflateEnd(&m_stream);
}

QByteArray TPeerDeflater::deflate(const QByteArray& plain)
{
    const bool continuous = m_mode == EPeerCompression::ContinuousStream;
    // The output must fit in one call, as there is no loop for a full buffer; the 64 extra bytes
    // leave room for the flush marker.
    QByteArray out(static_cast<int>(deflateBound(&m_stream, static_cast<uLong>(plain.size()))) + 64, '\0');
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    m_stream.avail_in = static_cast<uInt>(plain.size());
    m_stream.next_out = reinterpret_cast<Bytef*>(out.data());
    m_stream.avail_out = static_cast<uInt>(out.size());
    const int result = ::deflate(&m_stream, continuous ? Z_SYNC_FLUSH : Z_FINISH);
    if (result != (continuous ? Z_OK : Z_STREAM_END))
        throw std::runtime_error("deflate failed");
    out.resize(out.size() - static_cast<int>(m_stream.avail_out));
    if (continuous) {
        // The explicit size is needed because the literal starts with a zero byte.
        if (!out.endsWith(QByteArray("\x00\x00\xFF\xFF", 4)))
            throw std::runtime_error("sync flush without its empty stored block");
        out.chop(4);
    } else {
        deflateReset(&m_stream);
    }
    return out;
}

} // namespace quarn::testsupport::peers
