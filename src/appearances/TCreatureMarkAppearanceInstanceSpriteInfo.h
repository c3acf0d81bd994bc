/*
 * Identifies a picture by its colours instead of by a sprite. The list is fixed at construction,
 * which keeps the hash stable while the object serves as a key, and clone makes an independent
 * copy.
 */
#pragma once
// The coloured frames drawn around a creature, outermost first, on one field.

#include "appearances/IAppearanceInstanceSpriteInfo.h"

#include <QColor>

#include <vector>

namespace quarn::appearances {

class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colours);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override;
    int32_t getVariant() const override { return VariantCreatureMark; }
    // Rectangle and size are constant, whatever the number of colours.
    QRect getRectangle() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    const std::vector<QColor>& getColours() const { return m_colours; }

private:
    std::vector<QColor> m_colours;
};

} // namespace quarn::appearances
