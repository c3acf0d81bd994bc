/*
 * Keeps the creatures in a map and, beside it, four ids for the player and the highlighted,
 * followed and attacked creatures. The ids are not pointers: each use looks its creature up again,
 * so an id may outlast its map entry. Frame colours follow from comparing these ids, which is why
 * each setter treats the old creature before it overwrites the id and paints the new one last.
 * Following and attacking share one routine, which leaves at most one of m_followId and m_attackId
 * nonzero.
 */
#include "creatures/TCreatureStorage.h"

#include "creatures/CreatureMarkColors.h"

namespace quarn::creatures {

// Pointers to members let one routine read and write either id. The colours are held by reference,
// so they must outlive the call the role is built for.
struct TCreatureStorage::TTargetRole {
    uint32_t TCreatureStorage::*id;
    uint32_t TCreatureStorage::*otherId;
    const QColor& colour;
    const QColor& highlightedColour;
};

namespace {
void paint(const std::shared_ptr<TCreature>& creature, const QColor& colour)
{
    if (creature)
        creature->setTargetFrameColour(colour);
}
} // namespace

TCreatureStorage::TCreatureStorage()
{
    // A queued connection finds an argument type by its name, so this is the spelling used in the
    // signature of playerAdded.
    qRegisterMetaType<std::weak_ptr<TCreature>>("std::weak_ptr<quarn::creatures::TCreature>");
}

std::shared_ptr<TCreature> TCreatureStorage::getCreature(uint32_t id) const
{
    const auto found = m_creatures.find(id);
    return found == m_creatures.end() ? nullptr : found->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(uint32_t id)
{
    auto creature = TCreature::create();
    // The id has to be set first, because addCreature reads the map key from the creature.
    creature->setId(id);
    addCreature(creature);
    return creature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& creature)
{
    const uint32_t id = creature->getId();
    m_creatures[id] = creature;
    if (id == m_playerId)
        creature->markAsPlayer();
    // Passing the id already held makes the setter find the new object as both old and new target:
    // it is cleared, then painted. One branch is enough, since follow and attack are never both
    // set.
    if (id == m_followId)
        setFollowedCreature(m_followId);
    else if (id == m_attackId)
        setAttackedCreature(m_attackId);
}

std::map<uint32_t, std::shared_ptr<TCreature>> TCreatureStorage::getListedCreatures(
    const worldmap::TWorldMapCuboid& volume) const
{
    std::map<uint32_t, std::shared_ptr<TCreature>> listed;
    for (const auto& [id, creature] : m_creatures)
        if (isListedCreature(id, *creature, volume))
            listed.emplace(id, creature);
    return listed;
}

bool TCreatureStorage::isListedCreature(
    uint32_t id, const TCreature& creature, const worldmap::TWorldMapCuboid& volume) const
{
    if (id == m_playerId || creature.isDead())
        return false;
    // A shared-experience state passes without the listed mark and wherever the creature stands.
    return creature.hasSharedExperienceState()
        || (creature.isListed() && isInsideListedVolume(creature.getPosition(), volume));
}

bool TCreatureStorage::isInsideListedVolume(
    const worldmap::TWorldMapCoordinate& position, const worldmap::TWorldMapCuboid& volume)
{
    const auto& lower = volume.highestTopLeftCoordinate;
    const auto& upper = volume.lowestBottomRightCoordinate;
    // With the highest floor at z 5, a creature at x 100, y 100, z 7 has shift 2 and is tested as
    // x 102, y 102. Above that floor the shift is negative, but the z test then rejects the
    // position.
    const int64_t shift = int64_t { position.z } - lower.z;
    const int64_t x = position.x + shift;
    const int64_t y = position.y + shift;
    // Lower bounds are inside and upper bounds outside: z from 5 to 8 covers floors 5, 6 and 7.
    return lower.x <= x && x < upper.x && lower.y <= y && y < upper.y && lower.z <= position.z && position.z < upper.z;
}

void TCreatureStorage::setHighlightedCreature(uint32_t id)
{
    // A creature losing the highlight falls back to its plain target colour if it is still
    // attacked or followed, otherwise to no frame.
    if (const auto old = getCreature(m_highlightedId)) {
        old->clearTargetFrame();
        if (m_highlightedId == m_attackId)
            paint(old, attackTargetMarkColor);
        else if (m_highlightedId == m_followId)
            paint(old, followTargetMarkColor);
    }
    const auto creature = getCreature(id);
    if (!creature) {
        m_highlightedId = 0;
        return;
    }
    m_highlightedId = id;
    if (id == m_attackId)
        paint(creature, thirdMarkOnAttackTargetColor);
    else if (id == m_followId)
        paint(creature, thirdMarkOnFollowTargetColor);
    else
        paint(creature, thirdMarkColor);
}

void TCreatureStorage::setFollowedCreature(uint32_t id)
{
    setTargetCreature(id,
        { &TCreatureStorage::m_followId, &TCreatureStorage::m_attackId, followTargetMarkColor,
            thirdMarkOnFollowTargetColor });
}

void TCreatureStorage::setAttackedCreature(uint32_t id)
{
    setTargetCreature(id,
        { &TCreatureStorage::m_attackId, &TCreatureStorage::m_followId, attackTargetMarkColor,
            thirdMarkOnAttackTargetColor });
}

void TCreatureStorage::setTargetCreature(uint32_t id, const TTargetRole& role)
{
    // Read before the role's id changes below. Setting the same id again clears the frame here and
    // repaints it at the end.
    const uint32_t oldId = this->*role.id;
    if (const auto old = getCreature(oldId)) {
        if (id != 0 || oldId != m_highlightedId)
            old->clearTargetFrame();
        else
            // The mouse still rests on the creature whose target role ends.
            paint(old, thirdMarkColor);
    }
    // The other role ends even when id is 0 or unknown. Clearing must come before the final paint,
    // because a creature going from followed to attacked is both `other` and the new target.
    if (const auto other = getCreature(this->*role.otherId))
        other->clearTargetFrame();
    this->*role.otherId = 0;
    const auto creature = getCreature(id);
    if (!creature) {
        this->*role.id = 0;
        return;
    }
    this->*role.id = id;
    paint(creature, id == m_highlightedId ? role.highlightedColour : role.colour);
}

size_t TCreatureStorage::removeCreature(uint32_t id)
{
    // Only the map entry goes; a follow or attack id stays, so addCreature frames a creature that
    // returns under it.
    return m_creatures.erase(id);
}

void TCreatureStorage::setCreatureListed(uint32_t id)
{
    if (const auto creature = getCreature(id))
        creature->setListed();
}

void TCreatureStorage::clearCreatureListed(uint32_t id)
{
    if (const auto creature = getCreature(id))
        creature->clearListed();
}

void TCreatureStorage::clearAllListed()
{
    for (const auto& entry : m_creatures)
        entry.second->clearListed();
}

void TCreatureStorage::announcePlayerCreature(const std::shared_ptr<TCreature>& player)
{
    // Only emits the signal; the map and m_playerId are left as they are.
    emit playerAdded(player);
}

} // namespace quarn::creatures
