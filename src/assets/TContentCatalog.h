#pragma once
// The content catalogue: besides its asset files it records every spritesheet with its sprite-id
// range, for the sprite look-ups, and the version of the appearances asset.

#include "assets/TAssetCatalog.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <memory>

namespace quarn::assets {

class TContentCatalog : public TAssetCatalog {
public:
    TContentCatalog();
    ~TContentCatalog() override;

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> getSpritesheetsMetadataManager() const;
    // 0 until an "appearances" entry with an integral "version" has been read.
    int32_t getAppearancesVersion() const;

protected:
    // A "sprite" entry records its sheet (an entry without integral ids is skipped silently); a
    // sheet listed a second time makes the catalogue unusable.
    bool processAssetEntry(const TAsset& asset, const QJsonObject& entry) override;

private:
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_spritesheetsMetadataManager;
    int32_t m_appearancesVersion = 0;
};

} // namespace quarn::assets
