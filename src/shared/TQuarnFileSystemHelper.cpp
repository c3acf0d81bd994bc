/*
 * Maps each kind of directory to a parent and a name, and builds the client's file paths and its
 * typed reads and writes on top of that. Most calls run from a named method through a path method
 * to getFilePathInCreatedDirectory and getDirectory, and the shared file system helper then does
 * the disk work. The user data directory is the one piece of state that can change after
 * construction, and it moves only the kinds that have it as parent. The free functions at the end
 * work from the application's directory and need no helper object.
 */
#include "shared/TQuarnFileSystemHelper.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

namespace quarn::shared {

namespace {
// A minimap tile file holds one 256 by 256 picture; anything else is refused before it is decoded.
const QSize minimapTileImageSize(256, 256);

// Needs a running QCoreApplication, so it must not be used while static objects are being built.
QString applicationDirectoryPath()
{
    return QCoreApplication::applicationDirPath();
}

// The extra argument is used by the Patch mode alone. It is a list entry of its own, so blanks
// inside it do not split it.
QStringList launcherArguments(ELauncherStartMode mode, const QString& extraArgument)
{
    switch (mode) {
    case ELauncherStartMode::FirstLaunch:
        return { "--first-launch" };
    case ELauncherStartMode::SkipSelfUpdate:
        return { "--skip-selfupdate" };
    case ELauncherStartMode::ShowUi:
        return { "--show-ui" };
    case ELauncherStartMode::Patch:
        return { "--patch", extraArgument };
    case ELauncherStartMode::None:
        break;
    }
    // None, like a value outside the enumeration, starts the launcher without arguments.
    return {};
}
} // namespace

// User data lives in the base directory until setUserDataDirectory says otherwise. The constructor
// throws std::invalid_argument when the base directory does not exist, so no object with such a
// base comes into being.
TQuarnFileSystemHelper::TQuarnFileSystemHelper(
    const QDir& baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper)
    : m_baseDirectory(baseDirectory)
    , m_userDataDirectory(baseDirectory)
    , m_fileSystemHelper(std::move(fileSystemHelper))
{
    checkBaseDirectory();
}

TQuarnFileSystemHelper::~TQuarnFileSystemHelper() = default;

// A new kind needs an entry here and in getParentPath. The switches have no default, so a compiler
// that checks enumerations can report a forgotten one.
QString TQuarnFileSystemHelper::getDirectoryName(EDirectoryKind kind) const
{
    switch (kind) {
    case EDirectoryKind::Assets:
        return assetsDirectoryName;
    case EDirectoryKind::Minimap:
        return minimapDirectoryName;
    case EDirectoryKind::TemporaryMinimap:
        return temporaryMinimapDirectoryName;
    case EDirectoryKind::Cache:
        return cacheDirectoryName;
    case EDirectoryKind::Conf:
        return confDirectoryName;
    case EDirectoryKind::Log:
        return logDirectoryName;
    case EDirectoryKind::CrashDumps:
        return crashDumpDirectoryName;
    case EDirectoryKind::StoreImages:
        return storeImagesDirectoryName;
    case EDirectoryKind::Licences:
        return licencesDirectoryName;
    case EDirectoryKind::AngleV1:
        return angleV1DirectoryName;
    case EDirectoryKind::AngleCurrent:
        return angleCurrentDirectoryName;
    case EDirectoryKind::CharacterData:
        return characterDataDirectoryName;
    case EDirectoryKind::Screenshots:
        return screenshotsDirectoryName;
    case EDirectoryKind::Tutorial:
        return tutorialDirectoryName;
    case EDirectoryKind::Sounds:
        return soundsDirectoryName;
    }
    return emptyName;
}

// There are four roots: user data for Conf and CharacterData, the application's directory for the
// ANGLE libraries, the compiled-in resources for Tutorial, and the base directory for the rest.
QString TQuarnFileSystemHelper::getParentPath(EDirectoryKind kind) const
{
    switch (kind) {
    case EDirectoryKind::Conf:
    case EDirectoryKind::CharacterData:
        return m_userDataDirectory.path();
    case EDirectoryKind::AngleV1:
    case EDirectoryKind::AngleCurrent:
        return applicationDirectoryPath();
    case EDirectoryKind::Tutorial:
        return tutorialResourceDirectory;
    case EDirectoryKind::Assets:
    case EDirectoryKind::Minimap:
    case EDirectoryKind::TemporaryMinimap:
    case EDirectoryKind::Cache:
    case EDirectoryKind::Log:
    case EDirectoryKind::CrashDumps:
    case EDirectoryKind::StoreImages:
    case EDirectoryKind::Licences:
    case EDirectoryKind::Screenshots:
    case EDirectoryKind::Sounds:
        return m_baseDirectory.path();
    }
    return emptyName;
}

// Goes through makeDirectory on each call, so use it for directories that may be written to;
// getDirectoryPath only puts the path together.
QDir TQuarnFileSystemHelper::getDirectory(EDirectoryKind kind) const
{
    return m_fileSystemHelper->makeDirectory(getDirectoryPath(kind));
}

QString TQuarnFileSystemHelper::getDirectoryPath(EDirectoryKind kind) const
{
    const QString name = getDirectoryName(kind);
    // A kind with an empty name stands for its parent directory itself.
    if (name.isEmpty())
        return getParentPath(kind);
    return m_fileSystemHelper->joinPath({ getParentPath(kind), name });
}

// Leaves the directory untouched, which is what the Tutorial kind needs: its parent is a resource
// path, where no directory can be made.
QString TQuarnFileSystemHelper::getFilePath(EDirectoryKind kind, const QString& fileName) const
{
    return m_fileSystemHelper->getContainedPath(QDir(getDirectoryPath(kind)), fileName);
}

// The counterpart of getFilePath for files on disk: getDirectory runs makeDirectory first, so a
// write that follows finds its directory.
QString TQuarnFileSystemHelper::getFilePathInCreatedDirectory(EDirectoryKind kind, const QString& fileName) const
{
    return m_fileSystemHelper->getContainedPath(getDirectory(kind), fileName);
}

// This getter and the ones below are shorthands for getDirectory and so run makeDirectory as well.
QDir TQuarnFileSystemHelper::getAssetsDirectory() const
{
    return getDirectory(EDirectoryKind::Assets);
}
QDir TQuarnFileSystemHelper::getSoundsDirectory() const
{
    return getDirectory(EDirectoryKind::Sounds);
}
QDir TQuarnFileSystemHelper::getLogDirectory() const
{
    return getDirectory(EDirectoryKind::Log);
}
QDir TQuarnFileSystemHelper::getMinimapDirectory() const
{
    return getDirectory(EDirectoryKind::Minimap);
}
QDir TQuarnFileSystemHelper::getCacheDirectory() const
{
    return getDirectory(EDirectoryKind::Cache);
}
QDir TQuarnFileSystemHelper::getScreenshotsDirectory() const
{
    return getDirectory(EDirectoryKind::Screenshots);
}
QDir TQuarnFileSystemHelper::getCrashDumpDirectory() const
{
    return getDirectory(EDirectoryKind::CrashDumps);
}
QDir TQuarnFileSystemHelper::getLicencesDirectory() const
{
    return getDirectory(EDirectoryKind::Licences);
}
QDir TQuarnFileSystemHelper::getStoreImagesDirectory() const
{
    return getDirectory(EDirectoryKind::StoreImages);
}

// The parent directory of all characters is made first, then the one for this name, which
// getContainedPath resolves against that parent.
QDir TQuarnFileSystemHelper::getCharacterDirectory(const QString& name) const
{
    return m_fileSystemHelper->makeDirectory(
        m_fileSystemHelper->getContainedPath(getDirectory(EDirectoryKind::CharacterData), name));
}

// Plain files only; subdirectories are not entered. A std::runtime_error for one file does not
// keep the others from being removed, while other exception types reach the caller.
void TQuarnFileSystemHelper::removeFilesMatching(const QDir& directory, const QStringList& patterns) const
{
    for (const QString& name : directory.entryList(patterns, QDir::Files)) {
        try {
            // entryList gives bare names, which would otherwise be looked up in the current
            // directory.
            m_fileSystemHelper->removeFile(directory.filePath(name));
        } catch (const std::runtime_error&) {
            // A file that cannot be removed now is tried again next time.
        }
    }
}

void TQuarnFileSystemHelper::deleteAllCrashDumps() const
{
    // A pattern has to match the whole name: "*.dmp" takes "a.dmp" but neither "a.dmp.json" nor
    // "a.dmp.session", so the companion files have patterns of their own.
    removeFilesMatching(getCrashDumpDirectory(), { "*.dmp", "*.dmp.json", "*.dmp.session" });
}

QString TQuarnFileSystemHelper::getOldestCrashDumpPath() const
{
    const QDir directory = getCrashDumpDirectory();
    // QDir::Time puts the newest file first, so Reversed is needed to have the oldest at the
    // front. Companion files do not match "*.dmp" and are never returned as dumps.
    const QStringList dumps = directory.entryList({ "*.dmp" }, QDir::Files, QDir::Time | QDir::Reversed);
    if (dumps.isEmpty())
        return QString();
    return m_fileSystemHelper->joinPath({ directory.absolutePath(), dumps.first() });
}

QString TQuarnFileSystemHelper::getCrashDumpMetadataFileName(const QString& dumpPath) const
{
    return getJsonCompanionFileName(dumpPath);
}

// Takes the file name alone: "/x/a.dmp" gives "a.dmp.session", a name that deleteAllCrashDumps
// also covers.
QString TQuarnFileSystemHelper::getCrashDumpSessionFileName(const QString& dumpPath) const
{
    return QFileInfo(dumpPath).fileName() + ".session";
}

QByteArray TQuarnFileSystemHelper::readFile(const QString& path) const
{
    return m_fileSystemHelper->readFile(path);
}

// The companion is looked up in the crash dump directory under the name made from the dump's path,
// so a dump kept elsewhere needs its metadata there too.
QByteArray TQuarnFileSystemHelper::readCrashDumpMetadata(const QString& dumpPath) const
{
    return readFile(getFilePathInCreatedDirectory(EDirectoryKind::CrashDumps, getCrashDumpMetadataFileName(dumpPath)));
}

// Conf lies below the user data directory, so the result changes after setUserDataDirectory; do
// not keep it across that call.
QString TQuarnFileSystemHelper::getConfFilePath(const QString& fileName) const
{
    return getFilePathInDirectory(QDir(getDirectoryPath(EDirectoryKind::Conf)), fileName);
}

// Only the making of the directory is forgiven. getContainedPath stands outside the try block, so
// an exception from it reaches the caller.
QString TQuarnFileSystemHelper::getFilePathInDirectory(const QDir& directory, const QString& fileName) const
{
    try {
        m_fileSystemHelper->makeDirectory(directory.path());
    } catch (const std::runtime_error&) {
        // The caller gets the path anyway; its own open of the file reports the failure.
    }
    return m_fileSystemHelper->getContainedPath(directory, fileName);
}

QString TQuarnFileSystemHelper::getLogFilePath(const QString& fileName) const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Log, fileName);
}

std::shared_ptr<QSettings> TQuarnFileSystemHelper::openConfigSettings() const
{
    // Existence alone decides: an installed file replaces the built-in one as a whole, and keys it
    // lacks are not filled in from the built-in settings here.
    const QString installed = getConfFilePath(configFileName);
    if (m_fileSystemHelper->fileExists(installed))
        return m_fileSystemHelper->openSettings(installed);
    return m_fileSystemHelper->openSettings(builtInConfResourceDirectory + configFileName);
}

// Throws on an error instead of giving empty options, which a later writeClientOptions could save
// over the player's own file.
QJsonDocument TQuarnFileSystemHelper::readClientOptions() const
{
    return readJsonFileStrict(getConfFilePath(clientOptionsFileName));
}

// The strict counterpart of readJsonFile: the helper's error flag becomes a std::runtime_error
// that names the path. Use it where an empty document would be mistaken for real content.
QJsonDocument TQuarnFileSystemHelper::readJsonFileStrict(const QString& path) const
{
    bool error = false;
    QJsonDocument document = m_fileSystemHelper->readJsonFileAsQJsonDocument(path, error);
    if (error)
        throw std::runtime_error(QString("Unable to load '%1', file might be corrupted").arg(path).toStdString());
    return document;
}

QJsonDocument TQuarnFileSystemHelper::readTutorialClientOptions() const
{
    // The tutorial's options are compiled in; without them the tutorial would run on the defaults unnoticed.
    const QString path = getFilePath(EDirectoryKind::Tutorial, clientOptionsFileName);
    const QJsonDocument document = readJsonFileStrict(path);
    // The error flag is not enough here: a null document and one whose top level is an array both
    // fail this test.
    if (!document.isObject())
        throw std::runtime_error(
            QString("Unable to load '%1', the document is missing or holds no options").arg(path).toStdString());
    return document;
}

void TQuarnFileSystemHelper::writeJsonFile(const QString& path, const QJsonDocument& document) const
{
    m_fileSystemHelper->writeFile(path, document.toJson(QJsonDocument::Indented));
}

void TQuarnFileSystemHelper::writeClientOptions(const QJsonDocument& document) const
{
    writeJsonFile(getConfFilePath(clientOptionsFileName), document);
}

// The expected format and tile size go to the helper with the path, so the caller need not test
// them again.
std::shared_ptr<QImage> TQuarnFileSystemHelper::readMinimapColorImage(const TTileCoordinate& tile) const
{
    return m_fileSystemHelper->readImage(getMinimapColorImagePath(tile), "PNG", minimapTileImageSize);
}

std::shared_ptr<QImage> TQuarnFileSystemHelper::readMinimapWaypointCostImage(const TTileCoordinate& tile) const
{
    return m_fileSystemHelper->readImage(getMinimapWaypointCostImagePath(tile), "PNG", minimapTileImageSize);
}

// No size is tested at this point. Since readMinimapColorImage asks for 256 by 256, the image
// given here must have that size; the same holds for the waypoint cost image.
void TQuarnFileSystemHelper::writeMinimapColorImage(const TTileCoordinate& tile, const QImage& image) const
{
    m_fileSystemHelper->writeImage(image, getMinimapColorImagePath(tile), "PNG");
}

void TQuarnFileSystemHelper::writeMinimapWaypointCostImage(const TTileCoordinate& tile, const QImage& image) const
{
    m_fileSystemHelper->writeImage(image, getMinimapWaypointCostImagePath(tile), "PNG");
}

QByteArray TQuarnFileSystemHelper::readMinimapMarkers() const
{
    return readFile(getMinimapMarkersPath());
}

void TQuarnFileSystemHelper::writeMinimapMarkers(const QByteArray& bytes) const
{
    m_fileSystemHelper->writeFile(getMinimapMarkersPath(), bytes);
}

// The name may be any text; getLogTextFilePath turns it into a file name before it is used.
void TQuarnFileSystemHelper::appendToLogTextFile(const QString& name, const QString& text) const
{
    m_fileSystemHelper->appendTextFile(getLogTextFilePath(name), text);
}

// The cached documents below are read leniently: a file reported as faulty comes back as an empty
// object, so callers must cope with absent keys. Each read and its write share one path method and
// so cannot drift apart.
QJsonDocument TQuarnFileSystemHelper::readCompendium() const
{
    return readJsonFile(getCompendiumPath());
}
void TQuarnFileSystemHelper::writeCompendium(const QJsonDocument& document) const
{
    writeJsonFile(getCompendiumPath(), document);
}
QJsonDocument TQuarnFileSystemHelper::readEventSchedule() const
{
    return readJsonFile(getEventSchedulePath());
}
void TQuarnFileSystemHelper::writeEventSchedule(const QJsonDocument& document) const
{
    writeJsonFile(getEventSchedulePath(), document);
}
QJsonDocument TQuarnFileSystemHelper::readOnlineNumbers() const
{
    return readJsonFile(getOnlineNumbersPath());
}
void TQuarnFileSystemHelper::writeOnlineNumbers(const QJsonDocument& document) const
{
    writeJsonFile(getOnlineNumbersPath(), document);
}
QJsonDocument TQuarnFileSystemHelper::readBoostedCreature() const
{
    return readJsonFile(getBoostedCreaturePath());
}
void TQuarnFileSystemHelper::writeBoostedCreature(const QJsonDocument& document) const
{
    writeJsonFile(getBoostedCreaturePath(), document);
}

// Text comes first here and path second, the reverse of the helper's order. Both are QString, so
// the compiler does not notice a swap.
void TQuarnFileSystemHelper::writeTextFile(const QString& text, const QString& path) const
{
    m_fileSystemHelper->writeTextFile(path, text);
}

// The path is that of a compiled-in resource, so neither the base directory nor the user data
// directory affects it.
QJsonDocument TQuarnFileSystemHelper::readTutorialCatalog() const
{
    return readJsonFile(tutorialCatalogResourcePath);
}

// The catalogue is looked up among the assets, not in the Sounds directory.
QJsonDocument TQuarnFileSystemHelper::readSoundCatalog() const
{
    return readJsonFile(getFilePathInCreatedDirectory(EDirectoryKind::Assets, soundCatalogFileName));
}

void TQuarnFileSystemHelper::writeSystemSurvey(const QString& text) const
{
    m_fileSystemHelper->writeTextFile(
        m_fileSystemHelper->joinPath({ getLogDirectory().absolutePath(), systemSurveyFileName }), text);
}

// The texts follow the order in which the helper visits the files and are decoded as UTF-8, with a
// blank line between them. No files give an empty string; an exception from reading one is not
// caught here and ends the whole call.
QString TQuarnFileSystemHelper::getAllLicenseTexts() const
{
    QStringList texts;
    m_fileSystemHelper->forEachLocalFile(getLicencesDirectory().path(), [&](const ::shared::TLocalFileInfo& file) {
        texts.append(QString::fromUtf8(m_fileSystemHelper->readFile(file.absoluteFilePath)));
    });
    return texts.join("\n\n");
}

// Translations are looked for beside the executable, not in the base directory.
QString TQuarnFileSystemHelper::getTranslationDirectory() const
{
    return applicationDirectoryPath();
}

QString TQuarnFileSystemHelper::getTranslationFileName() const
{
    return translationFileName;
}

// Shares ownership, so the helper stays alive as long as a caller holds the result.
std::shared_ptr<::shared::TFileSystemHelper> TQuarnFileSystemHelper::getFileSystemHelper() const
{
    return m_fileSystemHelper;
}

void TQuarnFileSystemHelper::writeScreenshot(const QString& fileName, const QImage& image) const
{
    m_fileSystemHelper->writeImage(image, getScreenshotPath(fileName), "PNG");
}

void TQuarnFileSystemHelper::openDirectoryInDesktop(const QDir& directory) const
{
    // fromLocalFile keeps characters such as '#' and '%' as part of the path, where parsing the
    // text as a URL would give them a meaning.
    QDesktopServices::openUrl(QUrl::fromLocalFile(directory.path()));
}

void TQuarnFileSystemHelper::clearTemporaryMinimap() const
{
    // Other files in the directory, and the directory itself, are left alone.
    removeFilesMatching(getDirectory(EDirectoryKind::TemporaryMinimap), { "*.png", "*.bin" });
}

// An empty QDir, which stands for the current directory, means "not set" and brings back the base
// directory. Only Conf and CharacterData paths asked for afterwards are affected; existing files
// are not moved.
void TQuarnFileSystemHelper::setUserDataDirectory(const QDir& directory)
{
    m_userDataDirectory = directory == QDir(QString()) ? m_baseDirectory : directory;
}

void TQuarnFileSystemHelper::checkBaseDirectory() const
{
    // The check needs the helper and is skipped when there is none. Methods that go through the
    // helper need one that is not null.
    if (m_fileSystemHelper && !m_fileSystemHelper->directoryExists(m_baseDirectory.path()))
        throw std::invalid_argument(
            QString("base directory '%1' does not exist").arg(m_baseDirectory.path()).toLocal8Bit().toStdString());
}

// One file per tile, its name made from all three coordinates. Reading and writing both come
// through here, so they agree on the file.
QString TQuarnFileSystemHelper::getMinimapColorImagePath(const TTileCoordinate& tile) const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Minimap, getMinimapColorImageFileName(tile.x, tile.y, tile.z));
}

QString TQuarnFileSystemHelper::getMinimapWaypointCostImagePath(const TTileCoordinate& tile) const
{
    return getFilePathInCreatedDirectory(
        EDirectoryKind::Minimap, getMinimapWaypointCostImageFileName(tile.x, tile.y, tile.z));
}

QString TQuarnFileSystemHelper::getMinimapMarkersPath() const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Minimap, minimapMarkersFileName);
}

QString TQuarnFileSystemHelper::getLogTextFilePath(const QString& name) const
{
    // Names come from the server or the player (a channel's name): whatever they hold, the file
    // stays a plain file inside "log".
    static const QRegularExpression unsafeCharacter(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    // Cutting comes before the trailing dots and blanks are removed, because the cut itself can
    // leave one at the end. The later replacements keep the length, so the limit still holds, and
    // with ".txt" the name has at most 104 characters.
    constexpr int maximumNameLength = 100;
    QString safeName = name.left(maximumNameLength);
    safeName.replace(unsafeCharacter, QStringLiteral("_"));
    // "Trade/Help.." becomes "Trade_Help.." in the step before and "Trade_Help__" here, which
    // gives the file "Trade_Help__.txt".
    safeName.replace(QStringLiteral(".."), QStringLiteral("__"));
    // Windows drops trailing dots and blanks, which would make two names one file.
    while (safeName.endsWith(QLatin1Char('.')) || safeName.endsWith(QLatin1Char(' ')))
        safeName.chop(1);
    // An empty name, or one such as ". ." that the loop above used up, would leave just ".txt".
    if (safeName.isEmpty())
        safeName = QStringLiteral("_");
    return getFilePathInCreatedDirectory(EDirectoryKind::Log, QString("%1.txt").arg(safeName));
}

QString TQuarnFileSystemHelper::getCompendiumPath() const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Cache, compendiumFileName);
}

QString TQuarnFileSystemHelper::getScreenshotPath(const QString& fileName) const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Screenshots, fileName);
}

QString TQuarnFileSystemHelper::getEventSchedulePath() const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Cache, eventScheduleFileName);
}

QString TQuarnFileSystemHelper::getOnlineNumbersPath() const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Cache, onlineNumbersFileName);
}

QString TQuarnFileSystemHelper::getBoostedCreaturePath() const
{
    return getFilePathInCreatedDirectory(EDirectoryKind::Cache, boostedCreatureFileName);
}

// Gives an empty object on an error, so isObject holds for the substitute and lookups in it simply
// find nothing. The error is not passed on; readJsonFileStrict is for callers that must know.
QJsonDocument TQuarnFileSystemHelper::readJsonFile(const QString& path) const
{
    bool error = false;
    QJsonDocument document = m_fileSystemHelper->readJsonFileAsQJsonDocument(path, error);
    if (error)
        return QJsonDocument::fromJson("{}");
    return document;
}

// The base directory is the parent of the one holding the executable: "/games/quarn/bin" gives
// "/games/quarn".
QDir getBaseDirectory()
{
    QDir directory(applicationDirectoryPath());
    directory.cdUp();
    return directory;
}

QDir getAngleDirectory(bool useOlderAngle)
{
    QDir directory(applicationDirectoryPath());
    // A failed cd leaves the directory as it was, so the caller then gets the application's own
    // directory, not an empty one.
    if (!directory.cd(useOlderAngle ? angleV1DirectoryName : angleCurrentDirectoryName))
        qWarning() << "Could not find Google ANGLE subdirectory in:" << directory.canonicalPath();
    return directory;
}

// Looks for the launcher in the given directory, or the application's when none is given, and then
// in one parent after another. From "/games/quarn/bin" it tries "bin", then "quarn", then "games".
// Returns whether the process could be started.
bool startLauncher(ELauncherStartMode mode, const QString& extraArgument, const QString& applicationDirectory)
{
    QDir directory(applicationDirectory.isEmpty() ? applicationDirectoryPath() : applicationDirectory);
    // isFile, not mere existence, is asked for, so a directory that bears the launcher's name does
    // not end the search.
    while (!QFileInfo(directory.filePath(launcherFileName)).isFile()) {
        if (!directory.cdUp()) {
            // With no parent left the path falls back to the current directory, and the start
            // below is still tried from there.
            directory = QDir(QString());
            break;
        }
    }
    const QFileInfo program(directory.absoluteFilePath(launcherFileName));
    // The launcher runs detached, so it goes on when this process ends, and its working directory
    // is its own rather than the caller's.
    const bool started = QProcess::startDetached(
        program.absoluteFilePath(), launcherArguments(mode, extraArgument), program.absoluteDir().canonicalPath());
    if (!started)
        qWarning() << "Could not start the launcher" << program.absoluteFilePath();
    return started;
}

// The native separators make the path fit for Windows programs that do not accept forward slashes.
QString getPatcherPath()
{
    return QDir::toNativeSeparators(applicationDirectoryPath() + '/' + patcherFileName);
}

void createForcePatchMarker(const QDir& baseDirectory)
{
    // WriteOnly creates the file or empties an existing one. Nothing is written, so its presence
    // is all it can tell.
    QFile marker(baseDirectory.filePath(forcePatchMarkerFileName));
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
}

} // namespace quarn::shared
