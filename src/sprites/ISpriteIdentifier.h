#pragma once
// Names one picture that can be drawn (an appearance's sprite, a spritesheet, a minimap
// tile, an image resource, a recoloured effect): a small polymorphic value that can be
// cloned, compared and hashed, so that one texture can be kept per distinct picture.

#include <cstdint>
#include <memory>

namespace quarn::sprites {

class ISpriteIdentifier {
public:
    static constexpr int32_t KindImageResource = 1;
    static constexpr int32_t KindAppearanceInstanceSpriteInfo = 2;
    static constexpr int32_t KindAssetSpritesheet = 3;
    static constexpr int32_t KindMinimapTile = 4;
    static constexpr int32_t KindEffectWrapper = 5;

    virtual ~ISpriteIdentifier() = default;
    virtual int32_t getKind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // Only called with an identifier of the same dynamic type (see isSameSprite).
    virtual bool equals(const ISpriteIdentifier& other) const = 0;
    // Agrees with equals within one run of the program.
    virtual uint32_t hash() const = 0;
};

// Whether both name the same picture: same dynamic type, same kind and equal content.
bool isSameSprite(const ISpriteIdentifier& a, const ISpriteIdentifier& b);

// Boost's 32-bit hash_combine (MurmurHash3 constants), with which every identifier
// combines its fields, starting from 0.
uint32_t combineSpriteHash(uint32_t seed, uint32_t value);

} // namespace quarn::sprites
