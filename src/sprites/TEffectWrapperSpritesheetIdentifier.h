#pragma once
// Names another picture drawn tinted or colourised with one colour; owns its own copy of
// the wrapped identifier.

#include "sprites/ISpriteIdentifier.h"

#include <QColor>

namespace quarn::sprites {

class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier {
public:
    static constexpr int32_t ModeTint = 0;
    static constexpr int32_t ModeColourise = 1;

    TEffectWrapperSpritesheetIdentifier(std::unique_ptr<ISpriteIdentifier> wrapped, int32_t mode, const QColor& colour);
    // A deep copy: the copy's wrapped identifier is its own.
    TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier& other);
    TEffectWrapperSpritesheetIdentifier& operator=(const TEffectWrapperSpritesheetIdentifier&) = delete;

    int32_t getKind() const override { return KindEffectWrapper; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    uint32_t hash() const override;

    const ISpriteIdentifier& getWrapped() const { return *m_wrapped; }
    int32_t getMode() const { return m_mode; }
    const QColor& getColour() const { return m_colour; }

private:
    std::unique_ptr<ISpriteIdentifier> m_wrapped;
    int32_t m_mode;
    QColor m_colour;
};

} // namespace quarn::sprites
