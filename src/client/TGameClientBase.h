#pragma once
// The client-wide services that live as long as the game client (assets, sprites, appearances, the game-action
// router, sound, QML-facing helpers): created in initialisation stages, handed out by checked getters and advanced
// once per frame.

#include "shared/Durations.h"
#include "sprites/SpritesheetMetaTypes.h"

#include <QFuture>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace sf {
class SoundBuffer;
}

namespace shared {
class IClockService;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}
namespace quarn::config {
class TClientOptions;
class TQuarnConfig;
} // namespace quarn::config
namespace quarn::assets {
class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;
} // namespace quarn::assets
namespace quarn::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
class TAppearancesManager;
} // namespace quarn::appearances
namespace quarn::sprites {
class TResourceSpritesManager;
class TSpriteResolver;
class TSpritesheetManager;
} // namespace quarn::sprites
namespace quarn::renderer {
class TSpriteTextureProvider;
}
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::game {
class TGameActionRouter;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
class TTraderStorage;
} // namespace quarn::game
namespace quarn::minimap {
class TMinimapDiskIO;
class TMinimapMarkerGameActionHandler;
class TMinimapMarkerStorage;
class TMinimapManager;
class TMinimapTileManager;
class TMinimapTileStorage;
} // namespace quarn::minimap
namespace quarn::qmlcomponents {
class TAppearanceTypeHelperQmlService;
}
namespace quarn::sound {
class TSoundConfiguration;
class TSoundController;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;
} // namespace quarn::sound
namespace quarn::gamewindow {
class TMouseCursorController;
class TTextCopyController;
} // namespace quarn::gamewindow

namespace quarn::client {

class TGameClientBase : public QObject {
    Q_OBJECT

public:
    TGameClientBase(QQmlEngine* engine, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<quarn::config::TClientOptions> clientOptions,
        std::shared_ptr<quarn::config::TQuarnConfig> config);
    // The same on a clock of the caller's (a new client clock when empty).
    TGameClientBase(QQmlEngine* engine, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<quarn::config::TClientOptions> clientOptions,
        std::shared_ptr<quarn::config::TQuarnConfig> config, std::shared_ptr<::shared::IClockService> clock);
    ~TGameClientBase() override;

    // Checked getters: each throws std::logic_error naming the member while it is empty.
    std::shared_ptr<quarn::assets::TAssetManager> getAssetManager() const;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> getQuarnFileSystemHelper() const;
    std::shared_ptr<quarn::appearances::TAppearancesManager> getAppearancesManager() const;
    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    std::shared_ptr<quarn::game::TGameActionRouter> getGameActionRouter() const;
    std::shared_ptr<quarn::game::TTraderStorage> getTraderStorage() const;
    std::shared_ptr<quarn::minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    std::shared_ptr<quarn::minimap::TMinimapDiskIO> getMinimapDiskIO() const;
    std::shared_ptr<quarn::minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const;
    std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;
    std::shared_ptr<quarn::minimap::TMinimapTileManager> getMinimapTileManager() const;

    std::shared_ptr<quarn::config::TQuarnConfig> getQuarnConfig() const;
    std::shared_ptr<quarn::config::TClientOptions> getClientOptions() const;
    std::shared_ptr<::shared::IClockService> getClock() const;
    std::shared_ptr<quarn::sprites::TSpritesheetManager> getSpritesheetManager() const;
    uint32_t getSpritesheetCacheCapacity() const { return m_spritesheetCacheCapacity; }
    // Empty until the sound engine started, and for good when it could not.
    std::shared_ptr<quarn::sound::TSoundController> getSoundController() const { return m_pSoundController; }

signals:
    void initialized();
    void mainWindowInitialized();

public slots:
    virtual void initializeStages();
    virtual void initializeClientServices();
    virtual void initializeDataStorages();
    virtual void initializeSpriteResolver();
    virtual void initializeSpriteTextureProvider();
    virtual void initializeAssets();
    virtual void initializeAppearanceInstanceFactory();
    // The explored map's files: its disk thread, wired to the tile storage.
    virtual void initializeMinimapDiskIO();
    // Makes the sound configuration, catalogue and cache, which the assets fill. It opens no audio device: opening
    // one can take tens of milliseconds, which start-up does not wait for (startSoundEngine).
    virtual void initializeSound();
    // Opens the audio device on a pool thread (once; not when the engine is configured to fail); when it opened, the
    // player pool and the sound controller follow on this thread. The game client calls it when the start screen
    // shows.
    virtual void startSoundEngine();
    // Completes a start of the sound engine now, waiting for the device if it is still opening, so that a game session
    // is never made without the controller that is about to exist. Nothing when no start is under way.
    void finishSoundEngineStart();
    virtual void connectGameActionRouter();
    // A null window is stored and nothing else happens.
    virtual void setMainWindow(QQuickWindow* window);
    virtual QQuickWindow* getMainWindow() const;
    virtual void onSpritesheetUncompressFailed(const quarn::sprites::TSpritesheetID& SpritesheetID);
    virtual void onAssetsComplete();
    virtual void onAssetsError();
    // Once per frame with the time the frame will be shown.
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp);

protected:
    // The machine's memory, which sizes the spritesheet cache.
    virtual quint64 totalPhysicalMemory() const;

    QQmlEngine* m_pQmlEngine;
    QQuickWindow* m_pMainWindow = nullptr;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_pQuarnFileSystemHelper;
    std::shared_ptr<quarn::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<quarn::config::TQuarnConfig> m_pQuarnConfig;
    // The client clock; the mouse cursor controller of the first stage already reads it.
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<quarn::gamewindow::TMouseCursorController> m_pMouseCursorController;
    std::shared_ptr<quarn::gamewindow::TTextCopyController> m_pTextCopyController;
    std::shared_ptr<quarn::assets::TAssetAsyncLoader> m_pAssetLoader;
    std::shared_ptr<quarn::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<quarn::assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<quarn::assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<quarn::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<quarn::game::TTraderStorage> m_pTraderStorage;
    // The explored map outlives game sessions: one tile storage and one disk IO per client run.
    std::shared_ptr<quarn::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<quarn::minimap::TMinimapDiskIO> m_pMinimapDiskIO;
    std::shared_ptr<quarn::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    // Made right after the asset manager, which loads its map pictures.
    std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    // How the QML map items find that storage ("MinimapManager").
    std::shared_ptr<quarn::minimap::TMinimapManager> m_pMinimapManager;
    // Writes the marker file on the pass after a burst of marker changes.
    QTimer m_minimapMarkerSaveTimer;
    std::shared_ptr<quarn::minimap::TMinimapTileManager> m_pMinimapTileManager;
    std::shared_ptr<quarn::minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;
    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<quarn::sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<quarn::renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<quarn::sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<quarn::appearances::TAppearanceInstanceGenericStoragesManager>
        m_pAppearanceInstanceGenericStoragesManager;
    std::shared_ptr<quarn::sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::unique_ptr<quarn::game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::unique_ptr<quarn::game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<quarn::game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<quarn::sound::TSoundConfiguration> m_pSoundConfiguration;
    std::shared_ptr<quarn::sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<quarn::sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<quarn::sound::TSoundPlayerManager> m_pSoundPlayerManager;
    std::shared_ptr<quarn::sound::TSoundController> m_pSoundController;
    enum class ESoundEngineStart { NotStarted, DeviceOpening, Done };
    ESoundEngineStart m_soundEngineStart = ESoundEngineStart::NotStarted;
    // Holds the device open until the players exist; empty when there is no device.
    QFuture<std::shared_ptr<const sf::SoundBuffer>> m_soundDeviceOpening;
    // The window announces the title screen before the device is open: the controller learns the last announcement
    // (title screen shown or not) when it is made.
    std::optional<bool> m_titleScreenShown;
    quarn::qmlcomponents::TAppearanceTypeHelperQmlService* m_pAppearanceTypeHelper = nullptr;
    uint32_t m_spritesheetCacheCapacity = 0;
};

} // namespace quarn::client
