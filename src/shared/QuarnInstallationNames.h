#pragma once
// The names of the installation's directories and files, the product and
// version texts, and the server's time zone with its daily reset: the facts
// about the installation that every module shares.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

namespace quarn::shared {

// Directory names, in the order of EDirectoryKind.
inline const QString assetsDirectoryName = QStringLiteral("assets");
inline const QString minimapDirectoryName = QStringLiteral("minimap");
inline const QString temporaryMinimapDirectoryName = QStringLiteral("tempminimap");
inline const QString cacheDirectoryName = QStringLiteral("cache");
inline const QString confDirectoryName = QStringLiteral("conf");
inline const QString logDirectoryName = QStringLiteral("log");
inline const QString crashDumpDirectoryName = QStringLiteral("crashdump");
inline const QString storeImagesDirectoryName = QStringLiteral("storeimages");
inline const QString licencesDirectoryName = QStringLiteral("3rdpartylicences");
inline const QString angleV1DirectoryName = QStringLiteral("angle_v1");
inline const QString angleCurrentDirectoryName = QStringLiteral("angle_current");
inline const QString characterDataDirectoryName = QStringLiteral("characterdata");
inline const QString screenshotsDirectoryName = QStringLiteral("screenshots");
inline const QString tutorialDirectoryName; // the tutorial's files lie directly under ":/tutorial"
inline const QString soundsDirectoryName = QStringLiteral("sounds");
inline const QString emptyName;

inline const QString tutorialResourceDirectory = QStringLiteral(":/tutorial");
inline const QString builtInConfResourceDirectory = QStringLiteral(":/conf/");

// File names.
inline const QString configFileName = QStringLiteral("config.ini");
inline const QString logFileName = QStringLiteral("client.log");
inline const QString clientOptionsFileName = QStringLiteral("clientoptions.json");
inline const QString gpuBlacklistFileName = QStringLiteral("gpublacklist.json");
inline const QString minimapMarkersFileName = QStringLiteral("minimapmarkers.bin");
inline const QString compendiumFileName = QStringLiteral("compendium.json");
inline const QString onlineNumbersFileName = QStringLiteral("onlinenumbers.json");
inline const QString boostedCreatureFileName = QStringLiteral("boostedcreature.json");
inline const QString systemSurveyFileName = QStringLiteral("systemsurvey.txt");
inline const QString eventScheduleFileName = QStringLiteral("eventschedule.json");
inline const QString launcherFileName = QStringLiteral("Quarn.exe");
// The installation's updater, beside the executable; the launcher gets its path after "--patch".
inline const QString patcherFileName = QStringLiteral("quarn-patcher");
inline const QString translationFileName = QStringLiteral("client.en");
inline const QString forcePatchMarkerFileName = QStringLiteral("FORCE_PATCH");
inline const QString contentCatalogFileName = QStringLiteral("catalog-content.json");
inline const QString soundCatalogFileName = QStringLiteral("catalog-sound.json");
inline const QString tutorialCatalogResourcePath = QStringLiteral(":/tutorial/tutorial-catalog.json");

// Product.
inline const QString clientVersion = QStringLiteral("13.11");
inline const QString buildNumber = QStringLiteral("12985");
inline const QString productCaption = QStringLiteral("Quarn Client");

// Server time: the game server's days begin at the daily reset in this zone.
inline const QTimeZone serverTimeZone { QByteArrayLiteral("Europe/Berlin") };
inline const QTime dailyResetTime { 10, 0, 0, 0 };

// The version, and "." with the build when there is one: "13.11.12985".
QString fullVersionText(const QString& version = clientVersion, const QString& build = buildNumber);
// Always both, joined by ".": the crash report's "Version".
QString crashReportVersionText(const QString& version = clientVersion, const QString& build = buildNumber);
// The first four digits of the version as a number: 1311.
int numericLoginVersion(const QString& version = clientVersion);
// The latest daily reset at or before `moment`.
QDateTime latestDailyReset(const QDateTime& moment);

// "Minimap_Color_%1_%2_%3.png" for the tile at x, y, z.
QString getMinimapColorImageFileName(qint32 x, qint32 y, qint32 z);
QString getMinimapWaypointCostImageFileName(qint32 x, qint32 y, qint32 z);
// The file name (without directory) of `path` followed by ".json".
QString getJsonCompanionFileName(const QString& path);

} // namespace quarn::shared
