#pragma once
// The texture provider's memory: atlas textures kept alive under a cost budget learned from
// the atlas (least recently used ones evicted when it runs full), and textures made outside
// the atlas only remembered while somebody still draws them.

#include "sprites/ISpriteIdentifier.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quarn::renderer {

class TSpriteTexture;

class TSpriteTextureCache {
public:
    // Owns a clone of the identifier it was stored under; a look-up key borrows one.
    struct TKey {
        std::shared_ptr<const sprites::ISpriteIdentifier> identifier;
        static TKey owning(const sprites::ISpriteIdentifier& identifier);
        static TKey borrowing(const sprites::ISpriteIdentifier& identifier);
    };
    struct TKeyHash {
        size_t operator()(const TKey& key) const;
    };
    struct TKeyEqual {
        bool operator()(const TKey& a, const TKey& b) const;
    };
    // The texture keeps the frame it was last drawn in, so that a node drawing it again need not look it up.
    struct TStrongEntry {
        std::shared_ptr<TSpriteTexture> texture;
    };
    struct TWeakEntry {
        uint32_t insertedFrame;
        std::weak_ptr<TSpriteTexture> texture;
    };

    TSpriteTextureCache();

    // Area in pixels; 32 bits, so large textures are not free.
    static uint32_t costOf(const TSpriteTexture& texture);

    uint32_t frameCounter = 0;
    bool evictedThisFrame = false;
    uint32_t usedCost = 0;
    uint32_t costBudget = 0;
    std::unordered_map<TKey, TStrongEntry, TKeyHash, TKeyEqual> strong;
    std::unordered_map<TKey, TWeakEntry, TKeyHash, TKeyEqual> weak;
};

} // namespace quarn::renderer
