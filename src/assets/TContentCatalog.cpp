/*
 * Picks out of each catalogue entry what the sprite and version look-ups need. processAssetEntry
 * receives an entry with its asset, stores the version of the appearances or adds a sheet's id
 * range to the shared metadata manager, and lets other types through. Its result decides whether
 * the catalogue stays usable, so unusable numbers return true and only a rejected sheet returns
 * false.
 */
#include "assets/TContentCatalog.h"

#include <QDebug>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace quarn::assets {

namespace {
// The value as a 32-bit integer when it is a number with no fraction that fits one.
std::optional<int32_t> integral32(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined. 7.0 gives 7, while 7.5 and 3000000000 give no value.
    if (std::trunc(number) != number || number < std::numeric_limits<int32_t>::min()
        || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}
} // namespace

TContentCatalog::TContentCatalog()
    : m_spritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

TContentCatalog::~TContentCatalog() = default;

std::shared_ptr<sprites::TSpritesheetsMetadataManager> TContentCatalog::getSpritesheetsMetadataManager() const
{
    return m_spritesheetsMetadataManager;
}

int32_t TContentCatalog::getAppearancesVersion() const
{
    return m_appearancesVersion;
}

bool TContentCatalog::processAssetEntry(const TAsset& asset, const QJsonObject& entry)
{
    if (asset.type == ASSET_TYPE_APPEARANCES) {
        // An unusable version leaves the earlier value in place.
        if (const auto version = integral32(entry.value("version")))
            m_appearancesVersion = *version;
        return true;
    }
    if (asset.type != ASSET_TYPE_SPRITE)
        return true;

    const auto spriteType = integral32(entry.value("spritetype"));
    const auto firstSpriteId = integral32(entry.value("firstspriteid"));
    const auto lastSpriteId = integral32(entry.value("lastspriteid"));
    // Sprite ids are never negative: such a range names no sprite.
    if (!spriteType || !firstSpriteId || !lastSpriteId || *firstSpriteId < 0 || *lastSpriteId < 0)
        return true;
    try {
        // The casts to unsigned rely on the check for negative ids above; -1 would otherwise
        // become 4294967295.
        m_spritesheetsMetadataManager->addSpritesheet(asset.fileName, static_cast<uint32_t>(*firstSpriteId),
            static_cast<uint32_t>(*lastSpriteId), *spriteType);
    } catch (const std::invalid_argument& error) {
        qWarning().noquote() << QString("spritesheet '%1' is listed more than once: %2").arg(asset.fileName, error.what());
        return false;
    }
    return true;
}

} // namespace quarn::assets
