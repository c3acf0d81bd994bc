#pragma once
// Asks the sprite resolver for the picture of a sprite; the resolver keeps a clone of the
// identifier until it has the picture.

#include "input/TGameActionSimple.h"
#include "sprites/ISpriteIdentifier.h"

namespace quarn::input {

class TGameActionResolveSprite : public TGameActionSimple {
public:
    explicit TGameActionResolveSprite(std::unique_ptr<sprites::ISpriteIdentifier> spriteIdentifier)
        : TGameActionSimple(277)
        , m_spriteIdentifier(std::move(spriteIdentifier))
    {
    }
    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_spriteIdentifier; }

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_spriteIdentifier;
};

} // namespace quarn::input
