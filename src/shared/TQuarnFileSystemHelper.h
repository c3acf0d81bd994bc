#pragma once
// Knows where every directory and named file of the installation lives and
// reads and writes them through the generic file-system helper. One instance
// on the base directory is shared by the client's services.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>
#include <QString>
#include <memory>

namespace shared {
class TFileSystemHelper;
}

namespace quarn::shared {

enum class EDirectoryKind {
    Assets,
    Minimap,
    TemporaryMinimap,
    Cache,
    Conf,
    Log,
    CrashDumps,
    StoreImages,
    Licences,
    AngleV1,
    AngleCurrent,
    CharacterData,
    Screenshots,
    Tutorial,
    Sounds,
};

enum class ELauncherStartMode {
    None,
    FirstLaunch,
    SkipSelfUpdate,
    ShowUi,
    Patch,
};

class TQuarnFileSystemHelper {
public:
    struct TTileCoordinate {
        qint32 x = 0;
        qint32 y = 0;
        qint32 z = 0;
    };

    // Throws std::invalid_argument when a generic helper is given and the base directory does not exist.
    TQuarnFileSystemHelper(const QDir& baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper);
    virtual ~TQuarnFileSystemHelper();

    virtual QString getDirectoryName(EDirectoryKind kind) const;
    virtual QString getParentPath(EDirectoryKind kind) const;
    // Created when missing; failures throw std::runtime_error.
    virtual QDir getDirectory(EDirectoryKind kind) const;
    virtual QString getDirectoryPath(EDirectoryKind kind) const;
    virtual QString getFilePath(EDirectoryKind kind, const QString& fileName) const;
    virtual QString getFilePathInCreatedDirectory(EDirectoryKind kind, const QString& fileName) const;

    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    virtual QDir getLogDirectory() const;
    virtual QDir getMinimapDirectory() const;
    virtual QDir getCacheDirectory() const;
    virtual QDir getScreenshotsDirectory() const;
    virtual QDir getCrashDumpDirectory() const;
    virtual QDir getLicencesDirectory() const;
    virtual QDir getStoreImagesDirectory() const;

    virtual QDir getCharacterDirectory(const QString& name) const;
    virtual void deleteAllCrashDumps() const;
    // The oldest "*.dmp" of the crash-dump directory, or the empty string.
    virtual QString getOldestCrashDumpPath() const;
    virtual QString getCrashDumpMetadataFileName(const QString& dumpPath) const;
    virtual QString getCrashDumpSessionFileName(const QString& dumpPath) const;
    virtual QByteArray readFile(const QString& path) const;
    virtual QByteArray readCrashDumpMetadata(const QString& dumpPath) const;
    virtual QString getConfFilePath(const QString& fileName) const;
    virtual QString getFilePathInDirectory(const QDir& directory, const QString& fileName) const;
    virtual QString getLogFilePath(const QString& fileName) const;
    // The installation's config.ini when it exists, else the built-in copy.
    virtual std::shared_ptr<QSettings> openConfigSettings() const;
    virtual QJsonDocument readClientOptions() const;
    // Throws std::runtime_error when the file holds broken JSON.
    virtual QJsonDocument readJsonFileStrict(const QString& path) const;
    // Also throws std::runtime_error when the document is missing or is no JSON object.
    virtual QJsonDocument readTutorialClientOptions() const;
    virtual void writeJsonFile(const QString& path, const QJsonDocument& document) const;
    virtual void writeClientOptions(const QJsonDocument& document) const;
    virtual std::shared_ptr<QImage> readMinimapColorImage(const TTileCoordinate& tile) const;
    virtual std::shared_ptr<QImage> readMinimapWaypointCostImage(const TTileCoordinate& tile) const;
    virtual void writeMinimapColorImage(const TTileCoordinate& tile, const QImage& image) const;
    virtual void writeMinimapWaypointCostImage(const TTileCoordinate& tile, const QImage& image) const;
    virtual QByteArray readMinimapMarkers() const;
    virtual void writeMinimapMarkers(const QByteArray& bytes) const;
    virtual void appendToLogTextFile(const QString& name, const QString& text) const;
    virtual QJsonDocument readCompendium() const;
    virtual void writeCompendium(const QJsonDocument& document) const;
    virtual QJsonDocument readEventSchedule() const;
    virtual void writeEventSchedule(const QJsonDocument& document) const;
    virtual QJsonDocument readOnlineNumbers() const;
    virtual void writeOnlineNumbers(const QJsonDocument& document) const;
    virtual QJsonDocument readBoostedCreature() const;
    virtual void writeBoostedCreature(const QJsonDocument& document) const;
    virtual void writeTextFile(const QString& text, const QString& path) const;
    virtual QJsonDocument readTutorialCatalog() const;
    virtual QJsonDocument readSoundCatalog() const;
    virtual void writeSystemSurvey(const QString& text) const;
    // Every licence text, joined by an empty line.
    virtual QString getAllLicenseTexts() const;
    virtual QString getTranslationDirectory() const;
    virtual QString getTranslationFileName() const;
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper() const;
    virtual void writeScreenshot(const QString& fileName, const QImage& image) const;
    virtual void openDirectoryInDesktop(const QDir& directory) const;
    virtual void clearTemporaryMinimap() const;
    // A directory made from an empty string moves the user data back below the base directory.
    virtual void setUserDataDirectory(const QDir& directory);
    virtual void checkBaseDirectory() const;
    virtual QString getMinimapColorImagePath(const TTileCoordinate& tile) const;
    virtual QString getMinimapWaypointCostImagePath(const TTileCoordinate& tile) const;
    virtual QString getMinimapMarkersPath() const;
    // "<name>.txt" in "log", the name made safe: separators, "..", control and reserved characters
    // become "_", and it is at most 100 characters long.
    virtual QString getLogTextFilePath(const QString& name) const;
    virtual QString getCompendiumPath() const;
    virtual QString getScreenshotPath(const QString& fileName) const;
    virtual QString getEventSchedulePath() const;
    virtual QString getOnlineNumbersPath() const;
    virtual QString getBoostedCreaturePath() const;
    // A broken file reads as an empty object.
    virtual QJsonDocument readJsonFile(const QString& path) const;

private:
    void removeFilesMatching(const QDir& directory, const QStringList& patterns) const;

    QDir m_baseDirectory;
    QDir m_userDataDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> m_fileSystemHelper;
};

// The parent of the executable's directory (the executable's directory itself when it has none).
QDir getBaseDirectory();
QDir getAngleDirectory(bool useOlderAngle);
// Searches "Quarn.exe" from `applicationDirectory` upwards and starts it detached; false when it could not start.
bool startLauncher(
    ELauncherStartMode mode, const QString& extraArgument, const QString& applicationDirectory = QString());
// The path the launcher gets after "--patch": the updater beside the executable.
QString getPatcherPath();
// Makes the next start hand over to the launcher for patching.
void createForcePatchMarker(const QDir& baseDirectory = getBaseDirectory());

} // namespace quarn::shared
