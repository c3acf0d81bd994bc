/*
 * Copies the grid sizes, resolves the sprite ids in asset order, converts the animation and then
 * completes the bounding boxes. The boxes come last because the fallback box depends on the size
 * of the first sprite and the number of boxes on how many sprites there are.
 */
#include "appearances/SpriteInfoConversion.h"

#include <algorithm>

namespace quarn::appearances {

namespace {
using protobuf::appearances::SpriteAnimation;

// Without a bounding square the box is one field; with one it sits in the bottom-right
// corner of the first sprite (a 64x64 sprite when there is none).
QRect boundingSquareRectangle(const protobuf::appearances::SpriteInfo& spriteInfo,
    const std::vector<std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo>>& spriteList)
{
    if (!spriteInfo.has_bounding_square())
        return QRect(0, 0, 32, 32);
    const int spriteWidth = spriteList.empty() ? 64 : spriteList.front()->width;
    const int spriteHeight = spriteList.empty() ? 64 : spriteList.front()->height;
    // Widened to 64 bits so that a large square is cut down to the sprite size by min instead of
    // turning negative in an int.
    const auto square = static_cast<int64_t>(spriteInfo.bounding_square());
    const int width = static_cast<int>(std::min<int64_t>(spriteWidth, square));
    const int height = static_cast<int>(std::min<int64_t>(spriteHeight, square));
    // A square of 40 on a 64x64 sprite gives the box (24, 24, 40, 40); a square of 100 is limited
    // to 64 and covers the whole sprite.
    return QRect(spriteWidth - width, spriteHeight - height, width, height);
}

TAppearanceTypeAnimation convertAnimation(const SpriteAnimation& asset)
{
    TAppearanceTypeAnimation animation;
    animation.defaultStartPhase = asset.default_start_phase();
    animation.synchronized = asset.synchronized();
    // Synchronisation overrides a random start, since instances starting on different phases would
    // not run in step.
    animation.randomStartPhase = !asset.synchronized() && asset.random_start_phase();
    switch (asset.loop_type()) {
    case protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        animation.loopType = TAppearanceTypeAnimation::LoopCounted;
        // The loop count is taken over for counted animations only; the other loop types leave it
        // at its default.
        animation.loopCount = asset.loop_count();
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
        animation.loopType = TAppearanceTypeAnimation::LoopPingPong;
        break;
    default:
        animation.loopType = TAppearanceTypeAnimation::LoopEndless;
        break;
    }
    animation.phases.reserve(static_cast<size_t>(asset.sprite_phase_size()));
    for (const auto& phase : asset.sprite_phase()) {
        animation.phases.emplace_back(phase.duration_min(), phase.duration_max());
        // One phase with differing limits clears the flag for the whole animation, and later
        // phases cannot set it again. TAnimator then draws durations at random where the limits
        // differ.
        animation.fixedPhaseDurations = animation.fixedPhaseDurations && phase.duration_min() == phase.duration_max();
        // TAnimator derives its cycle length from the maximum total, so the totals must cover the
        // same phases as the list.
        animation.totalMinimumDuration += phase.duration_min();
        animation.totalMaximumDuration += phase.duration_max();
    }
    return animation;
}
} // namespace

TAppearanceTypeSpritesInfo convertSpriteInfo(const protobuf::appearances::SpriteInfo& spriteInfo,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata)
{
    TAppearanceTypeSpritesInfo info;
    info.patternWidth = static_cast<int32_t>(spriteInfo.pattern_width());
    info.patternHeight = static_cast<int32_t>(spriteInfo.pattern_height());
    info.patternDepth = static_cast<int32_t>(spriteInfo.pattern_depth());
    info.layers = static_cast<int32_t>(spriteInfo.layers());
    info.opaque = spriteInfo.is_opaque();

    info.sprites.reserve(static_cast<size_t>(spriteInfo.sprite_id_size()));
    for (const uint32_t spriteId : spriteInfo.sprite_id())
        info.sprites.push_back(sprites::makeSpriteFromSpritesheetMetadata(
            spriteId, spritesheetsMetadata->getSpritesheetMetadataForSpriteID(spriteId), spriteInfo.is_opaque()));

    info.hasAnimation = spriteInfo.has_animation();
    if (info.hasAnimation)
        info.animation = convertAnimation(spriteInfo.animation());

    for (const auto& box : spriteInfo.bounding_box_per_direction())
        info.boundingBoxesPerDirection.emplace_back(static_cast<int>(box.x()), static_cast<int>(box.y()),
            static_cast<int>(box.width()), static_cast<int>(box.height()));
    const QRect square = boundingSquareRectangle(spriteInfo, info.sprites);
    // One box per direction; a pattern has no more directions than sprites (or one, without any).
    const uint64_t directions
        = std::min<uint64_t>(spriteInfo.pattern_width(), std::max<uint64_t>(info.sprites.size(), 1));
    // Only missing boxes are filled in; those from the asset keep their places. With a pattern
    // width of 4, 8 sprites and one box in the asset, three copies of the square are added. The
    // sprite count keeps an oversized pattern width from growing the list without bound.
    while (info.boundingBoxesPerDirection.size() < directions)
        info.boundingBoxesPerDirection.push_back(square);
    return info;
}

} // namespace quarn::appearances
