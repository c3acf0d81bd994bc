#pragma once
// Names a whole spritesheet of the installation's assets; the scale factor travels with
// it but does not make another picture.

#include "sprites/ISpriteIdentifier.h"
#include "sprites/TSpritesheetID.h"

namespace quarn::sprites {

class TAssetSpritesheetIdentifier : public ISpriteIdentifier {
public:
    TAssetSpritesheetIdentifier(const TSpritesheetID& spritesheet, float scaleFactor);

    int32_t getKind() const override { return KindAssetSpritesheet; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    uint32_t hash() const override;

    const TSpritesheetID& getSpritesheet() const { return m_spritesheet; }
    float getScaleFactor() const { return m_scaleFactor; }

private:
    TSpritesheetID m_spritesheet;
    float m_scaleFactor;
};

} // namespace quarn::sprites
