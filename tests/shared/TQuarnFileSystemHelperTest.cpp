/*
 * Checks how TQuarnFileSystemHelper turns directory kinds and file names into paths and reads and
 * writes the files behind them, together with free functions that start the launcher, locate
 * directories and build version texts, file names and reset times. TInstallation gives a test its
 * own temporary base directory with a helper on it; files are put there through one member and
 * read through the other. Some expected paths follow the test program's own directory, and those
 * beginning with ":/" are Qt resources compiled into the program.
 */
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "support/ErrorOf.h"
#include "support/EventLoopWait.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

using quarn::shared::EDirectoryKind;
using quarn::shared::ELauncherStartMode;
using quarn::shared::TQuarnFileSystemHelper;
using quarn::testsupport::errorOf;
using quarn::testsupport::TTemporaryInstallation;
using quarn::testsupport::waitUntil;

namespace {
// The order matters: the helper's initializer asks files for its path, so files must be built
// first. On destruction the helper goes before the directory it works in.
struct TInstallation {
    TTemporaryInstallation files;
    TQuarnFileSystemHelper helper { QDir(files.basePath()), std::make_shared<shared::TFileSystemHelper>() };
};
} // namespace

TEST(TQuarnFileSystemHelper, MissingBaseDirectoryIsRejectedOnlyWithAGenericHelper)
{
    TTemporaryInstallation installation;
    const QString missing = installation.path("nowhere");
    try {
        TQuarnFileSystemHelper helper(QDir(missing), std::make_shared<shared::TFileSystemHelper>());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), QString("base directory '%1' does not exist").arg(missing).toStdString());
    }
    // Without a generic helper the constructor skips the check and accepts the very path it
    // rejected above.
    EXPECT_NO_THROW(TQuarnFileSystemHelper(QDir(missing), nullptr));
}

TEST(TQuarnFileSystemHelper, EveryDirectoryKindResolvesUnderItsParent)
{
    TInstallation installation;
    const QString base = installation.files.basePath();
    const QString application = QCoreApplication::applicationDirPath();
    const struct {
        EDirectoryKind kind;
        QString path;
    } cases[] = {
        { EDirectoryKind::Assets, base + "/assets" },
        { EDirectoryKind::Minimap, base + "/minimap" },
        { EDirectoryKind::TemporaryMinimap, base + "/tempminimap" },
        { EDirectoryKind::Cache, base + "/cache" },
        { EDirectoryKind::Conf, base + "/conf" },
        { EDirectoryKind::Log, base + "/log" },
        { EDirectoryKind::CrashDumps, base + "/crashdump" },
        { EDirectoryKind::StoreImages, base + "/storeimages" },
        { EDirectoryKind::Licences, base + "/3rdpartylicences" },
        { EDirectoryKind::AngleV1, application + "/angle_v1" },
        { EDirectoryKind::AngleCurrent, application + "/angle_current" },
        { EDirectoryKind::CharacterData, base + "/characterdata" },
        { EDirectoryKind::Screenshots, base + "/screenshots" },
        { EDirectoryKind::Tutorial, ":/tutorial" },
        { EDirectoryKind::Sounds, base + "/sounds" },
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(installation.helper.getDirectoryPath(testCase.kind), testCase.path) << int(testCase.kind);
        // Asking for a path must not create the directory. Paths outside the base directory are
        // left out of the check, as the resource path and the directories beside the executable
        // may exist anyway.
        EXPECT_FALSE(QDir(testCase.path).exists() && testCase.path.startsWith(base)) << "created too early";
    }
    EXPECT_EQ(installation.helper.getFilePath(EDirectoryKind::Tutorial, "clientoptions.json"),
        QString(":/tutorial/clientoptions.json"));
    // A value outside the enum gives empty strings instead of an exception.
    EXPECT_EQ(installation.helper.getDirectoryName(static_cast<EDirectoryKind>(99)), QString());
    EXPECT_EQ(installation.helper.getParentPath(static_cast<EDirectoryKind>(99)), QString());

    // Unlike getDirectoryPath, which left this directory uncreated in the loop above, this call
    // creates it.
    EXPECT_EQ(installation.helper.getCrashDumpDirectory().path(), base + "/crashdump");
    EXPECT_TRUE(QDir(base + "/crashdump").exists());
}

TEST(TQuarnFileSystemHelper, NamedFilesResolveInTheirDirectories)
{
    TInstallation installation;
    const QString base = installation.files.basePath();
    TQuarnFileSystemHelper& helper = installation.helper;
    const TQuarnFileSystemHelper::TTileCoordinate tile { 32000, 31744, 7 };
    // getFilePath keeps a subdirectory in the name, as in a/b.ogg, whereas the screenshot,
    // character and conf paths keep just the last part, so ../../evil.png becomes evil.png. The
    // calls run while the table is being built.
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        { helper.getConfFilePath("config.ini"), base + "/conf/config.ini" },
        { helper.getConfFilePath("clientoptions.json"), base + "/conf/clientoptions.json" },
        { helper.getConfFilePath("gpublacklist.json"), base + "/conf/gpublacklist.json" },
        { helper.getLogFilePath("client.log"), base + "/log/client.log" },
        { helper.getLogTextFilePath("chat"), base + "/log/chat.txt" },
        { helper.getCompendiumPath(), base + "/cache/compendium.json" },
        { helper.getEventSchedulePath(), base + "/cache/eventschedule.json" },
        { helper.getOnlineNumbersPath(), base + "/cache/onlinenumbers.json" },
        { helper.getBoostedCreaturePath(), base + "/cache/boostedcreature.json" },
        { helper.getMinimapMarkersPath(), base + "/minimap/minimapmarkers.bin" },
        { helper.getMinimapColorImagePath(tile), base + "/minimap/Minimap_Color_32000_31744_7.png" },
        { helper.getMinimapWaypointCostImagePath(tile), base + "/minimap/Minimap_WaypointCost_32000_31744_7.png" },
        { helper.getScreenshotPath("shot.png"), base + "/screenshots/shot.png" },
        { helper.getFilePath(EDirectoryKind::Sounds, "a/b.ogg"), base + "/sounds/a/b.ogg" },
        { helper.getCharacterDirectory("4711").path(), base + "/characterdata/4711" },
        // Names that try to climb out stay inside their directory.
        { helper.getScreenshotPath("../../evil.png"), base + "/screenshots/evil.png" },
        { helper.getCharacterDirectory("../conf").path(), base + "/characterdata/conf" },
        { helper.getConfFilePath("../characterdata/x.json"), base + "/conf/x.json" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(testCase.actual, testCase.expected);
    // Created by the getCharacterDirectory call in the table.
    EXPECT_TRUE(QDir(base + "/characterdata/4711").exists());
    EXPECT_EQ(helper.getTranslationFileName(), QString("client.en"));
    installation.files.writeFile("assets/catalog-sound.json", "[{\"file\":\"a.ogg\",\"type\":\"sound\"}]");
    EXPECT_EQ(helper.readSoundCatalog().array().size(), 1);
    // The built-in tutorial catalogue offers one recording with its hint document, both on the maker's servers.
    const QJsonArray tutorials = helper.readTutorialCatalog().object().value("sessiondumps").toArray();
    // Has to stop the test when it fails, because the loop below takes the first element.
    ASSERT_EQ(tutorials.size(), 1);
    for (const char* key : { "url", "hints" })
        EXPECT_EQ(QUrl(tutorials[0].toObject().value(key).toString()).host(), "static.quarn.com") << key;
    EXPECT_EQ(helper.getTranslationDirectory(), QCoreApplication::applicationDirPath());
}

TEST(TQuarnFileSystemHelper, LogTextFilesGetASafeNameInsideTheLogDirectory)
{
    TInstallation installation;
    const QString log = installation.files.basePath() + "/log/";
    TQuarnFileSystemHelper& helper = installation.helper;
    // Forbidden characters are replaced one for one: ../../conf yields six underscores before
    // conf, two for each pair of dots and one for each slash. Trailing dots and blanks are cut
    // instead, but ".." becomes two underscores and an empty name one, so some name is left. 300
    // characters shrink to 100 before .txt is added, and letters outside ASCII stay.
    const struct {
        QString name;
        QString file;
    } cases[] = {
        { "Trade", "Trade.txt" },
        { "../../conf/clientoptions", "______conf_clientoptions.txt" },
        { "..", "__.txt" },
        { "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.txt" },
        { QString("tab\tnew\nline") + QChar(0x7f), "tab_new_line_.txt" },
        { "dots and blanks. . ", "dots and blanks.txt" },
        { "", "_.txt" },
        { QString(300, QChar('x')), QString(100, QChar('x')) + ".txt" },
        { QStringLiteral("Gr\u00fc\u00dfe"), QStringLiteral("Gr\u00fc\u00dfe.txt") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(helper.getLogTextFilePath(c.name), log + c.file) << c.name.toStdString();
    // Writing goes through the same replacement: the file lands in the log directory, and nothing
    // appears one level up, where the name pointed.
    helper.appendToLogTextFile("../escape", "kept inside\n");
    EXPECT_EQ(installation.files.readFile("log/___escape.txt"), QByteArray("kept inside\n"));
    EXPECT_FALSE(QFile::exists(installation.files.basePath() + "/escape.txt"));
}

TEST(TQuarnFileSystemHelper, TheTutorialsOptionsAreCompiledInAndWithoutThemLoadingFails)
{
    TInstallation installation;
    const QJsonObject options = installation.helper.readTutorialClientOptions().object().value("options").toObject();
    EXPECT_EQ(options.value("mapWindowHeight"), QJsonValue(416));

    // A build without the document, or one whose copy cannot be read.
    class TUnreadableFiles : public shared::TFileSystemHelper {
    public:
        explicit TUnreadableFiles(QByteArray bytes)
            : m_bytes(std::move(bytes))
        {
        }
        // Answers with the same bytes whatever path is asked for, which lets the test replace a
        // document that is compiled into the program.
        QByteArray readFile(const QString&) const override { return m_bytes; }

    private:
        QByteArray m_bytes;
    };
    // No bytes, an array where an object is needed, and an object that breaks off. Empty input is
    // refused here, although an empty file of the user's own options is read as a null document.
    for (const QByteArray& bytes : { QByteArray(), QByteArray("[1]"), QByteArray("{\"options\": ") }) {
        SCOPED_TRACE(bytes.toStdString());
        const TQuarnFileSystemHelper helper(
            QDir(installation.files.basePath()), std::make_shared<TUnreadableFiles>(bytes));
        // rfind with start position 0 can match at the very beginning only, so this is a prefix
        // test; it leaves the rest of the message open.
        EXPECT_TRUE(errorOf([&] {
            helper.readTutorialClientOptions();
        }).rfind("Unable to load ':/tutorial/clientoptions.json'", 0)
            == 0)
            << errorOf([&] { helper.readTutorialClientOptions(); });
    }
}

TEST(TQuarnFileSystemHelper, UserDataDirectoryMovesOnlyConfAndCharacterData)
{
    TInstallation installation;
    const QString base = installation.files.basePath();
    const QString other = installation.files.path("elsewhere");
    installation.helper.setUserDataDirectory(QDir(other));
    EXPECT_EQ(installation.helper.getDirectoryPath(EDirectoryKind::Conf), other + "/conf");
    EXPECT_EQ(installation.helper.getDirectoryPath(EDirectoryKind::CharacterData), other + "/characterdata");
    EXPECT_EQ(installation.helper.getDirectoryPath(EDirectoryKind::Cache), base + "/cache");
    // A directory made from an empty path withdraws the override, and conf is found under the base
    // directory again.
    installation.helper.setUserDataDirectory(QDir(QString()));
    EXPECT_EQ(installation.helper.getDirectoryPath(EDirectoryKind::Conf), base + "/conf");
}

TEST(TQuarnFileSystemHelper, ConfigFileIsTheInstallationsOrTheBuiltInCopy)
{
    TInstallation installation;
    // With no file in the installation, the settings come from the copy in the resources.
    EXPECT_EQ(installation.helper.openConfigSettings()->fileName(), QString(":/conf/config.ini"));
    EXPECT_EQ(installation.helper.openConfigSettings()->value("GRAPHICS/qsgAtlasWidth").toInt(), 4096);
    // Written after the helper's first use: the choice between file and built-in copy is made
    // again at each openConfigSettings call.
    const QString path = installation.files.writeFile("conf/config.ini", "[GRAPHICS]\nqsgAtlasWidth=1024\n");
    EXPECT_EQ(installation.helper.openConfigSettings()->fileName(), path);
    EXPECT_EQ(installation.helper.openConfigSettings()->value("GRAPHICS/qsgAtlasWidth").toInt(), 1024);
}

TEST(TQuarnFileSystemHelper, JsonFilesAreReadLenientlyOrStrictly)
{
    TInstallation installation;
    TQuarnFileSystemHelper& helper = installation.helper;
    installation.files.writeFile("cache/compendium.json", "{broken");
    const QString options = installation.files.writeFile("conf/clientoptions.json", "{broken");
    // A broken compendium is read as an empty object, so its callers go on without the data.
    // Broken client options throw instead and name the file.
    EXPECT_TRUE(helper.readCompendium().isObject());
    EXPECT_TRUE(helper.readCompendium().object().isEmpty());
    EXPECT_EQ(errorOf([&] { helper.readClientOptions(); }),
        QString("Unable to load '%1', file might be corrupted").arg(options).toStdString());

    installation.files.writeFile("cache/compendium.json", "");
    installation.files.writeFile("conf/clientoptions.json", "");
    // An empty file counts as corrupt for neither reader. Both return a null document, which
    // differs from the empty object that the broken compendium gave.
    EXPECT_TRUE(helper.readCompendium().isNull());
    EXPECT_TRUE(helper.readClientOptions().isNull());

    const QJsonDocument document(QJsonObject { { "maxeditdate", 5 } });
    helper.writeCompendium(document);
    helper.writeEventSchedule(document);
    helper.writeOnlineNumbers(document);
    helper.writeBoostedCreature(document);
    helper.writeClientOptions(document);
    EXPECT_EQ(helper.readCompendium(), document);
    EXPECT_EQ(helper.readEventSchedule(), document);
    EXPECT_EQ(helper.readOnlineNumbers(), document);
    EXPECT_EQ(helper.readBoostedCreature(), document);
    EXPECT_EQ(helper.readClientOptions(), document);
    // Reading the document back cannot show its layout, so the raw file is checked: client options
    // are written indented, one entry a line.
    EXPECT_TRUE(installation.files.readFile("conf/clientoptions.json").contains("\n    \"maxeditdate\": 5"));
}

TEST(TQuarnFileSystemHelper, OldestCrashDumpAndItsCompanions)
{
    TInstallation installation;
    TQuarnFileSystemHelper& helper = installation.helper;
    // The crash dump directory does not hold anything yet; the answer is an empty path, not an
    // error.
    EXPECT_EQ(helper.getOldestCrashDumpPath(), QString());
    const QString older = installation.files.writeFile("crashdump/a.dmp", "a");
    installation.files.writeFile("crashdump/b.dmp", "b");
    installation.files.writeFile("crashdump/a.dmp.json", "{\"ProductName\":\"Quarn Client\"}");
    installation.files.writeFile("crashdump/a.dmp.session", "s");
    installation.files.writeFile("crashdump/notes.txt", "keep");
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The two dumps were written moments apart and might carry the same time, so one is set back
    // two days to make the order certain. Setting a file time needs the file to be open.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    file.close();

    const QString oldest = helper.getOldestCrashDumpPath();
    EXPECT_EQ(oldest, older);
    // A companion's name is the dump's whole file name with an ending added, so a.dmp leads to
    // a.dmp.json and not to a.json.
    EXPECT_EQ(helper.getCrashDumpMetadataFileName(oldest), QString("a.dmp.json"));
    EXPECT_EQ(helper.getCrashDumpSessionFileName(oldest), QString("a.dmp.session"));
    EXPECT_EQ(helper.readCrashDumpMetadata(oldest), QByteArray("{\"ProductName\":\"Quarn Client\"}"));

    helper.deleteAllCrashDumps();
    // The dumps and their companions are gone, b.dmp without ever having had any, while the
    // unrelated text file is left alone.
    EXPECT_EQ(QDir(installation.files.path("crashdump")).entryList(QDir::Files), QStringList { "notes.txt" });
}

TEST(TQuarnFileSystemHelper, MinimapFilesRoundTrip)
{
    TInstallation installation;
    TQuarnFileSystemHelper& helper = installation.helper;
    const TQuarnFileSystemHelper::TTileCoordinate tile { 256, 512, 7 };
    // No tile file exists yet, so the result tests false instead of an exception being thrown.
    EXPECT_FALSE(helper.readMinimapColorImage(tile));
    QImage image(256, 256, QImage::Format_Indexed8);
    // fill(1) below sets each pixel to index 1 of this table, so the colour expected after reading
    // is 51, 102, 153.
    image.setColorTable({ qRgb(0, 0, 0), qRgb(51, 102, 153) });
    image.fill(1);
    helper.writeMinimapColorImage(tile, image);
    helper.writeMinimapWaypointCostImage(tile, image);
    ASSERT_TRUE(helper.readMinimapColorImage(tile));
    EXPECT_EQ(helper.readMinimapColorImage(tile)->pixelColor(3, 3), QColor(51, 102, 153));
    ASSERT_TRUE(helper.readMinimapWaypointCostImage(tile));
    // A tile file of another size is refused by its header, whichever reader asks.
    helper.writeMinimapColorImage(tile, image.copy(0, 0, 512, 256));
    // The result also shows that the 512 by 256 image was written: had the write been refused, the
    // earlier valid tile would still be there and be read.
    EXPECT_FALSE(helper.readMinimapColorImage(tile));

    EXPECT_TRUE(helper.readMinimapMarkers().isEmpty());
    helper.writeMinimapMarkers("markers");
    EXPECT_EQ(helper.readMinimapMarkers(), QByteArray("markers"));

    installation.files.writeFile("tempminimap/a.png", "x");
    installation.files.writeFile("tempminimap/b.bin", "x");
    installation.files.writeFile("tempminimap/c.txt", "x");
    helper.clearTemporaryMinimap();
    // Clearing removes the png and bin files and keeps those with other endings.
    EXPECT_EQ(QDir(installation.files.path("tempminimap")).entryList(QDir::Files), QStringList { "c.txt" });
}

TEST(TQuarnFileSystemHelper, TextFilesLicencesAndScreenshots)
{
    TInstallation installation;
    TQuarnFileSystemHelper& helper = installation.helper;
    // Without a licence directory the text is empty.
    EXPECT_EQ(helper.getAllLicenseTexts(), QString());
    installation.files.writeFile("3rdpartylicences/qt.txt", "Qt licence");
    installation.files.writeFile("3rdpartylicences/zlib.txt", "zlib licence \xc3\xa9");
    const QString texts = helper.getAllLicenseTexts();
    // Either order of the files is accepted. The texts are joined by a blank line with nothing
    // after the last one, and the bytes C3 A9 are decoded as UTF-8.
    EXPECT_TRUE(
        texts == QString("Qt licence\n\nzlib licence \u00e9") || texts == QString("zlib licence \u00e9\n\nQt licence"))
        << texts.toStdString();

    helper.appendToLogTextFile("chat", "one\n");
    // The second call must add to the file, not replace it.
    helper.appendToLogTextFile("chat", "two\n");
    EXPECT_EQ(installation.files.readFile("log/chat.txt"), QByteArray("one\ntwo\n"));
    helper.writeSystemSurvey("survey");
    EXPECT_EQ(installation.files.readFile("log/systemsurvey.txt"), QByteArray("survey"));
    // The text comes first and the path second, and the path is used as given, outside the
    // helper's directories.
    helper.writeTextFile("text", installation.files.path("free.txt"));
    EXPECT_EQ(installation.files.readFile("free.txt"), QByteArray("text"));

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    helper.writeScreenshot("shot.png", image);
    // The first bytes of the PNG signature, to show that the image was encoded and not just stored
    // under that name.
    EXPECT_TRUE(installation.files.readFile("screenshots/shot.png").startsWith("\x89PNG"));
}

namespace {
// A stand-in launcher that records its arguments, one a line, beside itself.
void writeRecordingLauncher(const TTemporaryInstallation& installation)
{
    // The script writes to a temporary name and renames it at the end, so whoever sees
    // arguments.txt finds the complete list. Its file names are relative, so they land beside the
    // launcher only if it is started with that directory as its working directory.
    const QString path = installation.writeFile("Quarn.exe",
        "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > arguments.tmp\n"
        "mv arguments.tmp arguments.txt\n");
    // Adds the owner's right to execute to the permissions the file has; without it the system
    // would not start the script.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}
} // namespace

TEST(TQuarnFileSystemHelper, LauncherIsFoundAboveTheApplicationAndGetsItsArguments)
{
    // Patch alone passes the patcher's path on, as a second argument of its own. A value outside
    // the enum starts the launcher without arguments, as None does.
    const struct {
        ELauncherStartMode mode;
        QByteArray arguments;
    } cases[] = {
        { ELauncherStartMode::None, "" },
        { ELauncherStartMode::FirstLaunch, "--first-launch\n" },
        { ELauncherStartMode::SkipSelfUpdate, "--skip-selfupdate\n" },
        { ELauncherStartMode::ShowUi, "--show-ui\n" },
        { ELauncherStartMode::Patch, "--patch\n/opt/quarn/bin/quarn-patcher\n" },
        { static_cast<ELauncherStartMode>(9), "" },
    };
    for (const auto& testCase : cases) {
        // A new installation for each mode, so that an arguments.txt from the previous round
        // cannot satisfy the wait.
        TTemporaryInstallation installation;
        writeRecordingLauncher(installation);
        ASSERT_TRUE(quarn::shared::startLauncher(
            testCase.mode, "/opt/quarn/bin/quarn-patcher", installation.applicationPath()));
        // The launcher is a process of its own and may still be running when startLauncher
        // returns, hence the wait for its file.
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(installation.path("arguments.txt")); }));
        EXPECT_EQ(installation.readFile("arguments.txt"), testCase.arguments) << int(testCase.mode);
    }
}

TEST(TQuarnFileSystemHelper, MissingLauncherIsReportedAndLogged)
{
    // Static, because the message handler is a plain function pointer and cannot capture a local
    // list. It therefore keeps its content if the test runs again in the same process and is
    // cleared first.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
              if (type == QtWarningMsg)
                  warnings.append(message);
          });
    TTemporaryInstallation installation;
    const bool started
        = quarn::shared::startLauncher(ELauncherStartMode::ShowUi, QString(), installation.applicationPath());
    // The previous handler is put back before the checks, so messages from here on go their usual
    // way and the list no longer grows.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(started);
    EXPECT_EQ(warnings.filter(QRegularExpression("^Could not start the launcher .*Quarn\\.exe")).size(), 1)
        << warnings.join('\n').toStdString();
}

TEST(TQuarnFileSystemHelper, ForcePatchMarkerIsAnEmptyFileInTheBaseDirectory)
{
    TTemporaryInstallation installation;
    quarn::shared::createForcePatchMarker(QDir(installation.basePath()));
    EXPECT_TRUE(QFile::exists(installation.path("FORCE_PATCH")));
    EXPECT_TRUE(installation.readFile("FORCE_PATCH").isEmpty());
}

TEST(TQuarnFileSystemHelper, BaseAndAngleDirectoriesFollowTheExecutable)
{
    QDir application(QCoreApplication::applicationDirPath());
    // With true the result is the executable's own directory and neither of the angle_
    // subdirectories.
    EXPECT_EQ(quarn::shared::getAngleDirectory(true).path(), application.path());
    application.cdUp();
    // The base directory is the one above the executable's.
    EXPECT_EQ(quarn::shared::getBaseDirectory().path(), application.path());
    EXPECT_EQ(quarn::shared::getPatcherPath(), QCoreApplication::applicationDirPath() + "/quarn-patcher");
}

TEST(QuarnInstallationNames, VersionTexts)
{
    EXPECT_EQ(quarn::shared::fullVersionText(), QString("13.11.12985"));
    EXPECT_EQ(quarn::shared::fullVersionText("13.11", ""), QString("13.11"));
    EXPECT_EQ(quarn::shared::crashReportVersionText(), QString("13.11.12985"));
    // An empty last part leaves its dot standing here, whereas fullVersionText drops it.
    EXPECT_EQ(quarn::shared::crashReportVersionText("13.11", ""), QString("13.11."));
    EXPECT_EQ(quarn::shared::numericLoginVersion(), 1311);
    // Characters other than digits are dropped wherever they stand and the rest is joined: 12, 9
    // and 3 give 1293, just as 13.11 gives 1311.
    EXPECT_EQ(quarn::shared::numericLoginVersion("v12.9-beta3"), 1293);
}

TEST(QuarnInstallationNames, DailyResetIsTenOClockServerTime)
{
    const QTimeZone berlin("Europe/Berlin");
    // One second before ten the latest reset is still the previous day's, and at exactly ten it is
    // the new one. The moments in UTC show that ten o'clock is reckoned in Berlin: in December,
    // one hour ahead of UTC, the reset falls at 09:00 UTC. QDateTime compares instants, so moment
    // and result may be in different zones.
    const struct {
        QDateTime moment;
        QDateTime reset;
    } cases[] = {
        { QDateTime(QDate(2026, 3, 2), QTime(9, 59, 59), berlin), QDateTime(QDate(2026, 3, 1), QTime(10, 0), berlin) },
        { QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0), berlin), QDateTime(QDate(2026, 3, 2), QTime(10, 0), berlin) },
        // Summer time: 10:00 in Berlin is 08:00 UTC.
        { QDateTime(QDate(2026, 7, 1), QTime(8, 30), Qt::UTC), QDateTime(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC) },
        { QDateTime(QDate(2026, 12, 31), QTime(23, 30), Qt::UTC),
            QDateTime(QDate(2026, 12, 31), QTime(9, 0), Qt::UTC) },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(quarn::shared::latestDailyReset(testCase.moment), testCase.reset)
            << testCase.moment.toString(Qt::ISODate).toStdString();
}

TEST(QuarnInstallationNames, FileNameRules)
{
    EXPECT_EQ(quarn::shared::getMinimapColorImageFileName(32000, 31744, 7), QString("Minimap_Color_32000_31744_7.png"));
    // Numbers go into the name without padding, and a negative one keeps its minus sign.
    EXPECT_EQ(quarn::shared::getMinimapColorImageFileName(-5, 0, 15), QString("Minimap_Color_-5_0_15.png"));
    // Returns the file name alone; the directory of the dump is dropped.
    EXPECT_EQ(quarn::shared::getJsonCompanionFileName("/x/crashdump/x.dmp"), QString("x.dmp.json"));
}
