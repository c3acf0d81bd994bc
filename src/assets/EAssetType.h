#pragma once
// The kinds of asset file an installation holds, and the type strings the catalogues name
// them by.

#include <QString>

#include <cstdint>

namespace quarn::assets {

enum EAssetType : int32_t {
    ASSET_TYPE_UNKNOWN = 0,
    ASSET_TYPE_SPRITE = 1,
    ASSET_TYPE_APPEARANCES = 2,
    ASSET_TYPE_CONTENT_CATALOG = 3,
    ASSET_TYPE_SOUND_CATALOG = 4,
    ASSET_TYPE_STATIC_DATA = 5,
    ASSET_TYPE_STATIC_MAP_DATA = 6,
    ASSET_TYPE_MAP = 7,
    ASSET_TYPE_MAP_RESOURCE_FILE = 8,
    ASSET_TYPE_SOUNDS = 9,
    ASSET_TYPE_SOUND = 10,
};

// The type a catalogue's "type" string names (exact case); ASSET_TYPE_UNKNOWN for any other string.
EAssetType assetTypeFromCatalogString(const QString& typeString);

} // namespace quarn::assets
