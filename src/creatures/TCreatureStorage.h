#pragma once
// The register of every creature a game session knows, by id: the player's own creature and
// the creatures under the mouse, followed and attacked, each with its target frame painted.

#include "creatures/TCreature.h"
#include "shared/TWorldMapCuboid.h"

#include <QObject>

#include <map>
#include <memory>

namespace quarn::creatures {

class TCreatureStorage : public QObject {
    Q_OBJECT

public:
    TCreatureStorage();

    // Empty pointer for an unknown id.
    std::shared_ptr<TCreature> getCreature(uint32_t id) const;
    std::shared_ptr<TCreature> createCreature(uint32_t id);
    // Replaces any creature of that id, and paints the target frame on the new object.
    void addCreature(const std::shared_ptr<TCreature>& creature);
    void setPlayerId(uint32_t id) { m_playerId = id; }
    uint32_t getPlayerId() const { return m_playerId; }
    std::shared_ptr<TCreature> getPlayerCreature() const { return getCreature(m_playerId); }
    // The creatures for the battle list: not the player, not dead, and in a shared-experience
    // party state or listed inside the volume (seen from its highest floor).
    std::map<uint32_t, std::shared_ptr<TCreature>> getListedCreatures(const worldmap::TWorldMapCuboid& volume) const;
    // Whether the creature of that id is one of them.
    bool isListedCreature(uint32_t id, const TCreature& creature, const worldmap::TWorldMapCuboid& volume) const;
    // Whether the position lies in the volume as the battle list sees it: shifted by its floor's
    // distance from the volume's highest floor.
    static bool isInsideListedVolume(
        const worldmap::TWorldMapCoordinate& position, const worldmap::TWorldMapCuboid& volume);
    void setHighlightedCreature(uint32_t id);
    uint32_t getHighlightedId() const { return m_highlightedId; }
    // Following clears the attack, and the other way round.
    void setFollowedCreature(uint32_t id);
    uint32_t getFollowId() const { return m_followId; }
    void setAttackedCreature(uint32_t id);
    uint32_t getAttackId() const { return m_attackId; }
    // The number of creatures removed, 0 or 1; holders of the creature keep it alive.
    size_t removeCreature(uint32_t id);
    void setCreatureListed(uint32_t id);
    void clearCreatureListed(uint32_t id);
    void clearAllListed();
    void announcePlayerCreature(const std::shared_ptr<TCreature>& player);
    const std::map<uint32_t, std::shared_ptr<TCreature>>& getCreatures() const { return m_creatures; }

signals:
    void playerAdded(std::weak_ptr<quarn::creatures::TCreature> pPlayer);

private:
    // Follow and attack are the same operation with the roles and colours swapped.
    struct TTargetRole;
    void setTargetCreature(uint32_t id, const TTargetRole& role);

    std::map<uint32_t, std::shared_ptr<TCreature>> m_creatures;
    uint32_t m_playerId = 0;
    uint32_t m_highlightedId = 0;
    uint32_t m_followId = 0;
    uint32_t m_attackId = 0;
};

} // namespace quarn::creatures

Q_DECLARE_METATYPE(std::weak_ptr<quarn::creatures::TCreature>)
