#pragma once
// Names the picture of one minimap tile: its colour image or the image derived from it,
// at one scale.

#include "shared/TWorldMapCoordinate.h"
#include "sprites/ISpriteIdentifier.h"

namespace quarn::sprites {

class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier {
public:
    static constexpr int32_t ColourImage = 0;
    static constexpr int32_t DerivedImage = 1;

    TMinimapTileSpritesheetIdentifier(const worldmap::TWorldMapCoordinate& tileOrigin, int32_t imageMode, float scaleFactor);

    int32_t getKind() const override { return KindMinimapTile; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    uint32_t hash() const override;

    const worldmap::TWorldMapCoordinate& getTileOrigin() const { return m_tileOrigin; }
    int32_t getImageMode() const { return m_imageMode; }
    float getScaleFactor() const { return m_scaleFactor; }

private:
    worldmap::TWorldMapCoordinate m_tileOrigin;
    int32_t m_imageMode;
    float m_scaleFactor;
};

} // namespace quarn::sprites
