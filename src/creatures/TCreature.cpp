/*
 * Keeps the reported state of a creature and turns it into what is drawn. Changes of facing, mount
 * or step end in updateOutfits, which passes the directions on to body and mount. startMovement
 * feeds the tween, advance moves it along with the animations and the temporary mark, and the
 * pixel positions are read from the tween on request. Up to three frame colours are kept per
 * creature, while the options that show or hide them are shared by all creatures.
 */
#include "creatures/TCreature.h"

#include "creatures/CreatureMarkColors.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <QStringList>

namespace quarn::creatures {

namespace {
// Shared by all creatures. The constructor and renewSequenceNumber both draw from it, so a renewed
// creature gets a higher number than those handed out before, until the 32 bits wrap.
uint32_t sequenceCounter = 0;
int64_t temporaryMarkDuration = 1000;
bool showTargetFrameOption = true;
bool showPvpFramesOption = true;
bool showFramesOption = true;
bool mouseHighlightTargetOption = false;

// Changes just the first letter of each word: "giant spider" becomes "Giant Spider". Repeated
// spaces give empty parts, which have no first letter to touch but stay in the list, so joining
// restores the spacing.
QString capitalised(const QString& name)
{
    QStringList parts = name.split(QLatin1Char(' '));
    for (auto& part : parts)
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    return parts.join(QLatin1Char(' '));
}
} // namespace

TCreature::TCreature()
    : m_sequenceNumber(sequenceCounter++)
    , m_movementTween(std::make_shared<TCreatureMovementTween>())
{
}

TCreature::~TCreature() = default;

std::shared_ptr<TCreature> TCreature::create()
{
    // The placeholder needs a weak pointer to the creature, which exists only once a shared
    // pointer owns it, so the constructor cannot make it. Other methods use the placeholder
    // without a null test and rely on this step. Plain new is used because make_shared cannot
    // reach the private constructor.
    std::shared_ptr<TCreature> creature(new TCreature());
    creature->m_placeholder
        = std::make_shared<appearances::TCreaturePlaceholderAppearanceInstance>(std::weak_ptr<TCreature>(creature));
    return creature;
}

void TCreature::setFrameOptions(bool showTargetFrame, bool showPvpFrames, bool showFrames, bool mouseHighlightTarget)
{
    showTargetFrameOption = showTargetFrame;
    showPvpFramesOption = showPvpFrames;
    showFramesOption = showFrames;
    mouseHighlightTargetOption = mouseHighlightTarget;
}

bool TCreature::getShowTargetFrame()
{
    return showTargetFrameOption;
}

void TCreature::setShowTargetFrame(bool showTargetFrame)
{
    showTargetFrameOption = showTargetFrame;
}

void TCreature::setTemporaryMarkDuration(int64_t duration)
{
    temporaryMarkDuration = duration;
}

QString TCreature::getDisplayName() const
{
    return isOfPlayerType() ? m_name : m_capitalisedName;
}

// Both forms are stored, so getDisplayName merely chooses between them and the creature type may
// be set before or after the name.
void TCreature::setName(const QString& name)
{
    m_name = name;
    m_capitalisedName = capitalised(name);
}

void TCreature::setPosition(const worldmap::TWorldMapCoordinate& position)
{
    // On a change of floor the signal is sent twice: by resetMovement with the old position, which
    // is still stored then, and below with the new one.
    if (position.z != m_position.z)
        resetMovement();
    m_position = position;
    emit positionWasUpdated(m_position);
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    constexpr int32_t pixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
    // The tween says which field the creature appears on, relative to the stored one, and how many
    // pixels it is off that field. At x 100 with a field delta of 1 and an offset of -8, the
    // result is 101 * pixelsPerField - 8.
    const worldmap::TWorldMapCoordinate field(m_position + m_movementTween->getVisualFieldDelta());
    const auto offset = m_movementTween->getOffset();
    return worldmap::TWorldMapSubfieldCoordinate(field.x * pixels + offset.x, field.y * pixels + offset.y, field.z);
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getDisplacedSubfieldPosition() const
{
    const auto position = getSubfieldPosition();
    const auto displacement = m_placeholder->getOutfitDisplacement();
    // The displacement's z is a height that shifts the picture equally on both axes: with a
    // displacement of (8, 8, 4) it is drawn 12 pixels less in x and y. The floor stays as it is.
    return worldmap::TWorldMapSubfieldCoordinate(position.x - (displacement.x + displacement.z),
        position.y - (displacement.y + displacement.z), position.z);
}

void TCreature::setGuildFlag(uint8_t guildFlag)
{
    // This setter and the next three store first and emit afterwards, so a listener that calls the
    // getter sees the new value. A repeated value stays silent.
    if (guildFlag == m_guildFlag)
        return;
    m_guildFlag = guildFlag;
    emit playerGuildFlagChanged();
}

void TCreature::setPartyFlag(uint8_t partyFlag)
{
    if (partyFlag == m_partyFlag)
        return;
    m_partyFlag = partyFlag;
    emit playerPartyFlagChanged();
}

void TCreature::setInspectionState(uint8_t inspectionState)
{
    if (inspectionState == m_inspectionState)
        return;
    m_inspectionState = inspectionState;
    emit inspectionStateChanged();
}

void TCreature::setPlayerKillerMark(uint8_t playerKillerMark)
{
    if (playerKillerMark == m_playerKillerMark)
        return;
    m_playerKillerMark = playerKillerMark;
    emit playerKillerMarkChanged();
}

void TCreature::setLookDirection(uint8_t lookDirection)
{
    m_lookDirection = lookDirection;
    updateOutfits(false);
}

void TCreature::setMovementDirection(uint8_t movementDirection)
{
    m_movementDirection = movementDirection;
    updateOutfits(false);
}

void TCreature::setMounted(uint8_t mounted)
{
    m_mounted = mounted;
    updateOutfits(false);
}

void TCreature::resetMovement()
{
    // The tween is replaced, not rewound, so a pointer taken earlier through getMovementTween
    // keeps showing the old step.
    m_movementTween = std::make_shared<TCreatureMovementTween>();
    m_placeholder->setWalkingSuppressed(true);
    updateOutfits(true);
    // The stored position is unchanged, but the drawn one may have jumped because the step's
    // offset is gone.
    emit positionWasUpdated(m_position);
}

bool TCreature::advance(int64_t now)
{
    if (m_movementTween->advance(now))
        m_placeholder->setElevationOffset(static_cast<uint8_t>(m_movementTween->getVisualFieldElevation()));
    if (m_outfitInstance)
        m_outfitInstance->advance(now);
    if (m_mountInstance)
        m_mountInstance->advance(now);
    // The end itself is excluded: a mark set at 5000 for 1000 ms still shows at 5999 and is gone
    // at 6000.
    m_temporaryMarkActive = now < m_temporaryMarkEnd;
    return m_temporaryMarkActive;
}

worldmap::TWorldMapSubfieldExtent TCreature::getMovementOffset() const
{
    return m_movementTween->getOffset();
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TCreature::getPlaceholder() const
{
    return m_placeholder;
}

void TCreature::setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> outfitInstance)
{
    // Setting the same instance again must not restart its animation. A new one is given the
    // current directions at once.
    if (outfitInstance == m_outfitInstance)
        return;
    m_outfitInstance = std::move(outfitInstance);
    updateOutfits(true);
}

void TCreature::setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> mountInstance)
{
    if (mountInstance == m_mountInstance)
        return;
    m_mountInstance = std::move(mountInstance);
    updateOutfits(true);
}

void TCreature::startMovement(const TCreatureMovement& movement)
{
    // A negative result means the step has no facing of its own; the creature then keeps its last
    // movement direction, and the look direction follows it.
    const int direction = getLookDirectionOfStep(movement.direction);
    const auto facing = direction < 0 ? m_movementDirection : static_cast<uint8_t>(direction);
    m_lookDirection = facing;
    m_movementDirection = facing;
    // The walking animation starts over only after a pause of more than a second.
    const bool restart = m_movementTween->getEndTime() + 1000 < movement.start;
    const bool positionChanged = movement.origin != m_position;
    const bool busy = !m_movementTween->isRestingAtDestination();
    // Both ends must match for a step to count as the one being played. Example: a step from x 100
    // to 101 started while the position was 100; once the position is 101 and the same step
    // arrives again, its origin differs from the position, and the running tween is kept and
    // merely flagged.
    const bool sameStep = movement.origin == m_movementTween->getOrigin()
        && worldmap::TWorldMapCoordinate(movement.origin + getStepOffset(movement.direction))
            == m_movementTween->getDestination();
    // The stored position is still the origin, so the step runs ahead of it. A step already under
    // way is not replaced in this case; only the facing is refreshed.
    if (!positionChanged) {
        if (busy)
            updateOutfits(false);
        else {
            m_movementTween->startStep(movement, 0);
            updateOutfits(restart);
        }
    } else if (m_movementTween->getPositionAtDestination() == 0 && busy && sameStep) {
        // The server confirms the step the client already plays.
        m_movementTween->setPositionAtDestination(1);
        updateOutfits(false);
    } else {
        // The position has moved on and the tween is not playing this step as an unconfirmed one,
        // so the new step replaces whatever was there.
        m_movementTween->startStep(movement, 1);
        updateOutfits(restart);
    }
    // This runs after every branch, so the animations take the pace of the reported step even when
    // the tween did not start it.
    if (m_outfitInstance)
        m_outfitInstance->setStepDuration(movement.end - movement.start, movement.start);
    if (m_mountInstance)
        m_mountInstance->setStepDuration(movement.end - movement.start, movement.start);
}

void TCreature::setTemporaryMark(const QColor& colour, int64_t now)
{
    m_temporaryMarkColour = colour;
    m_temporaryMarkEnd = now + temporaryMarkDuration;
    // Set here as well, so the mark shows before the next call of advance.
    m_temporaryMarkActive = true;
}

bool TCreature::hasVisibleFrame() const
{
    // An alpha of 0 stands for no frame. The hover option is not considered, so this can be true
    // while getWorldMapFrameColours returns nothing.
    return (showTargetFrameOption && m_targetFrameColour.alpha() > 0)
        || (showPvpFramesOption && m_permanentMarkColour.alpha() > 0) || (showFramesOption && m_temporaryMarkActive);
}

std::vector<QColor> TCreature::getFrameColours() const
{
    std::vector<QColor> colours;
    getFrameColours(colours);
    return colours;
}

void TCreature::getFrameColours(std::vector<QColor>& colours) const
{
    frameColours(false, colours);
}

std::vector<QColor> TCreature::getWorldMapFrameColours() const
{
    std::vector<QColor> colours;
    getWorldMapFrameColours(colours);
    return colours;
}

void TCreature::getWorldMapFrameColours(std::vector<QColor>& colours) const
{
    frameColours(mouseHighlightTargetOption, colours);
}

// The order is fixed: target frame, permanent mark, temporary mark. The hover frame is recognised
// by its colour alone, so a target tinted by the third mark is still listed.
void TCreature::frameColours(bool leaveOutHoverFrame, std::vector<QColor>& colours) const
{
    colours.clear();
    if (showTargetFrameOption && m_targetFrameColour.alpha() > 0
        && !(leaveOutHoverFrame && m_targetFrameColour == thirdMarkColor))
        colours.push_back(m_targetFrameColour);
    if (showPvpFramesOption && m_permanentMarkColour.alpha() > 0)
        colours.push_back(m_permanentMarkColour);
    if (showFramesOption && m_temporaryMarkActive)
        colours.push_back(m_temporaryMarkColour);
}

std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> TCreature::getOutfitPreviewSpriteInfo() const
{
    if (!m_outfitInstance)
        return nullptr;
    return m_outfitInstance->getPreviewSpriteInfo();
}

void TCreature::renewSequenceNumber()
{
    m_sequenceNumber = sequenceCounter++;
}

bool TCreature::isPartyLeader() const
{
    // Flag 1 and the even flags from 4 to 10 count as leader; 2 does not.
    return m_partyFlag == 1 || m_partyFlag == 4 || m_partyFlag == 6 || m_partyFlag == 8 || m_partyFlag == 10;
}

bool TCreature::isLeaderOrSharingPartyMember() const
{
    return m_partyFlag == 1 || (m_partyFlag >= 3 && m_partyFlag <= 10);
}

bool TCreature::hasSharedExperienceState() const
{
    return m_partyFlag >= 3 && m_partyFlag <= 10;
}

bool TCreature::isSharedExperienceEnabled() const
{
    // A narrower range than in hasSharedExperienceState: flags 3 and 4 have a state, but not an
    // enabled one.
    return m_partyFlag >= 5 && m_partyFlag <= 10;
}

bool TCreature::hasNonMemberGuildFlag() const
{
    // Not a range: 4 gives false, as does 0.
    return m_guildFlag == 1 || m_guildFlag == 2 || m_guildFlag == 3 || m_guildFlag == 5;
}

void TCreature::updateOutfits(bool restart)
{
    if (m_outfitInstance)
        m_outfitInstance->updatePatterns(m_lookDirection, m_movementDirection, m_mounted, restart);
    // The mount is given 0 in place of m_mounted, which concerns the body's picture only.
    if (m_mountInstance)
        m_mountInstance->updatePatterns(m_lookDirection, m_movementDirection, 0, restart);
}

} // namespace quarn::creatures
