#pragma once
// Hands every loaded asset to the part of the client that uses it: sheets to the spritesheet
// manager, the appearances to the appearances manager, static data (converted into plain
// records), map data and sounds to the receivers the game client installs. Static data, static
// map data, map bytes and sound metadata that nothing receives yet are kept here.

#include "assets/TAsset.h"
#include "assets/TStaticContentInformation.h"
#include "assets/TStaticMapData.h"
#include "appearances/TAppearanceType.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class TReadOnlyMemoryBlob;
}
namespace quarn::appearances {
class TAppearancesManager;
}
namespace quarn::sprites {
class TSpritesheetManager;
}

namespace quarn::assets {

class TAssetHandler : public QObject {
    Q_OBJECT
public:
    // The consumers above this module. Static data, static map data, map bytes and sound metadata without a receiver
    // are kept (the latest of each); any other asset whose receiver is missing is logged and passed over.
    struct TReceivers {
        // The object types with NPC trade data, for the trader storage.
        std::function<void(const std::vector<appearances::TAppearanceType>&)> npcTradeAppearanceTypes;
        std::function<void(cyclopedia::TStaticContentInformation)> staticContentInformation;
        std::function<void(cyclopedia::TStaticMapData)> staticMapData;
        // The bytes of the map asset, for the cyclopedia map storage.
        std::function<void(const QByteArray&)> mapData;
        std::function<void(const QByteArray&, const TAsset&)> soundMetadata;
        std::function<void(const QString&, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>&)> soundFile;
    };

    // The assets that arrived while nothing received them, for the features that will.
    struct TKeptAssets {
        std::optional<cyclopedia::TStaticContentInformation> staticContentInformation;
        std::optional<cyclopedia::TStaticMapData> staticMapData;
        QByteArray mapData;
        QByteArray soundMetadata;
        TAsset soundMetadataAsset;
    };

    // The largest data asset (appearances, static data, map, sound metadata) accepted.
    static constexpr qint64 maximumAssetDataLength = 256 * 1024 * 1024;

    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> spritesheetManager,
        std::shared_ptr<appearances::TAppearancesManager> appearancesManager, TReceivers receivers,
        QObject* parent = nullptr);
    ~TAssetHandler() override;

    static cyclopedia::TStaticContentInformation parseStaticContentInformation(const QByteArray& data);
    static cyclopedia::TStaticMapData parseStaticMapData(const QByteArray& data);

    virtual const TKeptAssets& getKeptAssets() const { return m_kept; }

public slots:
    // Every failure (unreadable or damaged file, malformed content) is caught and reported with
    // `assetProcessingFailed`; nothing leaves the slot.
    virtual void handleAssetData(
        const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    virtual void handleSpritesheetMetadata(
        const std::shared_ptr<quarn::sprites::TSpritesheetsMetadataManager>& pSpritesheetsMetadataManager);

signals:
    // Requests of the consumers for further files (the game client connects their signals here).
    void newAssetDataToLoad(const quarn::assets::TAsset& AssetToLoad, bool Prioritized);
    void assetProcessingFailed(const quarn::assets::TAsset& Asset, const QString& Reason);

private:
    void processAssetData(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& data);
    void processAppearances(const QByteArray& data);

    std::shared_ptr<sprites::TSpritesheetManager> m_spritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    TReceivers m_receivers;
    TKeptAssets m_kept;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_spritesheetsMetadataManager;
};

} // namespace quarn::assets
