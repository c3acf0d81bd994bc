#include "assets/EAssetType.h"

#include <QLatin1String>

namespace quarn::assets {

namespace {
struct TCatalogType {
    const char* typeString;
    EAssetType type;
};

// The types a catalogue may list; the catalogues themselves and the map's images are requested by the program.
const TCatalogType CatalogTypes[] = {
    { "sprite", ASSET_TYPE_SPRITE },
    { "appearances", ASSET_TYPE_APPEARANCES },
    { "staticdata", ASSET_TYPE_STATIC_DATA },
    { "staticmapdata", ASSET_TYPE_STATIC_MAP_DATA },
    { "map", ASSET_TYPE_MAP },
    { "sounds", ASSET_TYPE_SOUNDS },
    { "sound", ASSET_TYPE_SOUND },
};
} // namespace

EAssetType assetTypeFromCatalogString(const QString& typeString)
{
    for (const auto& entry : CatalogTypes) {
        if (typeString == QLatin1String(entry.typeString))
            return entry.type;
    }
    return ASSET_TYPE_UNKNOWN;
}

} // namespace quarn::assets
