#pragma once
// Small hand-made records of the appearances asset and spritesheet metadata for the
// appearance tests, and the synthetic asset set completed with the effect that outfit 0
// is drawn with.

#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace quarn::appearances::tests {

namespace asset = quarn::protobuf::appearances;

// An appearance id that no test catalogue holds.
constexpr uint16_t unknown = 65000;

// Sheets of 32x32 sprites: "sheet-a.bmp" holds sprites 1 to 144, "sheet-b.bmp" 145 to 288,
// "sheet-wide.bmp" (64x32 sprites) 1001 to 1072.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> testSpritesheets();

// Adds a frame group with the pattern sizes and sprite ids given.
asset::SpriteInfo& addFrameGroup(asset::Appearance& appearance, asset::FIXED_FRAME_GROUP group, uint32_t width,
    uint32_t height, uint32_t layers, std::initializer_list<uint32_t> spriteIds);

// One record with one initial frame group of one sprite.
asset::Appearance appearanceRecord(uint32_t id, uint32_t spriteId = 1);

// The synthetic set plus effect 13 (sprites 200 to 203, four phases).
asset::Appearances syntheticAppearances();
// The object of that id in the set; throws when it holds none.
asset::Appearance& objectOf(asset::Appearances& appearances, uint32_t id);
QByteArray serialized(const asset::Appearances& appearances);

} // namespace quarn::appearances::tests
