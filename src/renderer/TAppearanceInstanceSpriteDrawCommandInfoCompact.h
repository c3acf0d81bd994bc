#pragma once
// One entry of the frame's published world-map draw list: what sprite to draw where, its
// place in the drawing order and its highlight.

#include "appearances/IAppearanceInstanceSpriteInfo.h"

#include <QRect>

#include <cstdint>
#include <memory>

namespace quarn::renderer {

struct TAppearanceInstanceSpriteDrawCommandInfoCompact {
    static constexpr uint32_t HighlightNone = 0;
    static constexpr uint32_t HighlightUnderMouse = 1;
    static constexpr uint32_t HighlightAttacked = 2;
    static constexpr uint32_t HighlightFollowed = 3;

    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    // Only the low 50 bits are used.
    uint64_t sortKey = 0;
    // Top-left corner in world pixels.
    int32_t x = 0;
    int32_t y = 0;
    // The floor of the field the sprite is drawn on.
    int32_t z = 0;
    // The sprite's size, so that the occlusion pass need not ask the sprite info again.
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t hidden = 0;
    uint32_t highlight = HighlightNone;

    // The sprite's rectangle moved to (x, y).
    QRect getBoundingRect() const;
};

} // namespace quarn::renderer
