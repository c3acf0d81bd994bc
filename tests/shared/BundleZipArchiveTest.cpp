/*
 * Checks the ZIP reader and writer on archives from three sources: assembled byte by byte, written
 * by bundleWriteZipArchive and made by the zip tool. An archive is a list of string maps with keys
 * such as "name", "data" and "size", so numbers are compared as text. The hand-made archive can
 * claim a size its data does not back up, the written one is read by unzip as well as by the
 * reader, and the tool-made one is damaged at a computed offset to see what a failed read leaves
 * behind.
 */
#include "shared/BundleZipArchive.h"

#include "ExternalTool.h"
#include "HeapUsage.h"
#include "PackedBufferTestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace shared;
using testcodecs::heapBytesInUse;
using testcodecs::runTool;
using testcodecs::toStd;

namespace {
// Creates missing parent folders, so a name may contain directories. The file is closed when the
// function returns, which flushes it before an external tool opens the path. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
QString writeTemporary(const QTemporaryDir& dir, const QString& name, const std::string& bytes)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// Writes the low byte first: 0x04034b50 in 4 bytes becomes 50 4B 03 04, the "PK" signature. The
// count may be at most 8, the width of the value.
void appendLittleEndian(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A one-entry stored archive whose directory claims `claimedSize` bytes for the `data` it holds.
// Claims that do not fit 32 bits are written in a zip64 extra field, as zip64 archivers do.
std::string archiveClaiming(uint64_t claimedSize, const std::string& data)
{
    const std::string name = "conf/clientoptions.json";
    // 0xFFFFFFFF itself counts as too large, because in a 32-bit size field it means that the real
    // size is in the zip64 extra field.
    const bool zip64 = claimedSize >= 0xFFFFFFFFu;
    std::string extra;
    if (zip64) {
        appendLittleEndian(extra, 0x0001, 2);
        // 16 is the size of the two 8-byte values that follow; the unpacked size has to come
        // before the packed one.
        appendLittleEndian(extra, 16, 2);
        appendLittleEndian(extra, claimedSize, 8);
        appendLittleEndian(extra, data.size(), 8);
    }
    const auto crc = static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    // The local header and the directory entry share this run of fields in the same order, so one
    // lambda writes both and they cannot disagree.
    auto common = [&](std::string& out) {
        appendLittleEndian(out, zip64 ? 45 : 20, 2); // version needed
        appendLittleEndian(out, 0, 2); // flags
        appendLittleEndian(out, 0, 2); // stored
        appendLittleEndian(out, 0, 2); // time
        // The date packs the day in the low 5 bits and the month above them: 0x21 is day 1 of
        // month 1 in year 0, which is 1980. A plain 0 would name no valid day.
        appendLittleEndian(out, 0x21, 2); // date
        appendLittleEndian(out, crc, 4);
        appendLittleEndian(out, zip64 ? 0xFFFFFFFFu : data.size(), 4);
        appendLittleEndian(out, zip64 ? 0xFFFFFFFFu : claimedSize, 4);
        appendLittleEndian(out, name.size(), 2);
        appendLittleEndian(out, extra.size(), 2);
    };
    std::string zip;
    appendLittleEndian(zip, 0x04034b50, 4);
    common(zip);
    zip += name + extra + data;

    // Taken before the directory is written, since the end record must give its offset and its
    // size.
    const size_t directoryOffset = zip.size();
    appendLittleEndian(zip, 0x02014b50, 4);
    appendLittleEndian(zip, 45, 2); // made by
    common(zip);
    appendLittleEndian(zip, 0, 2); // comment length
    appendLittleEndian(zip, 0, 2); // disk
    appendLittleEndian(zip, 0, 2); // internal attributes
    appendLittleEndian(zip, 0, 4); // external attributes
    // The offset is 0 because the only local header opens the archive.
    appendLittleEndian(zip, 0, 4); // local header offset
    zip += name + extra;
    const size_t directorySize = zip.size() - directoryOffset;

    appendLittleEndian(zip, 0x06054b50, 4);
    // Two 2-byte disk numbers written as one zero; the next two lines are the entry counts for
    // this disk and in total.
    appendLittleEndian(zip, 0, 4); // disks
    appendLittleEndian(zip, 1, 2);
    appendLittleEndian(zip, 1, 2);
    appendLittleEndian(zip, directorySize, 4);
    appendLittleEndian(zip, directoryOffset, 4);
    appendLittleEndian(zip, 0, 2);
    return zip;
}
} // namespace

TEST(BundleZipArchive, ClaimedSizesBeyondTheBytesPresentAreABadArchive)
{
    const struct {
        uint64_t claimed;
        const char* what;
    } cases[] = {
        { 0xFFFFFFF0u, "4 GiB claimed for one byte" },
        { (uint64_t(1) << 63) + 5, "a zip64 size beyond any string" },
        { 2, "one byte short" },
    };
    for (const auto& c : cases) {
        const size_t heapBefore = heapBytesInUse();
        bundleArchive archive;
        // Starts as true so that a call that throws before assigning also fails the check below.
        bool read = true;
        EXPECT_NO_THROW(read = bundleReadZipArchive(archive, archiveClaiming(c.claimed, "{")));
        EXPECT_FALSE(read) << c.what;
        // The archive is still alive here, so whatever it kept after the refusal counts towards
        // the 16 MiB.
        EXPECT_LT(heapBytesInUse() - heapBefore, size_t(16) << 20) << c.what;
    }
    // The builder itself makes a readable archive when the claim is true.
    bundleArchive archive;
    EXPECT_TRUE(bundleReadZipArchive(archive, archiveClaiming(1, "{")));
    ASSERT_EQ(archive.size(), 1u);
    EXPECT_EQ(archive[0]["data"], "{");
}

TEST(BundleZipArchive, WrittenArchiveIsReadByUnzipAndByUs)
{
    const std::string options = testcodecs::generatedAssetData(50000, 9);
    bundleArchive archive = {
        { { "name", "conf\\clientoptions.json" }, { "data", options }, { "/**/", "backup" } },
        { { "name", "no data" } },
        { { "data", "no name" } },
    };
    const std::string zip = bundleWriteZipArchive(archive);
    ASSERT_FALSE(zip.empty());

    QTemporaryDir dir;
    const QString path = writeTemporary(dir, "backup.zip", zip);
    // The tool prints one name per line, so this exact output also shows that the two incomplete
    // entries were left out.
    EXPECT_EQ(runTool("unzip", { "-Z1", path }), QByteArray("conf/clientoptions.json\n"));
    EXPECT_EQ(toStd(runTool("unzip", { "-p", path, "conf/clientoptions.json" })), options);

    bundleArchive read;
    ASSERT_TRUE(bundleReadZipArchive(read, zip));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["name"], "conf/clientoptions.json");
    EXPECT_EQ(read[0]["data"], options);
    EXPECT_EQ(read[0]["/**/"], "backup");
    EXPECT_EQ(read[0]["size"], std::to_string(options.size()));
    // A packed size below the plain size shows that the entry was compressed and not just stored.
    EXPECT_LT(std::stoul(read[0]["zlen"]), options.size());
    EXPECT_EQ(read[0]["type"], "ZIP");
}

TEST(BundleZipArchive, ReadsAnArchiveMadeByZip)
{
    QTemporaryDir dir;
    writeTemporary(dir, "in/a.txt", "first file");
    writeTemporary(dir, "in/sub/b.bin", std::string(1000, '\x01'));
    // Runs inside the temporary folder so that the stored names start with "in/" and not with the
    // full path.
    runTool("zip", { "-q", "-r", dir.filePath("made.zip"), "in" }, {}, dir.path());
    QFile file(dir.filePath("made.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string zip = toStd(file.readAll());

    bundleArchive read;
    ASSERT_TRUE(bundleReadZipArchive(read, zip));
    // zip -r also stores the folders as entries of size 0, which are skipped. The map makes the
    // checks independent of the order in which zip visited the files.
    std::map<std::string, std::string> files;
    for (auto& entry : read)
        if (entry["size"] != "0")
            files[entry["name"]] = entry["data"];
    EXPECT_EQ(files["in/a.txt"], "first file");
    EXPECT_EQ(files["in/sub/b.bin"], std::string(1000, '\x01'));

    // A damaged entry stops the reading; the entries before it stay, the damaged one without "type".
    const size_t name = zip.find("in/sub/b.bin");
    ASSERT_NE(name, std::string::npos);
    // A local header has 30 fixed bytes before the name, with the length of the extra field at
    // offsets 28 and 29. The name takes 12 bytes, so the packed data starts at name + 12 +
    // extraLength.
    const size_t header = name - 30;
    const size_t extraLength = uint8_t(zip[header + 28]) | uint8_t(zip[header + 29]) << 8;
    std::string corrupt = zip;
    const size_t data = name + 12 + extraLength;
    corrupt[data] = static_cast<char>(corrupt[data] ^ 0xFF);
    corrupt[data + 1] = static_cast<char>(corrupt[data + 1] ^ 0xFF);
    bundleArchive partial;
    EXPECT_FALSE(bundleReadZipArchive(partial, corrupt));
    ASSERT_FALSE(partial.empty());
    EXPECT_EQ(partial.back()["name"], "in/sub/b.bin");
    EXPECT_EQ(partial.back().count("type"), 0u);
    // zip stores the folder "in/" ahead of its contents, so an intact entry precedes the damaged
    // one whichever file comes first.
    EXPECT_EQ(partial.front()["type"], "ZIP");

    // The cut removes the directory at the end. The archive still holds entries from the previous
    // read, so the empty result shows that reading clears it first.
    EXPECT_FALSE(bundleReadZipArchive(partial, zip.substr(0, zip.size() / 2)));
    EXPECT_TRUE(partial.empty());

    // Empty input is a success without entries, unlike the cut archive above.
    EXPECT_TRUE(bundleReadZipArchive(partial, ""));
    EXPECT_TRUE(partial.empty());
}
