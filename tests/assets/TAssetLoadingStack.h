#pragma once
// The asset loading stack wired the way the game client wires it (loader, asset manager, asset
// handler, spritesheet manager, appearances manager), recording everything it reports.

#include "appearances/TAppearancesManager.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetHandler.h"
#include "assets/TAssetManager.h"
#include "sprites/TSpritesheetManager.h"

#include <QStringList>

#include <memory>

namespace quarn::assets::tests {

class TAssetLoadingStack {
public:
    // `workers` 0 lets the loader choose its worker count.
    TAssetLoadingStack(std::shared_ptr<TAssetFileSystemHelper> files, unsigned workers = 0,
        uint32_t spritesheetCacheCapacity = 1000);
    ~TAssetLoadingStack();

    // Starts loading and waits until the assets are complete or something failed; false on time-out.
    bool load(int timeoutMs = 20000);
    // Asks for every sheet until each is decoded (or replaced by the magenta sheet); false on time-out.
    bool decodeAll(const QStringList& spritesheetIds, int timeoutMs = 20000);
    bool failed() const;

    std::shared_ptr<TAssetAsyncLoader> loader;
    std::shared_ptr<TAssetManager> manager;
    std::shared_ptr<sprites::TSpritesheetManager> spritesheets;
    std::shared_ptr<appearances::TAppearancesManager> appearances;
    std::shared_ptr<TAssetHandler> handler;

    bool complete = false;
    QStringList errors;
    QStringList uncompressFailed;
    std::map<QString, sprites::TSpritesheetPointer> decoded;
    std::vector<cyclopedia::TStaticContentInformation> staticContent;
    std::vector<cyclopedia::TStaticMapData> staticMapData;
    std::vector<QByteArray> mapData;
    std::vector<QByteArray> soundMetadata;
    size_t npcTradeTypes = 0;
};

} // namespace quarn::assets::tests
