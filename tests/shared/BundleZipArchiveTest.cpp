#include "shared/BundleZipArchive.h"

#include "ExternalTool.h"
#include "PackedBufferTestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shared;
using testcodecs::runTool;
using testcodecs::toStd;

namespace {
QString writeTemporary(const QTemporaryDir& dir, const QString& name, const std::string& bytes)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}
} // namespace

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
    EXPECT_EQ(runTool("unzip", { "-Z1", path }), QByteArray("conf/clientoptions.json\n"));
    EXPECT_EQ(toStd(runTool("unzip", { "-p", path, "conf/clientoptions.json" })), options);

    bundleArchive read;
    ASSERT_TRUE(bundleReadZipArchive(read, zip));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["name"], "conf/clientoptions.json");
    EXPECT_EQ(read[0]["data"], options);
    EXPECT_EQ(read[0]["/**/"], "backup");
    EXPECT_EQ(read[0]["size"], std::to_string(options.size()));
    EXPECT_LT(std::stoul(read[0]["zlen"]), options.size());
    EXPECT_EQ(read[0]["type"], "ZIP");
}

TEST(BundleZipArchive, ReadsAnArchiveMadeByZip)
{
    QTemporaryDir dir;
    writeTemporary(dir, "in/a.txt", "first file");
    writeTemporary(dir, "in/sub/b.bin", std::string(1000, '\x01'));
    runTool("zip", { "-q", "-r", dir.filePath("made.zip"), "in" }, {}, dir.path());
    QFile file(dir.filePath("made.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string zip = toStd(file.readAll());

    bundleArchive read;
    ASSERT_TRUE(bundleReadZipArchive(read, zip));
    std::map<std::string, std::string> files;
    for (auto& entry : read)
        if (entry["size"] != "0")
            files[entry["name"]] = entry["data"];
    EXPECT_EQ(files["in/a.txt"], "first file");
    EXPECT_EQ(files["in/sub/b.bin"], std::string(1000, '\x01'));

    // A damaged entry stops the reading; the entries before it stay, the damaged one without "type".
    const size_t name = zip.find("in/sub/b.bin");
    ASSERT_NE(name, std::string::npos);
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
    EXPECT_EQ(partial.front()["type"], "ZIP");

    EXPECT_FALSE(bundleReadZipArchive(partial, zip.substr(0, zip.size() / 2)));
    EXPECT_TRUE(partial.empty());

    EXPECT_TRUE(bundleReadZipArchive(partial, ""));
    EXPECT_TRUE(partial.empty());
}
