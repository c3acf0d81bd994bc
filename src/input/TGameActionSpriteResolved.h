/*
 * Delivers a resolver's answer under code 278, pairing the request's identifier with the sprite so
 * that a receiver can match the two.
 */
#pragma once
// The sprite resolver found the picture of a sprite it was asked for.

#include "input/TGameActionSimple.h"
#include "sprites/ISpriteIdentifier.h"
#include "sprites/TSprite.h"

namespace quarn::input {

class TGameActionSpriteResolved : public TGameActionSimple {
public:
    TGameActionSpriteResolved(
        std::unique_ptr<sprites::ISpriteIdentifier> spriteIdentifier, const std::shared_ptr<sprites::TSprite>& sprite)
        : TGameActionSimple(278)
        , m_spriteIdentifier(std::move(spriteIdentifier))
        , m_sprite(sprite)
    {
    }
    // Dereferences without a check, so the constructor needs a non-null identifier. The action
    // owns it, and the reference ends with the action.
    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_spriteIdentifier; }
    const std::shared_ptr<sprites::TSprite>& getSprite() const { return m_sprite; }

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_spriteIdentifier;
    std::shared_ptr<sprites::TSprite> m_sprite;
};

} // namespace quarn::input
