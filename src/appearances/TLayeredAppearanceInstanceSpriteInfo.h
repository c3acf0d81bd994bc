#pragma once
// A stack of pictures drawn bottom first: an outfit with its add-ons.

#include "appearances/IAppearanceInstanceSpriteInfo.h"

#include <memory>
#include <vector>

namespace quarn::appearances {

class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    using TParts = std::vector<std::shared_ptr<const IAppearanceInstanceSpriteInfo>>;

    // Needs at least one part: the size is the first part's.
    TLayeredAppearanceInstanceSpriteInfo(TParts parts, const QRect& rectangle);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override;
    int32_t getVariant() const override { return VariantLayered; }
    QRect getRectangle() const override { return m_rectangle; }
    QSize getSize() const override;
    const TParts& getParts() const { return m_parts; }

private:
    TParts m_parts;
    QRect m_rectangle;
};

} // namespace quarn::appearances
