/*
 * Builds the client's long-lived services, wires them together with Qt signals and advances some
 * of them once per frame. The constructors only store what they are given and make a few
 * independent objects; initializeStages then creates the rest in a fixed order, since later stages
 * copy pointers that earlier ones made. Setting a main window adds the texture provider and the
 * game action wiring. The audio device opens separately on a pool thread, and the sound controller
 * appears once that has finished. Asset data flows from the loader through the manager to the
 * handler, which passes it to the storages.
 */
#include "client/TGameClientBase.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetHandler.h"
#include "assets/TAssetManager.h"
#include "assets/TStaticContentInformation.h"
#include "client/TQuarnConfig.h"
#include "config/SoundEngineState.h"
#include "config/TClientOptions.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "game/TTraderStorage.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/dialogframework/TTextCopyController.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapManager.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/TAppearanceTypeHelperQmlService.h"
#include "renderer/HighlightPulse.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TResourceSpritesManager.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "shared/ImageProviders.h"
#include "shared/TClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TotalPhysicalMemory.h"
#include "sound/SoundAvailability.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

#include <SFML/Audio/SoundBuffer.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quarn::client {

namespace {
// Hands back a reference to the member itself, so the getters below make the one copy the caller
// receives. The name is turned into a string only on the failing path, which keeps a successful
// call cheap.
template <typename T> const std::shared_ptr<T>& checkedMember(const std::shared_ptr<T>& member, const char* name)
{
    if (!member)
        throw std::logic_error(std::string(name) + " was not initialized yet");
    return member;
}
} // namespace

// Delegates with an empty clock, which makes the other constructor create one that starts from the
// current time.
TGameClientBase::TGameClientBase(QQmlEngine* engine,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<quarn::config::TClientOptions> clientOptions, std::shared_ptr<quarn::config::TQuarnConfig> config)
    : TGameClientBase(engine, std::move(fileSystemHelper), std::move(clientOptions), std::move(config), nullptr)
{
}

// The engine is kept as a plain pointer and is not owned, so it has to outlive this client. No
// stage runs here: until initializeStages is called, the members that the stages fill stay empty
// and their checked getters throw.
TGameClientBase::TGameClientBase(QQmlEngine* engine,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<quarn::config::TClientOptions> clientOptions, std::shared_ptr<quarn::config::TQuarnConfig> config,
    std::shared_ptr<::shared::IClockService> clock)
    : m_pQmlEngine(engine)
    , m_pQuarnFileSystemHelper(std::move(fileSystemHelper))
    , m_pClientOptions(std::move(clientOptions))
    , m_pQuarnConfig(std::move(config))
    , m_pClock(
          clock ? std::move(clock) : std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch()))
    , m_pSpellInfoStorage(std::make_unique<quarn::game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<quarn::game::TPassiveAbilityInfoStorage>())
{
}

TGameClientBase::~TGameClientBase()
{
    // The process-wide controllers made here refer to this client's engine and services.
    auto& mouseCursorController = quarn::gamewindow::TMouseCursorController::instance();
    // The shared instance is cleared only while it is still the one this client installed. If
    // another client has since put its own controller there, the pointers differ and that one
    // stays in place.
    if (mouseCursorController && mouseCursorController == m_pMouseCursorController)
        mouseCursorController.reset();
    auto& textCopyController = quarn::gamewindow::TTextCopyController::instance();
    if (textCopyController && textCopyController == m_pTextCopyController)
        textCopyController.reset();
    // The loader's workers stop before the consumers of their results go.
    m_pAssetManager.reset();
    m_pAssetLoader.reset();
}

// Throws until initializeAssets has run.
std::shared_ptr<quarn::assets::TAssetManager> TGameClientBase::getAssetManager() const
{
    return checkedMember(m_pAssetManager, "m_pAssetManager");
}

std::shared_ptr<quarn::minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return checkedMember(m_pMinimapTileStorage, "m_pMinimapTileStorage");
}

// Filled by the last stage of initializeStages, so code running in an earlier stage cannot use it.
std::shared_ptr<quarn::minimap::TMinimapDiskIO> TGameClientBase::getMinimapDiskIO() const
{
    return checkedMember(m_pMinimapDiskIO, "m_pMinimapDiskIO");
}

std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return checkedMember(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage");
}

std::shared_ptr<quarn::minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return checkedMember(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage");
}

// Made together with the disk IO, because the tile manager is built from both the disk IO and the
// tile storage.
std::shared_ptr<quarn::minimap::TMinimapTileManager> TGameClientBase::getMinimapTileManager() const
{
    return checkedMember(m_pMinimapTileManager, "m_pMinimapTileManager");
}

// This member comes from the constructor rather than from a stage, so it throws only when the
// client was made with an empty helper.
std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> TGameClientBase::getQuarnFileSystemHelper() const
{
    return checkedMember(m_pQuarnFileSystemHelper, "m_pQuarnFileSystemHelper");
}

std::shared_ptr<quarn::appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return checkedMember(m_pAppearancesManager, "m_pAppearancesManager");
}

std::shared_ptr<quarn::game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return checkedMember(m_pTraderStorage, "m_pTraderStorage");
}

// Usable only after initializeAppearanceInstanceFactory, which in turn needs the appearances
// manager.
std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return checkedMember(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory");
}

// The router exists from the data storage stage on, so both the asset stage and the window wiring
// can rely on it.
std::shared_ptr<quarn::game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return checkedMember(m_pGameActionRouter, "m_pGameActionRouter");
}

// Unlike the getters above, this and the next three return the member unchecked, so the caller may
// receive an empty pointer.
std::shared_ptr<quarn::config::TQuarnConfig> TGameClientBase::getQuarnConfig() const
{
    return m_pQuarnConfig;
}

std::shared_ptr<quarn::config::TClientOptions> TGameClientBase::getClientOptions() const
{
    return m_pClientOptions;
}

std::shared_ptr<::shared::IClockService> TGameClientBase::getClock() const
{
    return m_pClock;
}

// Empty until initializeDataStorages has run, and returned as such without an exception.
std::shared_ptr<quarn::sprites::TSpritesheetManager> TGameClientBase::getSpritesheetManager() const
{
    return m_pSpritesheetManager;
}

// The order matters. The data storages come first because sound needs the asset file system helper
// and the client services need the appearances manager. Sound precedes the assets because the
// asset receivers copy the sound pointers as they are at that moment. The sprite resolver precedes
// the minimap stage, which hands it the tile image source.
void TGameClientBase::initializeStages()
{
    initializeDataStorages();
    initializeSound();
    initializeClientServices();
    initializeAssets();
    initializeSpriteResolver();
    initializeAppearanceInstanceFactory();
    initializeMinimapDiskIO();
    // Directly connected receivers run inside this emit, when every stage is done but the marker
    // file has not been requested yet.
    emit initialized();
    // Asked for last, after initializeMinimapDiskIO has connected the success signal to the marker
    // storage; a result arriving before that connection would reach nobody.
    m_pMinimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
}

// Each controller is held by the client and also published as a shared instance, which the
// destructor takes back.
void TGameClientBase::initializeClientServices()
{
    m_pMouseCursorController
        = std::make_shared<quarn::gamewindow::TMouseCursorController>(m_pQmlEngine, m_pClientOptions, m_pClock);
    quarn::gamewindow::TMouseCursorController::instance() = m_pMouseCursorController;

    m_pTextCopyController = std::make_shared<quarn::gamewindow::TTextCopyController>();
    // A context property does not take ownership of the object, so the member has to keep the
    // controller alive for as long as QML may use it.
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::textCopyControllerProperty, m_pTextCopyController.get());
    quarn::gamewindow::TTextCopyController::instance() = m_pTextCopyController;

    // The checked getter makes this stage fail with an exception if the data storages have not
    // been created.
    m_pAppearanceTypeHelper
        = new quarn::qmlcomponents::TAppearanceTypeHelperQmlService(getAppearancesManager(), m_pQmlEngine);
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::appearanceTypeHelperProperty, m_pAppearanceTypeHelper);
}

// Makes the objects that the later stages build on. Nothing here depends on another stage, only on
// the file system helper and the engine given to the constructor.
void TGameClientBase::initializeDataStorages()
{
    // The sprite stack reads its own settings object on the same file as the application's.
    const quarn::config::TQuarnConfig spriteConfig(m_pQuarnFileSystemHelper->openConfigSettings());
    // The capacity is derived from the machine's memory and kept in a member, so that
    // getSpritesheetCacheCapacity reports the same figure the cache was built with.
    m_spritesheetCacheCapacity = spriteConfig.getSpritesheetCacheSize(totalPhysicalMemory());
    qDebug() << "Using spritesheet cache size of" << m_spritesheetCacheCapacity;
    m_pSpritesheetManager = std::make_shared<quarn::sprites::TSpritesheetManager>(
        std::make_shared<quarn::sprites::TSpritesheetDecompressorThreadpool>(),
        std::make_shared<quarn::sprites::TSpritesheetCache>(m_spritesheetCacheCapacity));

    m_pAssetFileSystemHelper = std::make_shared<quarn::assets::TAssetFileSystemHelper>(m_pQuarnFileSystemHelper);
    m_pAppearancesManager = std::make_shared<quarn::appearances::TAppearancesManager>();
    m_pTraderStorage = std::make_shared<quarn::game::TTraderStorage>();
    m_pMinimapTileStorage = std::make_shared<quarn::minimap::TMinimapTileStorage>();
    m_pMinimapMarkerStorage = std::make_shared<quarn::minimap::TMinimapMarkerStorage>();
    // Gathers bursts of marker changes. With an interval of zero the timer fires once the event
    // loop has handled what is pending, and starting it while it runs merely restarts it. Five
    // requests made in one pass therefore lead to one callback, not five.
    m_minimapMarkerSaveTimer.setSingleShot(true);
    m_minimapMarkerSaveTimer.setInterval(0);
    // QTimer::start has several overloads, so the one without arguments has to be selected
    // explicitly; it keeps the interval set above.
    connect(m_pMinimapMarkerStorage.get(), &quarn::minimap::TMinimapMarkerStorage::requestDelayedCallback,
        &m_minimapMarkerSaveTimer, qOverload<>(&QTimer::start));
    connect(&m_minimapMarkerSaveTimer, &QTimer::timeout, m_pMinimapMarkerStorage.get(),
        &quarn::minimap::TMinimapMarkerStorage::onDelayedCallback);
    m_pMinimapMarkerGameActionHandler
        = std::make_shared<quarn::minimap::TMinimapMarkerGameActionHandler>(m_pMinimapMarkerStorage);
    m_pResourceSpritesManager = std::make_shared<quarn::sprites::TResourceSpritesManager>();
    m_pGameActionRouter = std::make_shared<quarn::game::TGameActionRouter>();
    quarn::shared::registerImageProviders(m_pQmlEngine);
}

// Needs the file system helper and both minimap storages. Requests go from the storages to the
// disk IO and results come back the same way, so neither side calls the other directly.
void TGameClientBase::initializeMinimapDiskIO()
{
    using quarn::minimap::TMinimapDiskIO;
    using quarn::minimap::TMinimapTileStorage;
    m_pMinimapDiskIO = std::make_shared<quarn::minimap::TMinimapDiskIOAsync>(m_pQuarnFileSystemHelper);
    TMinimapDiskIO* diskIO = m_pMinimapDiskIO.get();
    // The plain pointer stays valid after the temporary shared pointer is gone, because the member
    // still holds the storage.
    TMinimapTileStorage* tiles = getMinimapTileStorage().get();
    connect(tiles, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, diskIO,
        &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
    connect(tiles, &TMinimapTileStorage::startSavingMinimapTileToDisk, diskIO,
        &TMinimapDiskIO::saveTileToFileSystemIfPossible);
    connect(tiles, &TMinimapTileStorage::startMergingMinimapTileIntoDisk, diskIO,
        &TMinimapDiskIO::mergeTileIntoFileSystemIfPossible);
    // The queued connection delivers a loaded tile from the event loop, never from inside the
    // emit. The storage is therefore not re-entered while it is still in the middle of requesting
    // a tile.
    connect(diskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded, tiles,
        &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    connect(diskIO, &TMinimapDiskIO::loadingMinimapTileFailed, tiles, &TMinimapTileStorage::loadingMinimapTileFailed);
    auto* markers = getMinimapMarkerStorage().get();
    // Markers travel both ways: the file's content replaces or fills the storage through this
    // connection, and the next one carries the storage's content back to disk.
    connect(diskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded, markers,
        &quarn::minimap::TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
    connect(markers, &quarn::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, diskIO,
        &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
    m_pMinimapTileManager
        = std::make_shared<quarn::minimap::TMinimapTileManager>(m_pMinimapDiskIO, m_pMinimapTileStorage);
    // The resolver was made before the tile manager existed and so receives it afterwards. The
    // check lets this stage run without a resolver, in which case no image source is set.
    if (m_pSpriteResolver)
        m_pSpriteResolver->setMinimapTileImageSource(m_pMinimapTileManager);
}

// Needs the spritesheet manager and the resource sprites manager from the data storage stage.
void TGameClientBase::initializeSpriteResolver()
{
    // The slot is virtual and is called through a member pointer, so an override in a derived
    // class receives the signal.
    connect(m_pSpritesheetManager.get(), &quarn::sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
        &TGameClientBase::onSpritesheetUncompressFailed);
    m_pSpriteResolver = std::make_shared<quarn::sprites::TSpriteResolver>(m_pSpritesheetManager);
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::resourceSpritesManagerProperty, m_pResourceSpritesManager.get());
}

// Not part of initializeStages because it needs a window: setMainWindow calls it once the window
// is stored. The sprite resolver has to exist by then, as its pointer is copied here.
void TGameClientBase::initializeSpriteTextureProvider()
{
    m_pSpriteTextureProvider
        = std::make_shared<quarn::renderer::TSpriteTextureProvider>(m_pMainWindow, m_pSpriteResolver);
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::spriteTextureProviderProperty, m_pSpriteTextureProvider.get());
}

// Creates the loading chain and connects it. Needs the data storages and the sound objects, whose
// pointers are copied into the receivers; run before initializeSound, it would give the receivers
// empty sound pointers for good.
void TGameClientBase::initializeAssets()
{
    // The custom deleter posts the deletion to the event loop instead of destroying the loader on
    // the spot, so releasing the last reference does not run its destructor inside the caller.
    m_pAssetLoader = std::shared_ptr<quarn::assets::TAssetAsyncLoader>(
        new quarn::assets::TAssetAsyncLoader(m_pAssetFileSystemHelper), [](QObject* loader) { loader->deleteLater(); });
    m_pAssetManager = std::make_shared<quarn::assets::TAssetManager>(m_pAssetLoader);
    m_pCyclopediaMapStaticDataStorage
        = std::make_shared<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>(getMinimapMarkerStorage());
    m_pMinimapManager = std::make_shared<quarn::minimap::TMinimapManager>(m_pCyclopediaMapStaticDataStorage);
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::minimapManagerProperty, m_pMinimapManager.get());
    // The receivers tell the handler where each kind of content goes, so it does not need to know
    // the storages. Those that capture a storage hold a shared pointer, which keeps it alive as
    // long as the handler keeps the receiver.
    quarn::assets::TAssetHandler::TReceivers receivers;
    // The race, house, quest and achievement tables, each sorted by its id whatever order the asset lists them in.
    receivers.staticContentInformation = [](quarn::cyclopedia::TStaticContentInformation content) {
        quarn::cyclopedia::installStaticContent(std::move(content));
    };
    receivers.staticMapData = [](quarn::cyclopedia::TStaticMapData mapData) {
        quarn::cyclopedia::installStaticMapData(std::move(mapData));
    };
    receivers.mapData
        = [mapStorage = m_pCyclopediaMapStaticDataStorage](const QByteArray& data) { mapStorage->loadMapAsset(data); };
    receivers.npcTradeAppearanceTypes
        = [traders = m_pTraderStorage](const std::vector<quarn::appearances::TAppearanceType>& appearanceTypes) {
              traders->addObjectTypes(appearanceTypes);
          };
    receivers.soundMetadata = [metadata = m_pSoundMetadataManager](const QByteArray& data,
                                  const quarn::assets::TAsset&) { metadata->loadSoundsAsset(data); };
    receivers.soundFile
        = [sounds = m_pSoundManager](const QString& fileName,
              const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& data) { sounds->addSoundFileData(fileName, data); };
    // The receivers are moved in here, so every one of them has to be filled in before this line;
    // setting one afterwards would change nothing in the handler.
    m_pAssetHandler = std::make_shared<quarn::assets::TAssetHandler>(
        m_pSpritesheetManager, m_pAppearancesManager, std::move(receivers));

    auto* manager = getAssetManager().get();
    auto* handler = m_pAssetHandler.get();
    // The manager reports to the handler, and the handler may ask the manager for further assets,
    // which makes a loop: handling one asset can cause another to be loaded.
    connect(manager, &quarn::assets::TAssetManager::spritesheetMetadataComplete, handler,
        &quarn::assets::TAssetHandler::handleSpritesheetMetadata);
    connect(manager, &quarn::assets::TAssetManager::assetDataAccessible, handler,
        &quarn::assets::TAssetHandler::handleAssetData);
    connect(manager, &quarn::assets::TAssetManager::assetsComplete, this, &TGameClientBase::onAssetsComplete);
    connect(manager, &quarn::assets::TAssetManager::error, this, &TGameClientBase::onAssetsError);
    connect(handler, &quarn::assets::TAssetHandler::newAssetDataToLoad, manager,
        &quarn::assets::TAssetManager::onNewAdditionalAssetToLoad);
    // The map storage asks for its pictures through the handler; the masks come back through the sprite resolver.
    auto* mapStorage = m_pCyclopediaMapStaticDataStorage.get();
    // A signal connected to a signal: the map storage's request is emitted again by the handler
    // and so reaches the manager through the handler's own connection above.
    connect(mapStorage, &quarn::cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, handler,
        &quarn::assets::TAssetHandler::newAssetDataToLoad);
    getGameActionRouter()->connectPublisher(mapStorage);
    getGameActionRouter()->connectHandler(mapStorage);
    // The window is set after the stages, so the map storage learns of it through this signal.
    connect(this, &TGameClientBase::mainWindowInitialized, mapStorage,
        &quarn::cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    // The catalogue asks for the sound files it keeps in memory.
    connect(m_pSoundMetadataManager.get(), &quarn::sound::TSoundMetadataManager::newAssetDataToLoad, manager,
        &quarn::assets::TAssetManager::onNewAdditionalAssetToLoad);
    // Failures found while processing data go back to the manager, alongside those it meets
    // itself.
    connect(handler, &quarn::assets::TAssetHandler::assetProcessingFailed, manager,
        &quarn::assets::TAssetManager::onAssetProcessingFailed);
    // A missing spritesheet is requested straight from the loader, without passing through the
    // asset manager.
    connect(m_pSpritesheetManager.get(), &quarn::sprites::TSpritesheetManager::spritesheetMissing, m_pAssetLoader.get(),
        &quarn::assets::TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

void TGameClientBase::initializeAppearanceInstanceFactory()
{
    m_pAppearanceInstanceFactory
        = std::make_shared<quarn::appearances::TAppearanceInstanceFactory>(getAppearancesManager());
    // The weak pointer keeps the connection from prolonging the spritesheet manager's life.
    const std::weak_ptr<quarn::sprites::TSpritesheetManager> spritesheets = m_pSpritesheetManager;
    connect(m_pAppearanceInstanceFactory->getAppearanceInstanceTracker().get(),
        &quarn::appearances::TAppearanceInstanceTracker::loadSpritesheetWithID, this,
        [spritesheets](quarn::sprites::TSpritesheetID spritesheet) {
            // Once the manager is gone the request is dropped. The result of getSpritesheet is not
            // used: the call is made for its effect.
            if (auto manager = spritesheets.lock())
                manager->getSpritesheet(spritesheet);
        });
    m_pAppearanceInstanceGenericStoragesManager
        = std::make_shared<quarn::appearances::TAppearanceInstanceGenericStoragesManager>(m_pAppearanceInstanceFactory);
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::appearanceInstanceGenericStorageManagerProperty,
        m_pAppearanceInstanceGenericStoragesManager.get());
}

// Reads the settings from the client's configuration without a check, so the client needs one. The
// metadata manager is made before the sound manager, which is built on it.
void TGameClientBase::initializeSound()
{
    const quarn::sound::TSoundSettings settings = m_pQuarnConfig->getSoundSettings();
    m_pSoundConfiguration = std::make_shared<quarn::sound::TSoundConfiguration>(settings, m_pClientOptions);
    m_pSoundMetadataManager
        = std::make_shared<quarn::sound::TSoundMetadataManager>(settings.ambienceStreamSingleSoundsDelayMultiplier);
    m_pSoundManager = std::make_shared<quarn::sound::TSoundManager>(
        m_pSoundMetadataManager, m_pAssetFileSystemHelper, settings.playableSoundDataCachingTimeInSeconds);
    connect(m_pSoundMetadataManager.get(), &quarn::sound::TSoundMetadataManager::metadataChanged, m_pSoundManager.get(),
        &quarn::sound::TSoundManager::onSoundMetadataChanged);
}

// The state moves from NotStarted through DeviceOpening to Done and never goes back, so a second
// call does nothing.
void TGameClientBase::startSoundEngine()
{
    // Without a sound configuration the state is left at NotStarted, so a call made after
    // initializeSound can still start the engine.
    if (!m_pSoundConfiguration || m_soundEngineStart != ESoundEngineStart::NotStarted)
        return;
    // Goes directly to Done, so neither a later start nor finishSoundEngineStart opens a device.
    if (m_pSoundConfiguration->settings().failInitialization) {
        m_soundEngineStart = ESoundEngineStart::Done;
        quarn::config::setSoundEngineInitialized(false);
        return;
    }
    m_soundEngineStart = ESoundEngineStart::DeviceOpening;
    m_soundDeviceOpening = QtConcurrent::run(QThreadPool::globalInstance(), &quarn::sound::openDefaultAudioDevice);
    auto* watcher = new QFutureWatcher<std::shared_ptr<const sf::SoundBuffer>>(this);
    // The watcher brings the end of the pool task back to this object's thread. If
    // finishSoundEngineStart was already called by hand, the call from here finds the state at
    // Done and returns, while the watcher is still disposed of.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishSoundEngineStart();
    });
    // Set after the signal is connected, so that a task which finishes at once is not missed.
    watcher->setFuture(m_soundDeviceOpening);
}

void TGameClientBase::finishSoundEngineStart()
{
    // Two callers can get here, the watcher and code that cannot wait for it; the first one does
    // the work and the other returns.
    if (m_soundEngineStart != ESoundEngineStart::DeviceOpening)
        return;
    m_soundEngineStart = ESoundEngineStart::Done;
    // Blocks until the pool task has ended. The local pointer keeps the device's buffer alive to
    // the end of this function, past the creation of the players, although the member is cleared
    // on the next line.
    const std::shared_ptr<const sf::SoundBuffer> device = m_soundDeviceOpening.result();
    m_soundDeviceOpening = {};
    // Without an audio device no player is made: the client plays on silently.
    if (!device)
        return;
    const quarn::sound::TSoundSettings& settings = m_pSoundConfiguration->settings();
    m_pSoundPlayerManager = std::make_shared<quarn::sound::TSoundPlayerManager>(settings.numberOfSoundStreams);
    connect(m_pSoundManager.get(), &quarn::sound::TSoundManager::playableSoundsChanged, m_pSoundPlayerManager.get(),
        &quarn::sound::TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    // From here on getSoundController returns a controller and onUpdateWithTimestamp advances it.
    m_pSoundController = std::make_shared<quarn::sound::TSoundController>(m_pSoundMetadataManager, m_pSoundManager,
        m_pSoundPlayerManager, m_pSoundConfiguration, std::make_shared<::shared::TRandomNumberGenerator>());
    // The interface sounds and the title screen's state reach the sound controller.
    if (m_pGameActionRouter)
        connect(m_pGameActionRouter->getInternalRouter(),
            &quarn::game::TInternalGameActionRouter::publishGameActionInternal, m_pSoundController.get(),
            &quarn::sound::TSoundController::handleGameAction);
    // Tests whether an announcement was recorded, not its value. A recorded false is passed on
    // just like a recorded true; only when nothing was announced is the controller left without a
    // state.
    if (m_titleScreenShown)
        m_pSoundController->handleGameAction(std::make_shared<quarn::sound::TGameActionSoundTrigger>(
            quarn::sound::TSoundTriggerData { quarn::sound::TGameWindowState { *m_titleScreenShown } }));
}

// Runs once a window exists, since it connects the sprite texture provider made just before.
// Throws if the router has not been created.
void TGameClientBase::connectGameActionRouter()
{
    auto* internalRouter = getGameActionRouter()->getInternalRouter();
    connect(m_pSpriteResolver.get(), &quarn::sprites::TSpriteResolver::publishGameAction, internalRouter,
        &quarn::game::TInternalGameActionRouter::handleGameActionInternal);
    // Qt calls directly connected slots in the order they were connected, so the position of this
    // connection among the others decides who sees an action first.
    connect(internalRouter, &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        m_pSpriteTextureProvider.get(), &quarn::renderer::TSpriteTextureProvider::handleGameAction);
    connect(internalRouter, &quarn::game::TInternalGameActionRouter::publishGameActionInternal, m_pSpriteResolver.get(),
        &quarn::sprites::TSpriteResolver::handleGameAction);
    // The tile manager's stale-picture notices reach the texture provider before the manager drops its own copy.
    getGameActionRouter()->connectPublisher(m_pMinimapTileManager);
    getGameActionRouter()->connectHandler(m_pMinimapTileManager);
    getGameActionRouter()->connectHandler(m_pMinimapMarkerGameActionHandler);
    connect(internalRouter, &quarn::game::TInternalGameActionRouter::publishGameActionInternal, this,
        [this](const std::shared_ptr<quarn::input::IGameAction>& action) {
            // Recording ends once the controller exists, because it then receives these actions
            // itself. The type number is compared first, so the cast below is tried only for
            // matching actions.
            if (m_pSoundController || !action || action->getType() != 302)
                return;
            // Two checks in a row: an action of another class gives a null trigger, and a trigger
            // carrying other data gives a null state. Either way the recorded value stays as it
            // was.
            const auto* trigger = dynamic_cast<const quarn::sound::TGameActionSoundTrigger*>(action.get());
            const auto* state
                = trigger ? std::get_if<quarn::sound::TGameWindowState>(&trigger->getSoundTriggerData()) : nullptr;
            // Only the latest value is kept: if true and then false are announced while the device
            // is opening, the controller is told false.
            if (state)
                m_titleScreenShown = state->titleScreenShown;
        });
}

// A window has to be set after initializeStages, because the steps below use the sprite resolver,
// the tile manager and the router.
void TGameClientBase::setMainWindow(QQuickWindow* window)
{
    // Stored before anything else, as initializeSpriteTextureProvider reads the window from the
    // member.
    m_pMainWindow = window;
    if (!window)
        return;
    initializeSpriteTextureProvider();
    connectGameActionRouter();
    // Emitted last, so that its receivers find the texture provider and the action wiring in
    // place.
    emit mainWindowInitialized();
}

QQuickWindow* TGameClientBase::getMainWindow() const
{
    return m_pMainWindow;
}

// This and the next two slots do nothing here; they are connected in the stages so that a derived
// class can react by overriding them.
void TGameClientBase::onSpritesheetUncompressFailed(const quarn::sprites::TSpritesheetID&)
{
}

void TGameClientBase::onAssetsComplete()
{
}

void TGameClientBase::onAssetsError()
{
}

// Each service is checked because it may not exist yet: the first two come from the stages, and
// the sound controller may never be made at all. The sound manager is advanced before the
// controller that uses it.
void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp)
{
    if (m_pAppearanceInstanceGenericStoragesManager)
        m_pAppearanceInstanceGenericStoragesManager->updateWithTimestamp(Timestamp.count());
    if (m_pSoundManager)
        m_pSoundManager->updateWithTimestamp(Timestamp.count());
    if (m_pSoundController)
        m_pSoundController->updateWithTimestamp(Timestamp);
    // The pulse runs between 0.375 and 0.6 with a period of about 628 ms.
    const double t = static_cast<double>(Timestamp.count());
    // The sine moves between -1 and 1, giving 0.5 to 0.8 before the final factor. At 0 ms the
    // result is 0.65 * 0.75 = 0.4875, and near 157 ms it peaks at 0.8 * 0.75 = 0.6.
    quarn::renderer::setHighlightPulseAlpha(static_cast<float>((std::sin(t / 100) * 0.15f + 0.65f) * 0.75));
}

// Virtual so that a derived class can supply another figure. It is called from
// initializeDataStorages and not from the constructor, where an override would not yet take
// effect.
quint64 TGameClientBase::totalPhysicalMemory() const
{
    return ::shared::getTotalPhysicalMemory();
}

} // namespace quarn::client
