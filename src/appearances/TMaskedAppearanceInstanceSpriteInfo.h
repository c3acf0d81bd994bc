#pragma once
// An outfit sprite tinted through its colour mask with the four outfit colours (head,
// torso, legs, detail). The colour hash is computed once by the maker.

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <QColor>

#include <array>
#include <memory>

namespace quarn::appearances {

class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    using TColours = std::array<QColor, 4>;

    TMaskedAppearanceInstanceSpriteInfo(std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> baseSprite,
        std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> maskSprite, const TColours& colours,
        uint32_t colourHash, const QRect& rectangle);

    // rgba(detail) * 13 ^ rgba(legs) * 11 ^ rgba(torso) * 7 ^ rgba(head), wrapping.
    static uint32_t colourHash(const TColours& colours);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override;
    int32_t getVariant() const override { return VariantMasked; }
    QRect getRectangle() const override { return m_rectangle; }
    QSize getSize() const override;
    const sprites::TSpriteFromSpritesheetInfo& getBaseSprite() const { return *m_baseSprite; }
    const sprites::TSpriteFromSpritesheetInfo& getMaskSprite() const { return *m_maskSprite; }
    const TColours& getColours() const { return m_colours; }

private:
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> m_baseSprite;
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> m_maskSprite;
    TColours m_colours;
    uint32_t m_colourHash;
    QRect m_rectangle;
};

} // namespace quarn::appearances
