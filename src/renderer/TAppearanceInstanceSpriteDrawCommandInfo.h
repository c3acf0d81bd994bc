#pragma once
// The full record of one sprite while the draw list is built: the field it is sorted by, its
// class and order on that field, its stack position and layer, from which the 64-bit key of
// the drawing order is made.

#include "appearances/TAppearanceType.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

namespace quarn::renderer {

class TAppearanceInstanceSpriteDrawCommandInfo {
public:
    static constexpr int32_t CategoryMissile = 0;
    static constexpr int32_t CategoryTopEffect = 1;
    static constexpr int32_t CategoryEffect = 2;
    static constexpr int32_t CategoryTopObject = 3;
    static constexpr int32_t CategoryCreature = 4;
    static constexpr int32_t CategoryLyingObject = 5;
    static constexpr int32_t CategoryCommonObject = 6;
    static constexpr int32_t CategoryBottomObject = 7;
    static constexpr int32_t CategoryClip = 8;
    static constexpr int32_t CategoryGround = 9;

    struct TDrawClass {
        int32_t drawClass;
        uint8_t orderInClass;
    };

    // The first rule that holds decides: effects, missiles, tops, creatures, bottoms, borders,
    // grounds, then lying and common objects.
    static int32_t getDrawCategory(const appearances::TAppearanceType& type, bool creature);
    static TDrawClass getDrawClass(int32_t category);
    // The top-left corner in world pixels of a sprite of `size` on `field`, drawn `offsetX`, `offsetY` pixels from
    // its place.
    static QPoint placeSprite(
        const QSize& size, const worldmap::TWorldMapCoordinate& field, int32_t offsetX, int32_t offsetY)
    {
        constexpr int32_t pixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
        return { (field.z + field.x) * pixels + offsetX - size.width() + pixels,
            (field.z + field.y) * pixels + offsetY - size.height() + pixels };
    }

    // A sprite on `field` drawn `offsetX`, `offsetY` pixels from its place; a sprite larger
    // than a field grows up and to the left.
    TAppearanceInstanceSpriteDrawCommandInfo(
        std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo,
        const worldmap::TWorldMapCoordinate& field, int32_t offsetX, int32_t offsetY, int32_t stackPosition,
        TDrawClass drawClass, uint8_t layer);

    uint64_t makeSortKey() const;
    // Moves the sprite info into the entry: the draw list changes no reference count on the way.
    TAppearanceInstanceSpriteDrawCommandInfoCompact toCompact() &&;

    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    worldmap::TWorldMapCoordinate sortCoordinate;
    int32_t stackPosition = 0;
    // Non-zero when the record was re-seated onto the field of a lying object.
    int32_t ownStackPosition = 0;
    int32_t drawClass = 0;
    uint8_t orderInClass = 0;
    uint8_t layer = 0;
    int32_t x = 0;
    int32_t y = 0;
    QSize size;
};

} // namespace quarn::renderer
