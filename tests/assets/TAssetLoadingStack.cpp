/*
 * Builds the loading chain and connects it so that tests can run it like a client. Asset data goes
 * from loader to manager to handler, which passes it on to the sprite and appearance managers or
 * to the recording receivers; requests for further assets and processing failures go back to the
 * manager. A missing spritesheet is requested directly from the loader. The waiting methods run
 * the event loop until the recorded state meets their condition.
 */
#include "TAssetLoadingStack.h"

#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "support/EventLoopWait.h"

namespace quarn::assets::tests {

// The manager is built from the loader, so the loader has to stay declared before it. The handler
// needs the finished managers and receivers and is therefore created in the body.
TAssetLoadingStack::TAssetLoadingStack(
    std::shared_ptr<TAssetFileSystemHelper> files, unsigned workers, uint32_t spritesheetCacheCapacity)
    : loader(workers ? std::make_shared<TAssetAsyncLoader>(files, workers) : std::make_shared<TAssetAsyncLoader>(files))
    , manager(std::make_shared<TAssetManager>(loader))
    , spritesheets(std::make_shared<sprites::TSpritesheetManager>(
          std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
          std::make_shared<sprites::TSpritesheetCache>(spritesheetCacheCapacity)))
    , appearances(std::make_shared<appearances::TAppearancesManager>())
{
    // The receivers and the recording lambdas below capture this object, so it must not move and
    // must cut the connections before it goes.
    TAssetHandler::TReceivers receivers;
    receivers.npcTradeAppearanceTypes
        = [this](const std::vector<appearances::TAppearanceType>& types) { npcTradeTypes = types.size(); };
    receivers.staticContentInformation
        = [this](cyclopedia::TStaticContentInformation information) { staticContent.push_back(std::move(information)); };
    receivers.staticMapData = [this](cyclopedia::TStaticMapData data) { staticMapData.push_back(std::move(data)); };
    receivers.mapData = [this](const QByteArray& data) { mapData.push_back(data); };
    receivers.soundMetadata = [this](const QByteArray& data, const TAsset&) { soundMetadata.push_back(data); };
    handler = std::make_shared<TAssetHandler>(spritesheets, appearances, receivers);

    QObject::connect(manager.get(), &TAssetManager::spritesheetMetadataComplete, handler.get(),
        &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(manager.get(), &TAssetManager::assetDataAccessible, handler.get(), &TAssetHandler::handleAssetData);
    QObject::connect(
        handler.get(), &TAssetHandler::newAssetDataToLoad, manager.get(), &TAssetManager::onNewAdditionalAssetToLoad);
    QObject::connect(
        handler.get(), &TAssetHandler::assetProcessingFailed, manager.get(), &TAssetManager::onAssetProcessingFailed);
    QObject::connect(spritesheets.get(), &sprites::TSpritesheetManager::spritesheetMissing, loader.get(),
        &TAssetAsyncLoader::priorityLoadOfSpritesheet);
    QObject::connect(spritesheets.get(), &sprites::TSpritesheetManager::spritesheetUncompressFailed,
        [this](const sprites::TSpritesheetID& id) { uncompressFailed << id; });
    QObject::connect(manager.get(), &TAssetManager::assetsComplete, [this] { complete = true; });
    QObject::connect(manager.get(), &TAssetManager::error, [this](const QString& reason) { errors << reason; });
}

TAssetLoadingStack::~TAssetLoadingStack()
{
    // Decoding tasks still running on the pool keep the managers alive: their signals must no longer reach this
    // stack, which may live in a caller's stack frame that is about to go.
    QObject::disconnect(spritesheets.get(), nullptr, nullptr, nullptr);
    // The recording containers are declared after the handler and so are destroyed before it;
    // nothing may deliver into them once this body has ended.
    QObject::disconnect(manager.get(), nullptr, nullptr, nullptr);
    // The loader's workers stop before the consumers of their results go.
    manager.reset();
    loader.reset();
}

// A failure also ends the wait with true, so callers have to look at failed() or complete to tell
// the outcome.
bool TAssetLoadingStack::load(int timeoutMs)
{
    manager->startLoadingAssets();
    return testsupport::waitUntil([this] { return complete || failed(); }, timeoutMs);
}

// Polls until every sheet has produced an image; asking for an absent one is what leads to its
// loading. The ids must be distinct, since the count of decoded sheets is compared with the length
// of the list.
bool TAssetLoadingStack::decodeAll(const QStringList& spritesheetIds, int timeoutMs)
{
    return testsupport::waitUntil(
        [&] {
            for (const QString& id : spritesheetIds) {
                if (!decoded.count(id)) {
                    // The pointer is kept, so a sheet is not asked for again once it has been
                    // obtained.
                    if (auto image = spritesheets->getSpritesheet(id))
                        decoded[id] = image;
                }
            }
            return decoded.size() == static_cast<size_t>(spritesheetIds.size());
        },
        timeoutMs);
}

bool TAssetLoadingStack::failed() const
{
    return !errors.isEmpty() || !uncompressFailed.isEmpty();
}

} // namespace quarn::assets::tests
