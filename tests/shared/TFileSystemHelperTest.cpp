/*
 * Runs the file system helper against real files: reading, writing, renaming, paths, listing,
 * JSON, images, blobs and settings. Most tests put files in place through a temporary
 * installation, call the helper, and compare either the content on disk or the text that errorOf
 * gives for a thrown exception. The PNG builders at the top make small files that declare huge
 * images, to show that the helper judges an image by its header before it allocates pixels. The
 * test of failing writes does its writing in a child process, and the parent then inspects the
 * files left behind.
 */
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "PackedBufferTestData.h"
#include "TLargestAllocationRecorder.h"
#include "support/ErrorOf.h"
#include "support/FileSizeLimit.h"
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

using quarn::testsupport::errorOf;
using quarn::testsupport::TTemporaryInstallation;
using shared::TFileSystemHelper;

namespace {
// The first byte takes the highest eight bits: index 0 shifts by 24, index 3 by 0. For example
// 40000, which is 0x9C40, becomes 00 00 9c 40. The cast to char drops the bits above the lowest
// eight.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int index = 0; index < 4; ++index)
        bytes[index] = char(value >> (24 - 8 * index));
    return bytes;
}

// Lays out a PNG chunk as length, type, data and checksum. The length counts the data alone, while
// the checksum covers type and data; mixing these up makes a reader reject the chunk before it
// gets to the declared size. Empty data, as for IEND, gives length 0 and a checksum over the four
// type bytes.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typeAndData = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size()));
    return bigEndian32(quint32(data.size())) + typeAndData + bigEndian32(quint32(crc));
}

// A small grey-scale PNG whose header declares `width` by `height` and whose data holds only two rows.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // Eight bytes of dimensions and five of format fields make the 13 bytes that a PNG header
    // chunk must have.
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray::fromHex("0800000000");
    // A row is one filter byte followed by one byte per pixel, hence width + 1. A width of 40000
    // gives 80002 zero bytes, which compress to very little. qCompress puts a four-byte length
    // before the zlib stream; PNG wants the bare stream, so mid(4) cuts it off.
    const QByteArray rows = qCompress(QByteArray(int(2 * (width + 1)), '\0')).mid(4);
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) + pngChunk("IDAT", rows)
        + pngChunk("IEND", {});
}
} // namespace

TEST(TFileSystemHelper, ReadsWholeFilesLenientlyOrStrictly)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QString missing = installation.path("missing.bin");
    // The lenient read turns a missing file into empty content, so its caller cannot tell missing
    // from empty. The strict read throws, with the system's reason in the text.
    EXPECT_TRUE(helper.readFile(missing).isEmpty());
    EXPECT_EQ(errorOf([&] { helper.readFileStrict(missing); }),
        QString("I/O error on file '%1': No such file or directory").arg(missing).toStdString());

    // The explicit length is needed because the content begins with a zero byte, at which a plain
    // C string would end. It also shows that neither read stops at a zero.
    const QString path = installation.writeFile("data.bin", QByteArray("\x00\x01z", 3));
    EXPECT_EQ(helper.readFile(path), QByteArray("\x00\x01z", 3));
    EXPECT_EQ(helper.readFileStrict(path), QByteArray("\x00\x01z", 3));
}

TEST(TFileSystemHelper, WritesReplaceFilesAndReportFailures)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    // Longer than the new content, so a write that failed to truncate would leave a visible tail.
    const QString path = installation.writeFile("out.bin", "a much longer old content");
    helper.writeFile(path, "new");
    EXPECT_EQ(installation.readFile("out.bin"), QByteArray("new"));

    // The parent directories do not exist, and writing does not create them.
    const QString unreachable = installation.path("no/such/dir/out.bin");
    EXPECT_EQ(errorOf([&] { helper.writeFile(unreachable, "x"); }),
        QString("I/O error on file '%1': Could not open file.").arg(unreachable).toStdString());
    // Text writes report the failure instead of losing the text silently.
    EXPECT_NE(errorOf([&] { helper.writeTextFile(unreachable, "x"); }), "no exception");
    // errorOf yields "no exception" when nothing was thrown, so this requires a failure without
    // fixing its text.
    EXPECT_NE(errorOf([&] { helper.appendTextFile(unreachable, "x"); }), "no exception");

    const QString text = installation.path("log.txt");
    helper.writeTextFile(text, "first\n");
    helper.appendTextFile(text, "second\n");
    EXPECT_EQ(installation.readFile("log.txt"), QByteArray("first\nsecond\n"));
    // Unlike appending, a text write replaces what is there: both earlier lines are gone
    // afterwards.
    helper.writeTextFile(text, "only\n");
    EXPECT_EQ(installation.readFile("log.txt"), QByteArray("only\n"));
}

TEST(TFileSystemHelper, AWriteThatFailsPartWayLeavesThePreviousContent)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QByteArray previous = "the player's options as they were";
    // Both sizes exceed the child's limit of 64 bytes, but they can fail at different moments: the
    // large one while writing, the small one perhaps not until the buffer is flushed. An error at
    // that late point has to be reported too.
    const QByteArray larger(64 * 1024, 'n');
    const QByteArray small(100, 's');
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writes[] = {
        { "bytes", [&](const QString& path) { helper.writeFile(path, larger); } },
        { "text", [&](const QString& path) { helper.writeTextFile(path, QString::fromLatin1(larger)); } },
        // Small enough to wait in the file's buffer until the file is closed.
        { "few bytes", [&](const QString& path) { helper.writeFile(path, small); } },
        { "short text", [&](const QString& path) { helper.writeTextFile(path, QString::fromLatin1(small)); } },
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // Puts the old content back for each round. The child exits with 3 only if the error text
        // starts with the I/O error for this path, since rfind from position 0 is a prefix test;
        // any other outcome gives 1. It leaves through _exit, which runs no destructors, so the
        // child does not tear down objects that the parent goes on using.
        const QString path = installation.writeFile("conf/options.json", previous);
        // The child's disk is full after 64 bytes: the write starts, then fails.
        EXPECT_EXIT(
            {
                quarn::testsupport::limitFileSize(64);
                const std::string error = errorOf([&] { write.write(path); });
                _exit(error.rfind("I/O error on file '" + path.toStdString() + "'", 0) == 0 ? 3 : 1);
            },
            ::testing::ExitedWithCode(3), "");
        // Read by the parent after the child has ended, so it sees what the failed write left on
        // disk. Writing straight into the target would have truncated it to at most 64 bytes.
        EXPECT_EQ(installation.readFile("conf/options.json"), previous);
        EXPECT_EQ(QDir(installation.path("conf")).entryList(QDir::Files), QStringList { "options.json" })
            << "no temporary file is left behind";
    }
}

TEST(TFileSystemHelper, RenamesFilesUnlessTheTargetExists)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QString path = installation.writeFile("a.json", "a");
    const QString taken = installation.writeFile("taken.json", "t");
    // Renaming reports failure by its return value and not by an exception, both for a taken
    // target and for a missing source. The source must survive the first refusal, because the
    // successful rename below uses it.
    EXPECT_FALSE(helper.renameFile(path, taken));
    EXPECT_FALSE(helper.renameFile(installation.path("missing.json"), installation.path("b.json")));
    EXPECT_TRUE(helper.renameFile(path, installation.path("b.json")));
    EXPECT_EQ(installation.readFile("b.json"), QByteArray("a"));
    EXPECT_EQ(installation.readFile("taken.json"), QByteArray("t"));
}

TEST(TFileSystemHelper, RemovesFilesAndMakesDirectories)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QString missing = installation.path("gone.txt");
    // Removing a file that is not there counts as an error and throws.
    EXPECT_EQ(errorOf([&] { helper.removeFile(missing); }), ("Failed to delete file " + missing).toStdString());
    const QString path = installation.writeFile("present.txt", "x");
    helper.removeFile(path);
    EXPECT_FALSE(QFile::exists(path));

    // None of the three levels exists yet; the missing parents are created along with the last
    // one.
    const QDir made = helper.makeDirectory(installation.path("a/b/c"));
    EXPECT_TRUE(made.exists());
    EXPECT_TRUE(helper.directoryExists(installation.path("a/b/c")));
    // The parent in this path is a plain file, so the directory cannot be created whatever the
    // permissions are.
    const QString blocked = installation.writeFile("file", "x") + "/sub";
    EXPECT_EQ(errorOf([&] { helper.makeDirectory(blocked); }),
        QString("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(blocked)).toStdString());
}

TEST(TFileSystemHelper, ContainedPathNeverLeavesItsDirectory)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    QDir().mkpath(installation.path("a/b"));
    // The expected values are built by appending to this string, so it must already be in
    // normalized form.
    const QString base = QDir::cleanPath(installation.path("a/b"));
    // A path that stays inside the base is only normalized. One that would end outside keeps its
    // last component, placed directly in the base: "../bc/f" resolves next to the base and becomes
    // base/f, not base/bc/f. If no name remains, as with "..", the result is the base itself. A
    // leading slash does not make the name absolute.
    const struct {
        const char* name;
        QString expected;
    } cases[] = {
        { "f", base + "/f" },
        { "sub/f", base + "/sub/f" },
        { "./sub/../f", base + "/f" },
        { "../../f", base + "/f" },
        // A sibling that shares the directory's name as a prefix is outside too.
        { "../bc/f", base + "/f" },
        { "../b2", base + "/b2" },
        { "..", base },
        { "../..", base },
        { "", base },
        { "/etc/passwd", base + "/etc/passwd" },
        { "sub/../../x", base + "/x" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(helper.getContainedPath(QDir(base), testCase.name), testCase.expected) << testCase.name;
}

TEST(TFileSystemHelper, JoinsPathsWithSeparators)
{
    const TFileSystemHelper helper;
    EXPECT_EQ(helper.joinPath({}), QString());
    EXPECT_EQ(helper.joinPath({ "a" }), QString("a"));
    EXPECT_EQ(helper.joinPath({ "a", "b" }), QString("a/b"));
    // The leading slash of the first part is kept, and separators go only between parts.
    EXPECT_EQ(helper.joinPath({ "/base", "sub", "f.txt" }), QString("/base/sub/f.txt"));
}

TEST(TFileSystemHelper, ListsPlainFilesWithTheLowBitsOfTheirSize)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    // A directory among the files; the count of two below shows that it is not listed.
    QDir().mkpath(installation.path("list/subdirectory"));
    const QString small = installation.writeFile("list/small.bin", "12345");
    QFile huge(installation.path("list/huge.bin"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(5LL * 1024 * 1024 * 1024)); // sparse: costs no disk space
    huge.close();

    // The size is 32 bits wide, so large files cannot be represented in full and callers must not
    // take it for the true length.
    std::map<QString, qint32> sizes;
    helper.forEachLocalFile(installation.path("list"),
        [&](const shared::TLocalFileInfo& file) { sizes[file.absoluteFilePath] = file.size; });
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[small], 5);
    // 5368709120 bytes minus 4294967296 leaves 1073741824. Bit 31 is clear in this example, so the
    // signed value stays positive.
    EXPECT_EQ(sizes[huge.fileName()], 1073741824); // 5 GiB is 0x1'4000'0000
}

TEST(TFileSystemHelper, SubdirectoriesAreEnteredOrCreated)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    // Only the last level may be created; the directory it goes into must exist already.
    EXPECT_EQ(errorOf([&] { helper.getSubdirectory(installation.path("missing"), "x"); }), "Directory doesn't exist");
    QDir().mkpath(installation.path("top/existing"));
    installation.writeFile("top/existing/keep.txt", "x");
    EXPECT_EQ(helper.getSubdirectory(installation.path("top"), "existing").path(), installation.path("top/existing"));
    EXPECT_EQ(helper.getSubdirectory(installation.path("top"), "new").path(), installation.path("top/new"));
    EXPECT_TRUE(QDir(installation.path("top/new")).exists());
    // A plain file occupies the name, so the subdirectory can be neither entered nor created.
    installation.writeFile("top/blocker", "x");
    EXPECT_EQ(errorOf([&] { helper.getSubdirectory(installation.path("top"), "blocker"); }),
        "Failed to create subdirectory.");
}

TEST(TFileSystemHelper, JsonFilesReportParseErrorsButNotEmptyFiles)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const struct {
        const char* content;
        bool error;
        bool isObject;
    } cases[] = {
        { "{", true, false },
        { "", false, false },
        { "{\"a\":1}", false, true },
    };
    for (const auto& testCase : cases) {
        const QString path = installation.writeFile("doc.json", testCase.content);
        // Starts as the opposite of the expected value, so the check fails if the helper leaves
        // the flag untouched.
        bool error = !testCase.error;
        const QJsonDocument document = helper.readJsonFileAsQJsonDocument(path, error);
        EXPECT_EQ(error, testCase.error) << testCase.content;
        EXPECT_EQ(document.isObject(), testCase.isObject) << testCase.content;
    }
    // A missing file behaves like an empty one: a null document, with the flag actively reset to
    // false.
    bool error = true;
    EXPECT_TRUE(helper.readJsonFileAsQJsonDocument(installation.path("none.json"), error).isNull());
    EXPECT_FALSE(error);
}

TEST(TFileSystemHelper, ImagesRoundTripAndBadImagesReadAsNothing)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    const QString path = installation.path("image.png");
    helper.writeImage(image, path, "PNG");
    const std::shared_ptr<QImage> read = helper.readImage(path, "PNG");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), QSize(4, 3));
    // PNG is lossless, so the colour must come back exactly.
    EXPECT_EQ(read->pixelColor(2, 1), QColor(10, 20, 30));

    // Missing, empty and undecodable files all give a null pointer, so callers must test the
    // result before using it.
    EXPECT_FALSE(helper.readImage(installation.path("none.png"), "PNG"));
    EXPECT_FALSE(helper.readImage(installation.writeFile("empty.png", ""), "PNG"));
    EXPECT_FALSE(helper.readImage(installation.writeFile("text.png", "not an image"), "PNG"));
}

TEST(TFileSystemHelper, AnImageIsMeasuredByItsHeaderBeforeItIsDecoded)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    QImage image(4, 3, QImage::Format_Indexed8);
    image.setColorTable({ qRgb(0, 0, 0) });
    image.fill(0);
    const QString path = installation.path("small.png");
    helper.writeImage(image, path, "PNG");
    EXPECT_TRUE(helper.readImage(path, "PNG", QSize(4, 3)));
    // The file is a valid 4 x 3 image; a required size that differs is enough to refuse it.
    EXPECT_FALSE(helper.readImage(path, "PNG", QSize(256, 256)));

    // The header promises 1.6 billion pixels, so a decoder that believed it would need at least
    // 1.6 GB at one byte per pixel. The file itself stays under 400 bytes, so a big allocation
    // could only come from the declared size.
    const QByteArray huge = pngDeclaring(40000, 40000);
    ASSERT_LT(huge.size(), 400);
    const QString hugePath = installation.writeFile("huge.png", huge);
    EXPECT_FALSE(helper.readImage(hugePath, "PNG"));
    EXPECT_FALSE(helper.readImage(hugePath, "PNG", QSize(256, 256)));
    // Skipping ends the test here, but the checks above have already run in every build.
    if (!shared::tests::TLargestAllocationRecorder::isAvailable())
        GTEST_SKIP() << "allocations can only be watched under AddressSanitizer";
    for (const QSize& required : { QSize(), QSize(256, 256) }) {
        // A new recorder for each round, so that the peak belongs to this one read and not to the
        // building of the test data.
        shared::tests::TLargestAllocationRecorder allocations;
        EXPECT_FALSE(helper.readImage(hugePath, "PNG", required));
        EXPECT_LT(allocations.largest(), size_t(1024 * 1024));
    }
}

TEST(TFileSystemHelper, AnImageOfAnotherFormatThanTheNamedOneIsNotRead)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    // 26 bytes of a GIF whose canvas is 6922 x 35327 pixels: decoding it would allocate the canvas, about a gigabyte.
    const QByteArray gif = QByteArray::fromHex("474946383961 0a1b ff89 00 00 01 2c2c000007 00ac b601 4101 4454");
    // The extension claims PNG while the content is a GIF. The requested format has to decide,
    // without falling back on detection from the content.
    const QString path = installation.writeFile("tile.png", gif);
    for (const QSize& required : { QSize(), QSize(256, 256) }) {
        shared::tests::TLargestAllocationRecorder allocations;
        EXPECT_FALSE(helper.readImage(path, "PNG", required));
        // Only the memory check depends on the recorder, so the refusal itself is tested in every
        // build.
        if (shared::tests::TLargestAllocationRecorder::isAvailable()) {
            EXPECT_LT(allocations.largest(), size_t(1024 * 1024));
        }
    }
    QImage image(2, 2, QImage::Format_Indexed8);
    image.setColorTable({ qRgb(0, 0, 0) });
    image.fill(0);
    // A well-formed image this time: refused as PNG but read as BMP, which shows that the mismatch
    // of formats causes the refusal and not damaged content.
    const QString bmpPath = installation.path("image.bmp");
    helper.writeImage(image, bmpPath, "BMP");
    EXPECT_FALSE(helper.readImage(bmpPath, "PNG"));
    EXPECT_TRUE(helper.readImage(bmpPath, "BMP"));
}

TEST(TFileSystemHelper, BlobsOfPlainFilesReadWhenAsked)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QString path = installation.writeFile("asset.bin", "bytes");
    const auto blob = helper.readFileAsBlob(path);
    // Changed after the blob was made but before its data is asked for. The new content comes
    // back, so creating the blob does not read the file.
    installation.writeFile("asset.bin", "changed");
    EXPECT_EQ(blob->data(), QByteArray("changed"));
    // Existence is checked when the blob is created, so a missing file fails here and not at the
    // first use of the data.
    const QString missing = installation.path("missing.bin");
    EXPECT_EQ(errorOf([&] { helper.readFileAsBlob(missing); }),
        QString("I/O error on file '%1': File does not exist").arg(missing).toStdString());
}

TEST(TFileSystemHelper, PackedFilesComeAsUnpackingBlobs)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const std::string stored = testcodecs::packedBuffer(0, 8, "contents");
    const QString packedPath = installation.writeFile("assets/appearances.dat.lzma", QByteArray::fromStdString(stored));
    // Asked by its plain name when only the packed file exists, and by the packed name itself.
    for (const QString& path : { installation.path("assets/appearances.dat"), packedPath }) {
        const auto blob = helper.readFileAsBlob(path);
        ASSERT_TRUE(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(blob)) << path.toStdString();
        // The blob names the file really on disk, even when it was asked for without the .lzma
        // ending.
        EXPECT_EQ(blob->fileName(), packedPath);
        EXPECT_EQ(blob->data(), QByteArray("contents"));
    }
    // A plain file of the same name wins over the packed one.
    installation.writeFile("assets/appearances.dat", "plain");
    // The packed file is still there, so this shows precedence: the packed name is a fallback for
    // when the plain file is missing.
    const auto plain = helper.readFileAsBlob(installation.path("assets/appearances.dat"));
    EXPECT_FALSE(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(plain));
    EXPECT_EQ(plain->data(), QByteArray("plain"));
}

TEST(TFileSystemHelper, SettingsAreIniFiles)
{
    TTemporaryInstallation installation;
    const TFileSystemHelper helper;
    const QString path = installation.writeFile("settings.ini", "[GROUP]\nkey=value\n");
    const auto settings = helper.openSettings(path);
    // The section and the key are joined with a slash to address a value.
    EXPECT_EQ(settings->value("GROUP/key").toString(), QString("value"));
    EXPECT_EQ(settings->format(), QSettings::IniFormat);
}
