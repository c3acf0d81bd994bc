#pragma once
// Tells the texture provider that the picture of a sprite changed, so that it drops the
// texture it keeps for it.

#include "input/TGameActionSimple.h"
#include "sprites/ISpriteIdentifier.h"

namespace quarn::input {

class TGameActionRemoveSpriteIdentifierFromCache : public TGameActionSimple {
public:
    explicit TGameActionRemoveSpriteIdentifierFromCache(std::unique_ptr<sprites::ISpriteIdentifier> spriteIdentifier)
        : TGameActionSimple(276)
        , m_spriteIdentifier(std::move(spriteIdentifier))
    {
    }
    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_spriteIdentifier; }

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_spriteIdentifier;
};

} // namespace quarn::input
