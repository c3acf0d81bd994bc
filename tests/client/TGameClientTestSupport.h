#pragma once
// A game client in a temporary installation on a fake clock, with a stand-in game session that records what the
// client does with it, for the client's start-up, tick, session and exit tests.

#include "client/TGameClient.h"
#include "game/IGameSession.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::config {
class TClientOptions;
class TQuarnConfig;
} // namespace quarn::config

namespace quarn::client::tests {

class TRecordingGameSession : public quarn::game::IGameSession {
    Q_OBJECT
public:
    explicit TRecordingGameSession(int32_t kind);

    void initialize(std::shared_ptr<quarn::game::TGameSessionMetaInfo> pMetaInfo) override;
    void setPremiumTimeStorage(std::shared_ptr<quarn::game::TPremiumTimeStorage> pPremiumTimeStorage) override;
    void setMapStorages(const std::shared_ptr<quarn::minimap::TMinimapTileStorage>& pTileStorage,
        const std::shared_ptr<quarn::minimap::TMinimapMarkerStorage>& pMarkerStorage,
        const std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData) override;
    void start() override;
    void shutdown() override;
    void onTick() override;
    void onFrameEvent() override;
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    void emitConnected() { emit connected(); }
    void emitDisconnected() { emit disconnected(); }
    void emitConnectionError() { emit connectionError(QStringLiteral("refused")); }
    void emitGameLoginSuccessful() { emit gameLoginSuccessful(); }

    const int32_t kind;
    // In order: "initialize", "premium", "no premium", "start", "shutdown".
    QStringList calls;
    // What `initialize` was given.
    std::shared_ptr<quarn::game::TGameSessionMetaInfo> metaInfo;
    // When not empty, `initialize` throws a std::runtime_error with this text.
    QString initializeError;
    // The explored map the client handed over last.
    std::shared_ptr<quarn::minimap::TMinimapTileStorage> tileStorage;
    int ticks = 0;
    int frameEvents = 0;
    std::vector<int64_t> preparedFrames;
};

// The client with its session maker and its reaction slots recorded.
class TTestGameClient : public TGameClient {
    Q_OBJECT
public:
    using TGameClient::TGameClient;

    void initializeDataStorages() override;
    void initializeSound() override;
    void initializeClientServices() override;
    void initializeAssets() override;
    void initializeSpriteResolver() override;
    void initializeAppearanceInstanceFactory() override;
    void onGameSessionConnected() override;
    void onGameSessionDisconnected() override;
    // Empty when the sound engine could not start.
    const std::shared_ptr<quarn::sound::TSoundPlayerManager>& soundPlayers() const { return m_pSoundPlayerManager; }
    const std::shared_ptr<quarn::sound::TSoundManager>& soundManager() const { return m_pSoundManager; }

    QStringList stages;
    int connectedReactions = 0;
    int disconnectedReactions = 0;
    std::vector<std::shared_ptr<TRecordingGameSession>> madeSessions;
    // The `initializeError` each stand-in gets, by the kind of session it stands in for.
    std::map<int32_t, QString> initializeErrors;
    quint64 physicalMemory = quint64(16) << 30;
    // Makes the client's own sessions in place of the stand-ins.
    bool makeRealSessions = false;

protected:
    std::shared_ptr<quarn::game::IGameSession> makeGameSession(
        const std::shared_ptr<quarn::game::TGameSessionMetaInfo>& metaInfo) override;
    quint64 totalPhysicalMemory() const override { return physicalMemory; }
};

// The installation's files, with a tutorial catalogue of the test's own when one is set.
class TTestFileSystemHelper : public quarn::shared::TQuarnFileSystemHelper {
public:
    using TQuarnFileSystemHelper::TQuarnFileSystemHelper;
    QJsonDocument readTutorialCatalog() const override;

    std::optional<QJsonDocument> tutorialCatalog;
};

class TGameClientTestBench {
public:
    TGameClientTestBench();
    ~TGameClientTestBench();

    // A new client on the installation as it is now (write config.ini, assets or markers first).
    TTestGameClient& makeClient();
    // An executable stand-in for the launcher beside the program; it writes its arguments to "launcher.args".
    void installLauncher() const;
    QStringList launcherArguments() const;

    quarn::testsupport::TTemporaryInstallation installation;
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock;
    std::unique_ptr<QQmlEngine> engine;
    // The client window stand-in (offscreen, never shown unless a test shows it) with the placeholder item the
    // game window is made in.
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> placeholder;
    std::shared_ptr<TTestFileSystemHelper> fileSystemHelper;
    std::shared_ptr<quarn::config::TClientOptions> clientOptions;
    std::unique_ptr<TTestGameClient> client;
};

} // namespace quarn::client::tests
