#pragma once
// One sprite of a spritesheet, drawn within its frame group's bounding box. Pictures of one
// sprite are the same whatever their boxes.

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <memory>

namespace quarn::appearances {

class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    TSpritesheetAppearanceInstanceSpriteInfo(
        std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> sprite, const QRect& rectangle);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override;
    int32_t getVariant() const override { return VariantSpritesheet; }
    QRect getRectangle() const override { return m_rectangle; }
    QSize getSize() const override;
    uint32_t getSpriteId() const { return m_spriteId; }
    const sprites::TSpriteFromSpritesheetInfo& getSprite() const { return *m_sprite; }

private:
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> m_sprite;
    QRect m_rectangle;
    // The sprite's id beside it: comparing and hashing infos, as every frame's node tree does, reads no sprite.
    uint32_t m_spriteId = 0;
};

} // namespace quarn::appearances
