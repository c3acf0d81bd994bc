#pragma once
// Draws one picture, named by its sprite identifier, with its top-left at a target rectangle's,
// optionally highlighted (the world map marks the instance under the mouse and the attack
// and follow targets this way). The identifier is shared, never changed: a command made from an
// instance's current picture needs no copy of it.

#include "renderer/TScenegraphDrawCommandBase.h"
#include "sprites/ISpriteIdentifier.h"

#include <QRect>

namespace quarn::renderer {

class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase {
public:
    static constexpr int32_t HighlightNone = 0;

    TSpriteScenegraphDrawCommand(std::shared_ptr<const sprites::ISpriteIdentifier> spriteIdentifier, const QRect& targetRect);

    int32_t getKind() const override { return KindSprite; }
    // The copy is always a plain sprite command, with a clone of the identifier.
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_spriteIdentifier; }
    // For a node that remembers what it drew: the identifier itself, with no copy.
    const std::shared_ptr<const sprites::ISpriteIdentifier>& getSharedSpriteIdentifier() const
    {
        return m_spriteIdentifier;
    }
    const QRect& getTargetRect() const { return m_targetRect; }
    // Moves the picture; the command stays the same one.
    void setTargetRect(const QRect& targetRect) { m_targetRect = targetRect; }
    int32_t getHighlight() const { return m_highlight; }
    void setHighlight(int32_t highlight) { m_highlight = highlight; }
    bool getSmoothTextureFiltering() const { return m_smoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth) { m_smoothTextureFiltering = smooth; }
    double getOpacity() const { return m_opacity; }
    void setOpacity(double opacity) { m_opacity = opacity; }

protected:
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other);
    TSpriteScenegraphDrawCommand(TSpriteScenegraphDrawCommand&& other) = default;
    // Draws another picture at another place, as a command made anew (next id, no highlight, plain filtering,
    // opaque).
    void showSprite(std::shared_ptr<const sprites::ISpriteIdentifier> spriteIdentifier, const QRect& targetRect);

private:
    // Takes over another command's identifier and target rectangle as a new command.
    friend class TAppearanceInstanceSpriteScenegraphDrawCommand;

    std::shared_ptr<const sprites::ISpriteIdentifier> m_spriteIdentifier;
    QRect m_targetRect;
    int32_t m_highlight = HighlightNone;
    bool m_smoothTextureFiltering = false;
    double m_opacity = 1.0;
};

} // namespace quarn::renderer
