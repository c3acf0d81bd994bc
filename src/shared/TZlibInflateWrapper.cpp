/*
 * Inflates packets through one zlib stream that init() sets up and that must exist before
 * inflate() is called. inflate() points the stream at the input and at a fresh buffer, then takes
 * the per-packet or the continuous path. The first resets the stream after each packet; the second
 * keeps its history, since later packets may refer back to earlier data. Failures inside either
 * path go through failAndReset().
 */
#include "shared/TZlibInflateWrapper.h"

#include <algorithm>
#include <new>

namespace shared {

namespace {
constexpr int RawDeflateWindowBits = -15;
constexpr size_t PacketBufferSize = 65535;
// One continuous-stream packet may inflate to more than one buffer, but a packet
// that claims more than this is a deflate bomb, not game data.
constexpr size_t MaximumContinuousPacketSize = 1048576;
// A sync flush ends with an empty stored block; the sender strips these bytes.
const unsigned char SyncFlushTail[] = { 0x00, 0x00, 0xFF, 0xFF };

void pointOutputAt(z_stream& stream, std::vector<unsigned char>& out, size_t offset)
{
    stream.next_out = out.data() + offset;
    stream.avail_out = static_cast<uInt>(out.size() - offset);
}
} // namespace

TZlibInflateWrapper::~TZlibInflateWrapper()
{
    // Frees zlib's internal state, which the shared pointer knows nothing of; the structure itself
    // is released afterwards by the base class.
    if (m_stream)
        inflateEnd(m_stream.get());
}

int TZlibInflateWrapper::init(bool perPacket)
{
    m_perPacket = perPacket;
    if (m_stream) {
        // The text is recorded although the call succeeds: the existing stream stays usable in the
        // new mode.
        fail("TZlibInflateWrapper::init: already initialized", Z_STREAM_ERROR);
        return Z_OK;
    }
    try {
        m_stream = std::make_shared<z_stream>();
    } catch (const std::bad_alloc&) {
        return Z_MEM_ERROR;
    }
    *m_stream = z_stream {};
    // Negative window bits select raw deflate with a 32 KiB window. The zeroed structure makes
    // zlib use its default allocator.
    const int result = inflateInit2(m_stream.get(), RawDeflateWindowBits);
    if (result != Z_OK)
        return fail("Error during inflateInit2", result);
    return Z_OK;
}

bool TZlibInflateWrapper::isInitialized() const
{
    return m_stream != nullptr;
}

int TZlibInflateWrapper::inflate(const char* data, unsigned size, std::vector<unsigned char>& out)
{
    if (!m_stream)
        return fail("TZlibInflateWrapper::inflate: not initialized", Z_STREAM_ERROR);
    z_stream& stream = *m_stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = size;
    // zlib keeps adding to this count across packets of a continuous stream; from 0 it gives this
    // packet's size alone.
    stream.total_out = 0;
    out.assign(PacketBufferSize, 0);
    pointOutputAt(stream, out, 0);
    return m_perPacket ? inflatePerPacket(out) : inflateContinuous(out);
}

int TZlibInflateWrapper::inflatePerPacket(std::vector<unsigned char>& out)
{
    z_stream& stream = *m_stream;
    const int result = ::inflate(&stream, Z_FINISH);
    // Anything short of the stream's end is a failure, such as cut-off input or a full buffer;
    // Z_OK must not pass as success.
    if (result != Z_STREAM_END)
        return failAndReset("Error during inflating", result == Z_OK ? Z_BUF_ERROR : result, out);
    // Has to precede the reset, which sets total_out back to 0.
    out.resize(stream.total_out);
    const int reset = inflateReset(&stream);
    if (reset != Z_OK)
        return failAndReset("Error during inflateReset", reset, out);
    return Z_OK;
}

int TZlibInflateWrapper::inflateContinuous(std::vector<unsigned char>& out)
{
    z_stream& stream = *m_stream;
    // A packet may inflate to more than one buffer: grow until all its input is used.
    for (;;) {
        const int result = ::inflate(&stream, Z_SYNC_FLUSH);
        // Z_BUF_ERROR only says that no progress was possible, as when the previous round used up
        // the input and exactly filled the buffer.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return failAndReset("Error during inflating", result, out);
        if (result == Z_STREAM_END || (stream.avail_in == 0 && stream.avail_out > 0))
            break;
        // Input and room are both left, so another round would not help.
        if (stream.avail_out > 0)
            return failAndReset("Error during inflating", result, out);
        const size_t used = stream.total_out;
        if (out.size() >= MaximumContinuousPacketSize)
            return failAndReset(
                QString("Inflated packet exceeds %1 bytes").arg(MaximumContinuousPacketSize), Z_BUF_ERROR, out);
        out.resize(std::min(out.size() + PacketBufferSize, MaximumContinuousPacketSize));
        // Resizing may move the storage, so the stream needs a new pointer behind the bytes
        // already written.
        pointOutputAt(stream, out, used);
    }
    // Completes the empty block, so that the next packet starts on a block boundary.
    stream.next_in = const_cast<Bytef*>(SyncFlushTail);
    stream.avail_in = sizeof(SyncFlushTail);
    const int result = ::inflate(&stream, Z_SYNC_FLUSH);
    if (result != Z_OK)
        return failAndReset("Error during inflating", result, out);
    out.resize(stream.total_out);
    return Z_OK;
}

int TZlibInflateWrapper::failAndReset(const QString& message, int code, std::vector<unsigned char>& out)
{
    // No partly inflated data reaches the caller.
    out.clear();
    inflateReset(m_stream.get());
    return fail(message, code);
}

} // namespace shared
