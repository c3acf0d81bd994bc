/*
 * Checks that settings can be exported to a zip archive and restored from it. The collect
 * functions list files with their archive directories, TConfigBackupWriter packs them, and
 * TConfigBackupReader examines an archive on construction and writes files only in restore.
 * Archives with forbidden entry names are therefore refused before restore can be called, while
 * write failures surface from restore itself. The tests work in temporary installations and mostly
 * compare snapshots of the files on disk, taken before and after.
 */
#include "config/ConfigBackupFiles.h"
#include "config/TConfigBackupReader.h"
#include "config/TConfigBackupWriter.h"

#include "shared/BundleZipArchive.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TTemporaryInstallation.h"

#include <QDirIterator>
#include <zip.h>

#include <gtest/gtest.h>

#include <map>

using namespace quarn::config;
using quarn::testsupport::TTemporaryInstallation;

namespace {

const QStringList allowedDirectories { "conf", "characterdata", "minimap" };

// Every file below the base directory except the program directory, by relative path.
std::map<QString, QByteArray> filesBelow(const TTemporaryInstallation& installation)
{
    std::map<QString, QByteArray> files;
    const QDir base(installation.basePath());
    QDirIterator walk(installation.basePath(), QDir::Files, QDirIterator::Subdirectories);
    // Only files are collected, so a directory that is created or left empty does not change the
    // result.
    while (walk.hasNext()) {
        const QString path = walk.next();
        // Relative keys let snapshots of two installations with different base paths be compared
        // directly.
        files[base.relativeFilePath(path)] = installation.readFile(base.relativeFilePath(path));
    }
    return files;
}

// A zip written directly with libzip, so names can hold what the program's own writer would never produce.
QByteArray rawZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // The archive takes over the source and zip_close releases it, so this extra reference keeps
    // the buffer alive for reading the bytes back.
    zip_source_keep(target);
    // The last argument 0 leaves ownership of the data with the caller and libzip does not copy
    // it, so the entries must stay alive until zip_close has read them. ZIP_FL_ENC_RAW stores the
    // names unconverted.
    for (const auto& [name, data] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, data.data(), data.size(), 0), ZIP_FL_ENC_RAW);
    // The archive is written into the buffer only here, so its size and bytes must be fetched
    // afterwards.
    zip_close(zip);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    QByteArray bytes(static_cast<int>(stat.size), '\0');
    zip_source_open(target);
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    // Drops the reference taken by zip_source_keep, which is the last one once the archive is
    // closed.
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Only constructs the reader and never calls restore, so a returned message proves that the
// constructor refused the archive. Exceptions of other types pass through and fail the test.
std::string readerError(const QString& archivePath)
{
    try {
        TConfigBackupReader(std::make_shared<::shared::TFileSystemHelper>(), archivePath, allowedDirectories);
    } catch (const TConfigBackupReader::TConfigBackupException& exception) {
        return exception.what();
    }
    return "no exception";
}

class ConfigBackupTest : public ::testing::Test {
protected:
    std::shared_ptr<::shared::TFileSystemHelper> files = std::make_shared<::shared::TFileSystemHelper>();
    quarn::testsupport::TIdTranslator translator;
};

} // namespace

TEST_F(ConfigBackupTest, OptionsExportRestoresTheSameFilesInAnotherInstallation)
{
    TTemporaryInstallation source;
    source.writeFile("conf/clientoptions.json", R"({"clientOptionsVersion": 6})");
    source.writeFile("characterdata/123/sidebars.json", R"({"preyWidgetOptions": {}})");
    source.writeFile("characterdata/123/actionbars.json", "{}");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end: 2 bytes plus the 7 of " binary" make 9.
    source.writeFile("characterdata/77/actionbars.json", QByteArray("\x00\xff binary", 9));
    source.writeFile("minimap/tile.png", "not part of the options");
    const quarn::shared::TQuarnFileSystemHelper sourceHelper(QDir(source.basePath()), files);

    const TBackupFileList list = collectOptionsBackupFiles(sourceHelper);
    // One file from conf and three from characterdata; the minimap tile does not belong to an
    // options export.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.front().second, "conf");
    const QString archivePath = source.path("export.zip");
    TConfigBackupWriter(files, list).write(archivePath);

    TTemporaryInstallation target;
    // An existing file with other content shows that restoring overwrites it.
    target.writeFile("conf/clientoptions.json", "older options");
    const TConfigBackupReader reader(files, archivePath, allowedDirectories);
    EXPECT_TRUE(reader.containsConfiguration());
    reader.restore(QDir(target.basePath()));

    std::map<QString, QByteArray> expected = filesBelow(source);
    // The tile was never exported, and the archive itself lies below the source directory, so both
    // must leave the expected map.
    expected.erase("minimap/tile.png");
    expected.erase("export.zip");
    EXPECT_EQ(filesBelow(target), expected);
}

TEST_F(ConfigBackupTest, ExportListsAndEntryNames)
{
    TTemporaryInstallation installation;
    installation.writeFile("conf/clientoptions.json", "{}");
    installation.writeFile("minimap/a.png", "a");
    installation.writeFile("minimap/sub/b.png", "b");
    const quarn::shared::TQuarnFileSystemHelper helper(QDir(installation.basePath()), files);

    // The entry is derived from the path alone; 123.json is never created here.
    EXPECT_EQ(makeBackupFileEntry(installation.path("characterdata/123.json"), QDir(installation.basePath())).second,
        "characterdata");
    EXPECT_EQ(collectOptionsBackupFiles(helper).size(), 1u) << "an empty character directory adds nothing";

    TConfigBackupWriter(files, collectMinimapBackupFiles(helper)).write(installation.path("minimap.zip"));
    ::shared::bundleArchive archive;
    // The archive is unpacked without TConfigBackupReader, so the names are seen as stored,
    // including the subdirectory sub.
    ASSERT_TRUE(::shared::bundleReadZipArchive(archive, installation.readFile("minimap.zip").toStdString()));
    std::set<std::string> names;
    for (const auto& entry : archive)
        names.insert(entry.at("name"));
    EXPECT_EQ(names, (std::set<std::string> { "minimap/a.png", "minimap/sub/b.png" }));
}

TEST_F(ConfigBackupTest, ExportOfAMissingFileFailsInsteadOfArchivingItEmpty)
{
    TTemporaryInstallation installation;
    const TBackupFileList list { { installation.path("conf/clientoptions.json"), "conf" } };
    EXPECT_THROW(TConfigBackupWriter(files, list).write(installation.path("export.zip")), std::runtime_error);
    // A failed export must not leave an archive behind that could pass for a usable backup.
    EXPECT_FALSE(QFileInfo::exists(installation.path("export.zip")));
}

TEST_F(ConfigBackupTest, RestoreSkipsEntriesOutsideTheAllowedDirectories)
{
    TTemporaryInstallation installation;
    // Directories are matched by their whole name, so "conference" does not count as "conf".
    // Entries outside the allowed directories are skipped without an error, and "./" and double
    // slashes are reduced: "conf//x.json" lands in conf/x.json.
    installation.writeFile("in.zip",
        rawZip({ { "screenshots/a.png", "x" }, { "minimap/./conf.png", "m" }, { "conf//x.json", "c" },
            { "conference/y.json", "n" } }));
    const TConfigBackupReader reader(files, installation.path("in.zip"), allowedDirectories);
    EXPECT_TRUE(reader.containsConfiguration());
    reader.restore(QDir(installation.basePath()));

    // The archive lies in the directory being restored to, so it shows up in the snapshot too.
    std::map<QString, QByteArray> expected { { "in.zip", installation.readFile("in.zip") },
        { "minimap/conf.png", "m" }, { "conf/x.json", "c" } };
    EXPECT_EQ(filesBelow(installation), expected);
}

TEST_F(ConfigBackupTest, ConfigurationIsDetectedByName)
{
    TTemporaryInstallation installation;
    installation.writeFile("minimap.zip", rawZip({ { "minimap/a.png", "a" } }));
    // A file of zero bytes is read as an archive without entries, unlike text that is no zip,
    // which throws.
    installation.writeFile("empty.zip", QByteArray());
    EXPECT_FALSE(TConfigBackupReader(files, installation.path("minimap.zip"), allowedDirectories).containsConfiguration());
    EXPECT_FALSE(TConfigBackupReader(files, installation.path("empty.zip"), allowedDirectories).containsConfiguration());
}

TEST_F(ConfigBackupTest, HostileOrBrokenArchivesAreRefusedBeforeAnythingIsWritten)
{
    // A valid conf/a.json comes first in each case, so the test shows that one bad name refuses
    // the whole archive instead of being skipped. A ".." is refused even where the resolved path
    // would stay in an allowed directory, as with "characterdata/../conf/x.json".
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string error;
    } cases[] = {
        { "directory entry", { { "conf/a.json", "a" }, { "characterdata/", "" } }, "configbackup_unsupported_format" },
        { "climbing inside", { { "conf/a.json", "a" }, { "characterdata/../conf/x.json", "x" } },
            "configbackup_unsupported_format" },
        { "climbing out", { { "conf/a.json", "a" }, { "conf/../../outside.json", "x" } },
            "configbackup_unsupported_format" },
        { "absolute path", { { "conf/a.json", "a" }, { "/tmp/conf/x.json", "x" } }, "configbackup_unsupported_format" },
        { "backslashes", { { "conf/a.json", "a" }, { "conf\\..\\..\\x.json", "x" } },
            "configbackup_unsupported_format" },
        { "trailing backslash", { { "conf/a.json", "a" }, { "conf\\", "" } }, "configbackup_unsupported_format" },
        { "drive letter", { { "conf/a.json", "a" }, { "C:/conf/x.json", "x" } }, "configbackup_unsupported_format" },
    };
    for (const auto& testCase : cases) {
        // A new installation for each case keeps files from one case out of the next snapshot.
        TTemporaryInstallation installation;
        installation.writeFile("in.zip", rawZip(testCase.entries));
        const auto before = filesBelow(installation);
        EXPECT_EQ(readerError(installation.path("in.zip")).substr(0, testCase.error.size()), testCase.error)
            << testCase.what;
        EXPECT_EQ(filesBelow(installation), before) << testCase.what;
    }
}

TEST_F(ConfigBackupTest, UnreadableArchivesGiveTheirMessages)
{
    TTemporaryInstallation installation;
    installation.writeFile("text.zip", "this is no zip archive");
    // rfind with position 0 tests for a prefix, so the message may go on with details.
    EXPECT_EQ(readerError(installation.path("text.zip")).rfind("configbackup_unpack_failed", 0), 0u);

    QByteArray truncated = rawZip({ { "conf/a.json", std::string(4000, 'a') } });
    // A zip keeps its directory at the end: 30 bytes remove the 22-byte end record and 8 bytes of
    // the directory before it.
    truncated.chop(30);
    installation.writeFile("truncated.zip", truncated);
    EXPECT_EQ(readerError(installation.path("truncated.zip")).rfind("configbackup_unpack_failed", 0), 0u);
    EXPECT_FALSE(QFileInfo::exists(installation.path("conf/a.json")));

    const std::string missing = readerError(installation.path("missing.zip"));
    EXPECT_EQ(missing.rfind("configbackup_read_backup_failed I/O error on file", 0), 0u) << missing;
}

TEST_F(ConfigBackupTest, AWriteFailureNamesTheTarget)
{
    TTemporaryInstallation installation;
    installation.writeFile("in.zip", rawZip({ { "conf/x.json", "x" } }));
    // A directory with the target's name makes writing the file impossible, while the archive
    // itself stays valid and the constructor succeeds.
    QDir(installation.path("conf/x.json")).mkpath(".");
    const TConfigBackupReader reader(files, installation.path("in.zip"), allowedDirectories);
    try {
        reader.restore(QDir(installation.basePath()));
        FAIL() << "no exception";
    } catch (const TConfigBackupReader::TConfigBackupException& exception) {
        // The message id is followed by the absolute path of the target; whatever comes after that
        // is not compared.
        const std::string expected = "configbackup_write_file_failed " + installation.path("conf/x.json").toStdString();
        EXPECT_EQ(std::string(exception.what()).substr(0, expected.size()), expected);
    }
}

TEST_F(ConfigBackupTest, AFailedRestoreLeavesEveryOldFileAsItWas)
{
    TTemporaryInstallation installation;
    installation.writeFile("conf/clientoptions.json", "old options");
    installation.writeFile("characterdata/7/actionbars.json", "old bars");
    // A file where the archive needs a directory: the second entry cannot be written.
    installation.writeFile("characterdata/blocked", "a file, not a directory");
    // The blocked entry comes last, after two that could be replaced. Restoring must therefore not
    // leave those two with new content when the third fails.
    installation.writeFile("in.zip",
        rawZip({ { "conf/clientoptions.json", "new options" }, { "characterdata/7/actionbars.json", "new bars" },
            { "characterdata/blocked/sidebars.json", "x" } }));
    const auto before = filesBelow(installation);

    const TConfigBackupReader reader(files, installation.path("in.zip"), allowedDirectories);
    EXPECT_THROW(reader.restore(QDir(installation.basePath())), TConfigBackupReader::TConfigBackupException);
    EXPECT_EQ(filesBelow(installation), before);
}
