/*
 * Stands in a field's stack for a creature and translates that creature's state into render infos.
 * Each advance drives the creature first and then records whether it was moving, and drawing later
 * reads those records to choose between walking and idle pictures. Drawing takes the field and
 * offset from the creature's movement tween, and adds the displacement of mount or body. The
 * creature is locked anew in each method that uses it, so each of them copes with its being gone.
 */
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/TCreature.h"

namespace quarn::appearances {

namespace {
// How long the player's own walking pictures keep running after a step has ended, so that
// two steps that follow closely look like one walk.
constexpr int64_t walkingGraceMilliseconds = 75;
constexpr int32_t pixelsPerField = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
} // namespace

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<creatures::TCreature> creature)
    : TWorldMapAppearanceInstance(creaturePlaceholderAppearanceType(), TAnimationInfo { 0 })
    , m_creature(std::move(creature))
{
}

bool TCreaturePlaceholderAppearanceInstance::advance(int64_t now)
{
    if (const auto creature = m_creature.lock()) {
        // The creature has to advance before isMoving is asked, so that the answer belongs to this
        // moment and not to the previous frame.
        creature->advance(now);
        m_lastAdvance = now;
        if (creature->isMoving()) {
            // Seeing the creature move also lifts a suppression, which therefore lasts only until
            // the next advance that finds it moving.
            m_lastMovingAdvance = now;
            m_walkingSuppressed = false;
        }
    }
    return true;
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getMovementOffset() const
{
    if (const auto creature = m_creature.lock())
        return creature->getMovementOffset();
    return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

bool TCreaturePlaceholderAppearanceInstance::isCreatureAppearance() const
{
    return true;
}

std::shared_ptr<creatures::TCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_creature.lock();
}

uint8_t TCreaturePlaceholderAppearanceInstance::getEffectiveElevation() const
{
    const auto creature = m_creature.lock();
    // The tween's elevation changes at the halfway point of the step, together with the drawn
    // field.
    if (creature && creature->isMoving())
        return static_cast<uint8_t>(creature->getMovementTween()->getVisualFieldElevation());
    return getElevationOffset();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getOutfitDisplacement() const
{
    const auto creature = m_creature.lock();
    if (!creature)
        return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    // A creature without a body (a look record with neither an outfit nor an object) is not
    // shifted; a mounted creature without a mount instance takes its body's shift.
    const auto mount = creature->isMounted() ? creature->getMountInstance() : nullptr;
    // The pointer may still be null here, when there is neither a mount instance nor a body; the
    // next line then uses a zero shift.
    const auto& shifted = mount ? mount : creature->getOutfitInstance();
    const auto shift = shifted ? shifted->getDisplacement() : worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    return worldmap::TWorldMapSubfieldExtent(shift.x, shift.y, getEffectiveElevation());
}

bool TCreaturePlaceholderAppearanceInstance::showsWalking(const creatures::TCreature& creature) const
{
    // Suppression and grace time apply to players only; other creatures switch to the idle picture
    // as soon as they stop.
    if (!creature.isPlayer())
        return creature.isMoving();
    // Both times come from advance, not from a clock, so repeated drawing between two advances
    // gives the same picture. With the grace enabled and the last movement seen at 1000, walking
    // is shown up to an advance at 1075 and ends with one at 1076.
    return !m_walkingSuppressed
        && (creature.isMoving()
            || (m_walkingGrace && m_lastAdvance <= m_lastMovingAdvance + walkingGraceMilliseconds));
}

void TCreaturePlaceholderAppearanceInstance::appendRenderInfos(
    const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const
{
    const auto creature = m_creature.lock();
    if (!creature)
        return;
    const auto tween = creature->getMovementTween();
    worldmap::TWorldMapCoordinate drawnField(field + tween->getVisualFieldDelta());
    auto offset = tween->getOffset();
    // Between two fields a creature is drawn on the later one, so that it is painted after
    // the things of the field it leaves.
    if (offset.x > 0) {
        // Moving one field on and taking a field's width off the offset leaves the screen position
        // unchanged. For a step west from x 10 to x 9, an offset of 10 pixels on field 9 becomes
        // -22 on field 10. The y axis is handled separately, so a diagonal step can shift both.
        offset.x -= pixelsPerField;
        drawnField.x += 1;
    }
    if (offset.y > 0) {
        offset.y -= pixelsPerField;
        drawnField.y += 1;
    }
    const auto displacement = getOutfitDisplacement();
    // Captures the field, offset and displacement by reference, so these must be final before the
    // first call. Frame, mount and body share them and thus stay aligned.
    const auto append = [&](std::shared_ptr<const IAppearanceInstanceSpriteInfo> spriteInfo, uint8_t layer) {
        TAppearanceInstanceRenderInfo renderInfo;
        renderInfo.appearanceType = &getAppearanceType();
        renderInfo.spriteInfo = std::move(spriteInfo);
        renderInfo.field = drawnField;
        renderInfo.displacement = displacement;
        renderInfo.movementOffset = offset;
        renderInfo.layer = layer;
        renderInfo.creature = 1;
        renderInfos.push_back(std::move(renderInfo));
    };
    if (creature->hasVisibleFrame()) {
        // Drawn every frame: the picture is made again only when the colours change.
        creature->getWorldMapFrameColours(m_markColours);
        // The picture is replaced, not altered, so render infos still holding the earlier one are
        // not affected.
        if (!m_markSpriteInfo || m_markSpriteInfo->getColours() != m_markColours)
            m_markSpriteInfo = std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(m_markColours);
        append(m_markSpriteInfo, TAppearanceInstanceRenderInfo::LayerInstance);
    }
    // Decided once for both pictures, so that mount and body are either both walking or both idle.
    const bool walking = showsWalking(*creature);
    const auto pictureOf = [walking](const TOutfitAppearanceInstance& outfit) {
        return walking ? outfit.getMovingSpriteInfo() : outfit.getIdleSpriteInfo();
    };
    // A mounted creature without a mount instance is drawn with its body alone.
    if (creature->isMounted())
        if (const auto mount = creature->getMountInstance())
            append(pictureOf(*mount), TAppearanceInstanceRenderInfo::LayerMount);
    if (const auto outfit = creature->getOutfitInstance())
        append(pictureOf(*outfit), TAppearanceInstanceRenderInfo::LayerRider);
}

} // namespace quarn::appearances
