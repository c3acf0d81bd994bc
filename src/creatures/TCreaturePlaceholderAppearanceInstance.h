#pragma once
// A creature's entry in the stacks of the map fields: it owns no pictures but draws its
// creature's frame, mount and body where the creature is along its step. It knows the
// creature only weakly, so a field never keeps a creature alive.

#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldMapAppearanceInstance.h"

#include <QColor>

#include <memory>
#include <vector>

namespace quarn::creatures {
class TCreature;
}

namespace quarn::appearances {

class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance {
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<creatures::TCreature> creature);

    // Advances the creature; always true, a field with a creature is redrawn every frame.
    bool advance(int64_t now) override;
    worldmap::TWorldMapSubfieldExtent getMovementOffset() const override;
    // Frame, mount and body of the creature, on the field it is drawn on during its step.
    void appendRenderInfos(const worldmap::TWorldMapCoordinate& field,
        std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const override;
    bool isCreatureAppearance() const override;

    // Null once the creature no longer exists.
    std::shared_ptr<creatures::TCreature> getCreature() const;
    // During a step the elevation of the field the creature is drawn on, else its own.
    uint8_t getEffectiveElevation() const;
    // The mount's shift when mounted, else the body's, with the effective elevation in z;
    // zero without a creature or a body.
    worldmap::TWorldMapSubfieldExtent getOutfitDisplacement() const;
    void setWalkingGraceEnabled(bool enabled) { m_walkingGrace = enabled; }
    void setWalkingSuppressed(bool suppressed) { m_walkingSuppressed = suppressed; }

private:
    bool showsWalking(const creatures::TCreature& creature) const;

    std::weak_ptr<creatures::TCreature> m_creature;
    bool m_walkingGrace = false;
    bool m_walkingSuppressed = false;
    int64_t m_lastAdvance = 0;
    int64_t m_lastMovingAdvance = 0;
    mutable std::vector<QColor> m_markColours;
    mutable std::shared_ptr<const TCreatureMarkAppearanceInstanceSpriteInfo> m_markSpriteInfo;
};

} // namespace quarn::appearances
