#pragma once
// Draws the current picture of an appearance instance: the sprite info itself names the
// texture, and the sprite's rectangle is placed with its top-left at a pixel.

#include "renderer/TSpriteScenegraphDrawCommand.h"

namespace quarn::appearances {
class IAppearanceInstanceSpriteInfo;
}

namespace quarn::renderer {

class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand {
public:
    // Shares the sprite info; the target is its rectangle moved to (x, y).
    TAppearanceInstanceSpriteScenegraphDrawCommand(
        std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo, int32_t x, int32_t y);
    // A new command (next id) with the identifier and target rectangle of `sprite`.
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(TSpriteScenegraphDrawCommand&& sprite);
    // Moving keeps the id: it is the same command.
    TAppearanceInstanceSpriteScenegraphDrawCommand(TAppearanceInstanceSpriteScenegraphDrawCommand&& other) = default;
    TAppearanceInstanceSpriteScenegraphDrawCommand& operator=(TAppearanceInstanceSpriteScenegraphDrawCommand&&) = delete;

    // Makes this command the one a new frame would make for the sprite info at (x, y), without a new object.
    void showSpriteInfo(std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo, int32_t x, int32_t y);
};

} // namespace quarn::renderer
