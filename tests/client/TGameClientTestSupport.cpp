/*
 * Builds game clients for tests in a temporary installation and records what they do. The bench
 * creates the engine, window, clock and file helper once and hands them to each client it makes.
 * When that client asks for a session, it normally gets a recording one, which the client object
 * also keeps so that a test can emit its signals and read its call list. The overridden start-up
 * stages and connection reactions note themselves first and then run the real client code, so
 * behaviour stays that of the base class.
 */
#include "TGameClientTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "client/TQuarnConfig.h"
#include "config/TClientOptions.h"
#include "gamesession/TGameSessionMetaInfo.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace quarn::client::tests {

TRecordingGameSession::TRecordingGameSession(int32_t sessionKind)
    : kind(sessionKind)
{
}

void TRecordingGameSession::initialize(std::shared_ptr<quarn::game::TGameSessionMetaInfo> pMetaInfo)
{
    // Both the call and the meta info are stored before the possible throw, so a test of a failing
    // session can still see that it was initialized and with what.
    calls << QStringLiteral("initialize");
    metaInfo = std::move(pMetaInfo);
    if (!initializeError.isEmpty())
        throw std::runtime_error(initializeError.toStdString());
}

void TRecordingGameSession::setPremiumTimeStorage(std::shared_ptr<quarn::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    calls << (pPremiumTimeStorage ? QStringLiteral("premium") : QStringLiteral("no premium"));
}

void TRecordingGameSession::setMapStorages(const std::shared_ptr<quarn::minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<quarn::minimap::TMinimapMarkerStorage>&,
    const std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>&)
{
    // Leaves no entry in the call list, and the marker and static map storages are dropped.
    tileStorage = pTileStorage;
}

void TRecordingGameSession::start()
{
    calls << QStringLiteral("start");
}

void TRecordingGameSession::shutdown()
{
    calls << QStringLiteral("shutdown");
}

void TRecordingGameSession::onTick()
{
    ++ticks;
}

void TRecordingGameSession::onFrameEvent()
{
    ++frameEvents;
}

void TRecordingGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    preparedFrames.push_back(NextFramePredictedTimestamp.count());
}

void TTestGameClient::initializeDataStorages()
{
    // Noted before the base class runs, so a stage that throws is still the last one in the list.
    stages << QStringLiteral("data storages");
    TGameClient::initializeDataStorages();
}

void TTestGameClient::initializeSound()
{
    stages << QStringLiteral("sound");
    TGameClient::initializeSound();
}

void TTestGameClient::initializeClientServices()
{
    stages << QStringLiteral("client services");
    TGameClient::initializeClientServices();
}

void TTestGameClient::initializeAssets()
{
    stages << QStringLiteral("assets");
    TGameClient::initializeAssets();
}

void TTestGameClient::initializeSpriteResolver()
{
    stages << QStringLiteral("sprite resolver");
    TGameClient::initializeSpriteResolver();
}

void TTestGameClient::initializeAppearanceInstanceFactory()
{
    stages << QStringLiteral("appearance instance factory");
    TGameClient::initializeAppearanceInstanceFactory();
}

void TTestGameClient::onGameSessionConnected()
{
    ++connectedReactions;
    TGameClient::onGameSessionConnected();
}

void TTestGameClient::onGameSessionDisconnected()
{
    ++disconnectedReactions;
    TGameClient::onGameSessionDisconnected();
}

std::shared_ptr<quarn::game::IGameSession> TTestGameClient::makeGameSession(
    const std::shared_ptr<quarn::game::TGameSessionMetaInfo>& metaInfo)
{
    // Real sessions are neither added to the made sessions nor given a prepared error.
    if (makeRealSessions)
        return TGameClient::makeGameSession(metaInfo);
    auto session = std::make_shared<TRecordingGameSession>(metaInfo->getSessionKind());
    // Looked up with find so that an unlisted kind adds no entry. The text must be set before the
    // session is returned, because initialize reads it.
    if (const auto error = initializeErrors.find(session->kind); error != initializeErrors.end())
        session->initializeError = error->second;
    madeSessions.push_back(session);
    return session;
}

QJsonDocument TTestFileSystemHelper::readTutorialCatalog() const
{
    // Any document that is set wins, even an empty one; only an unset optional falls through to
    // the installation's catalogue.
    return tutorialCatalog ? *tutorialCatalog : TQuarnFileSystemHelper::readTutorialCatalog();
}

// The initializers rely on the declaration order: the installation exists before the helper takes
// its path, and the helper before the options that use it.
TGameClientTestBench::TGameClientTestBench()
    : clock(std::make_shared<quarn::testsupport::TFakeClockService>(1000000000))
    , engine(std::make_unique<QQmlEngine>())
    , window(std::make_unique<QQuickWindow>())
    , placeholder(std::make_unique<QQuickItem>())
    , fileSystemHelper(std::make_shared<TTestFileSystemHelper>(
          QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()))
    , clientOptions(std::make_shared<quarn::config::TClientOptions>(fileSystemHelper))
{
    // OpenAL Soft's null back-end, unless the test program chose another (the window tests' wave writer): the sound
    // device opens, nothing is heard. Read when the process first opens a device.
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");
    placeholder->setProperty("windowTitleExtension", QString());
    registerQmlComponentTypes();
    window->resize(1280, 800);
    // This sets only the visual parent. The bench still owns the item, and destroys it before the
    // window because it is declared later.
    placeholder->setParentItem(window->contentItem());
    placeholder->setSize(QSizeF(1280, 800));
}

TGameClientTestBench::~TGameClientTestBench()
{
    client.reset();
}

TTestGameClient& TGameClientTestBench::makeClient()
{
    // The old client goes first, since assignment alone would destroy it only after the new one
    // was built on the same engine and placeholder. References from an earlier call dangle from
    // here on.
    client.reset();
    client = std::make_unique<TTestGameClient>(engine.get(), placeholder.get(), fileSystemHelper, clientOptions,
        std::make_shared<quarn::config::TQuarnConfig>(fileSystemHelper->openConfigSettings()), nullptr, clock);
    client->setApplicationDirectory(installation.applicationPath());
    return *client;
}

void TGameClientTestBench::installLauncher() const
{
    // The script prints one argument per line and truncates its output file, so only the latest
    // launch can be read back.
    const QString path = installation.writeFile(QStringLiteral("bin/") + quarn::shared::launcherFileName,
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(installation.path("launcher.args")).toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

QStringList TGameClientTestBench::launcherArguments() const
{
    // Arguments "a" and "b" are stored as "a\nb\n" and give two entries. Skipping empty parts
    // removes the piece after the last newline, and makes a launch without arguments give an empty
    // list.
    return QString::fromUtf8(installation.readFile("launcher.args")).split('\n', Qt::SkipEmptyParts);
}

} // namespace quarn::client::tests
