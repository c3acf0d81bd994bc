/*
 * Builds the cache's keys, which hash and compare by the sprite they name rather than by pointer,
 * and prices textures by area.
 */
#include "renderer/TSpriteTextureCache.h"

#include "renderer/TSpriteTexture.h"

#include <QSGTexture>

namespace quarn::renderer {

TSpriteTextureCache::TKey TSpriteTextureCache::TKey::owning(const sprites::ISpriteIdentifier& identifier)
{
    return TKey { std::shared_ptr<const sprites::ISpriteIdentifier>(identifier.clone()) };
}

// The key is valid only as long as the caller's identifier lives, so it serves a look-up and must
// not be stored in a map.
TSpriteTextureCache::TKey TSpriteTextureCache::TKey::borrowing(const sprites::ISpriteIdentifier& identifier)
{
    // Aliasing an empty owner: no allocation, nothing deleted.
    return TKey { std::shared_ptr<const sprites::ISpriteIdentifier>(std::shared_ptr<void>(), &identifier) };
}

size_t TSpriteTextureCache::TKeyHash::operator()(const TKey& key) const
{
    // Two identifiers that isSameSprite calls equal must hash alike, or a look-up misses the
    // stored entry.
    const uint32_t seed = sprites::combineSpriteHash(0, static_cast<uint32_t>(key.identifier->getKind()));
    return sprites::combineSpriteHash(seed, key.identifier->hash());
}

bool TSpriteTextureCache::TKeyEqual::operator()(const TKey& a, const TKey& b) const
{
    return sprites::isSameSprite(*a.identifier, *b.identifier);
}

TSpriteTextureCache::TSpriteTextureCache()
    : strong(8)
    , weak(8)
{
    strong.max_load_factor(1.0f);
    weak.max_load_factor(1.0f);
}

uint32_t TSpriteTextureCache::costOf(const TSpriteTexture& texture)
{
    // A 64 by 32 texture costs 2048, a missing one 0.
    const QSize size = texture.getTexture() ? texture.getTexture()->textureSize() : QSize(0, 0);
    return static_cast<uint32_t>(size.width()) * static_cast<uint32_t>(size.height());
}

} // namespace quarn::renderer
