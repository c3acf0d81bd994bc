#pragma once
// Turns the sprite grid of one frame group of the appearances asset into the client's
// sprite description, placing every sprite in its spritesheet.

#include "appearances/TAppearanceTypeSpritesInfo.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <memory>

namespace quarn::appearances {

TAppearanceTypeSpritesInfo convertSpriteInfo(const protobuf::appearances::SpriteInfo& spriteInfo,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata);

} // namespace quarn::appearances
