/*
 * Builds packed buffers from a number, a claimed size and a payload, and checks what the blob
 * returns, whether it reports a failure and what it logs. The blob is given either bytes or the
 * path of a file in a temporary installation, and real lzip data comes from running the lzip tool.
 * When unpacking fails, data() hands the packed bytes back and raises a flag, whereas
 * boundedData() throws; the tests hold the two apart.
 */
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include "ExternalTool.h"
#include "PackedBufferTestData.h"
#include "support/TTemporaryInstallation.h"

#include <QStringList>
#include <gtest/gtest.h>

using quarn::testsupport::TTemporaryInstallation;
using shared::TLZMACompressedReadOnlyMemoryBlob;
using namespace testcodecs;

namespace {
// Takes the length from size(), so zero bytes inside packed data do not cut it short.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

// Collects critical messages while alive.
class TCriticalMessages {
public:
    // Qt takes the handler as a plain function pointer, so the lambda cannot capture anything and
    // the list has to be static. It is emptied here because it outlives each collector. Messages
    // of other types are dropped while the handler is in place.
    TCriticalMessages()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                s_messages << text;
        });
    }
    ~TCriticalMessages() { qInstallMessageHandler(m_previous); }
    static QStringList s_messages;

private:
    QtMessageHandler m_previous;
};
QStringList TCriticalMessages::s_messages;
} // namespace

TEST(TLZMACompressedReadOnlyMemoryBlob, PlainAndStoredBytes)
{
    TCriticalMessages messages;
    TLZMACompressedReadOnlyMemoryBlob plain(QByteArray("not packed at all"));
    EXPECT_EQ(plain.data(), QByteArray("not packed at all"));
    EXPECT_FALSE(plain.unpackFailed());

    TLZMACompressedReadOnlyMemoryBlob stored(bytesOf(packedBuffer(0, 5, "hello")));
    EXPECT_EQ(stored.data(), QByteArray("hello"));
    EXPECT_FALSE(stored.unpackFailed());
    EXPECT_TRUE(messages.s_messages.isEmpty());
}

TEST(TLZMACompressedReadOnlyMemoryBlob, UnpacksAnLzipFileOnEveryRead)
{
    TTemporaryInstallation installation;
    const std::string first = generatedAssetData(20000, 5);
    const std::string second = generatedAssetData(30000, 6);
    auto packedLzip = [](const std::string& plain) {
        return bytesOf(packedBuffer(4, plain.size(), toStd(runTool("lzip", { "-c" }, bytesOf(plain)))));
    };
    const QString path = installation.writeFile("assets/appearances.dat.lzma", packedLzip(first));
    // Built on a path, not on bytes. The file is rewritten between the two data() calls, and the
    // second call must return the new 30000 bytes, so a result kept from the first read would fail
    // here.
    TLZMACompressedReadOnlyMemoryBlob blob(path);
    EXPECT_EQ(blob.data(), bytesOf(first));
    installation.writeFile("assets/appearances.dat.lzma", packedLzip(second));
    EXPECT_EQ(blob.data(), bytesOf(second));
    EXPECT_EQ(blob.fileName(), path);
}

TEST(TLZMACompressedReadOnlyMemoryBlob, FailedUnpackingIsVisibleAndLogged)
{
    const std::string plain = generatedAssetData(5000, 7);
    std::string member = toStd(runTool("lzip", { "-c" }, bytesOf(plain)));
    // An lzip member ends in a 20-byte trailer that begins with the checksum. Flipping one bit
    // there leaves the compressed stream itself intact, so the damage shows only if the checksum
    // is compared.
    member[member.size() - 20] = static_cast<char>(member[member.size() - 20] ^ 1); // CRC-32
    for (const QByteArray& packed :
        { bytesOf(packedBuffer(4, plain.size(), member)), bytesOf(packedBuffer(6, 100, "zpaq stream")) }) {
        TCriticalMessages messages;
        TLZMACompressedReadOnlyMemoryBlob blob(packed);
        // The caller gets the packed bytes unchanged, which look like any other content;
        // unpackFailed() is what tells them apart.
        EXPECT_EQ(blob.data(), packed);
        EXPECT_TRUE(blob.unpackFailed());
        EXPECT_EQ(messages.s_messages.size(), 1);
    }

    // Braces, because with parentheses the line would declare a function. Empty input does not
    // count as plain content: data() throws.
    TLZMACompressedReadOnlyMemoryBlob missing(QByteArray {});
    EXPECT_THROW(missing.data(), std::runtime_error);
}

TEST(TLZMACompressedReadOnlyMemoryBlob, BoundedDataRefusesLargeClaimsAndPackedBytes)
{
    TCriticalMessages messages;
    TLZMACompressedReadOnlyMemoryBlob stored(bytesOf(packedBuffer(0, 5, "hello")));
    // The limit is inclusive: 5 bytes pass with a limit of 5 and fail with 4.
    EXPECT_EQ(stored.boundedData(5), QByteArray("hello"));
    // The header's claim is refused before anything of its size is allocated.
    EXPECT_THROW(stored.boundedData(4), std::runtime_error);
    // The flag is raised also when the failure leaves boundedData as an exception.
    EXPECT_TRUE(stored.unpackFailed());

    // Claims 4294967295 bytes with a payload of 32, against a limit of 1048576.
    TLZMACompressedReadOnlyMemoryBlob huge(bytesOf(packedBuffer(5, 0xFFFFFFFFu, std::string(32, '\x5d'))));
    try {
        huge.boundedData(1 << 20);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).find("Packed data cannot be unpacked.") != std::string::npos);
    }

    TLZMACompressedReadOnlyMemoryBlob plain(QByteArray("not packed"));
    EXPECT_EQ(plain.boundedData(10), QByteArray("not packed"));
    // The limit also holds for content that was never packed: these are 10 bytes.
    EXPECT_THROW(plain.boundedData(9), std::runtime_error);
    EXPECT_THROW(shared::TReadOnlyMemoryBlob(QByteArray("abcdef")).boundedData(3), std::runtime_error);
}
