/*
 * Builds the inputs of the appearance tests: sheet metadata, single records and a full set, which
 * can be serialized for the manager to load. A one-sprite record is an empty appearance with one
 * frame group added, and the full set is the synthetic one with an effect appended. References
 * returned here point into the message passed in, so callers can go on editing it for as long as
 * it lives.
 */
#include "AppearanceTestRecords.h"

#include "syntheticassets/TSyntheticAssetSet.h"

#include <stdexcept>
#include <string>

namespace quarn::appearances::tests {

std::shared_ptr<sprites::TSpritesheetsMetadataManager> testSpritesheets()
{
    auto spritesheets = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    spritesheets->addSpritesheet("sheet-a.bmp", 1, 144, 0);
    spritesheets->addSpritesheet("sheet-b.bmp", 145, 288, 0);
    spritesheets->addSpritesheet("sheet-wide.bmp", 1001, 1072, 2);
    return spritesheets;
}

asset::SpriteInfo& addFrameGroup(asset::Appearance& appearance, asset::FIXED_FRAME_GROUP group, uint32_t width,
    uint32_t height, uint32_t layers, std::initializer_list<uint32_t> spriteIds)
{
    // Appends without looking for a group of the same kind, so a record can be given duplicates.
    auto* frameGroup = appearance.add_frame_group();
    frameGroup->set_fixed_frame_group(group);
    auto* info = frameGroup->mutable_sprite_info();
    info->set_pattern_width(width);
    info->set_pattern_height(height);
    info->set_pattern_depth(1);
    info->set_layers(layers);
    for (const uint32_t spriteId : spriteIds)
        info->add_sprite_id(spriteId);
    return *info;
}

asset::Appearance appearanceRecord(uint32_t id, uint32_t spriteId)
{
    asset::Appearance appearance;
    appearance.set_id(id);
    addFrameGroup(appearance, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { spriteId });
    return appearance;
}

asset::Appearance& objectOf(asset::Appearances& appearances, uint32_t id)
{
    for (asset::Appearance& object : *appearances.mutable_object())
        if (object.id() == id)
            return object;
    throw std::out_of_range("no object " + std::to_string(id) + " in the set");
}

asset::Appearances syntheticAppearances()
{
    asset::Appearances appearances = syntheticassets::TSyntheticAssetSet::appearances();
    asset::Appearance& swirl = *appearances.add_effect();
    swirl.set_id(13);
    // Four sprites in a 1x1x1 pattern make four phases, which the loop below has to match with
    // four phase entries.
    auto& info = addFrameGroup(swirl, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 200, 201, 202, 203 });
    auto* animation = info.mutable_animation();
    animation->set_loop_type(protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG);
    animation->set_random_start_phase(true);
    for (int phase = 0; phase < 4; ++phase) {
        auto* spritePhase = animation->add_sprite_phase();
        spritePhase->set_duration_min(100);
        spritePhase->set_duration_max(100);
    }
    return appearances;
}

QByteArray serialized(const asset::Appearances& appearances)
{
    const std::string bytes = appearances.SerializeAsString();
    // The size is passed because protobuf bytes may contain zeros, at which a plain C string would
    // end. QByteArray copies them, so the local string may go.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace quarn::appearances::tests
