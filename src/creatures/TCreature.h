#pragma once
// One creature the client knows (a player, monster, NPC or summon): what the server reported
// about it, its step on the map, its pictures (placeholder in the map's stacks, body, mount)
// and the frames around it. Always held by shared pointer; map fields hold it only weakly.

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "creatures/TCreatureMovement.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreatureOtherIcon.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace quarn::appearances {
class TCreaturePlaceholderAppearanceInstance;
}

namespace quarn::creatures {

struct TCreatureLight {
    uint8_t intensity = 0;
    QColor colour = QColor(0, 0, 102);
};

class TCreature : public QObject, public std::enable_shared_from_this<TCreature> {
    Q_OBJECT

public:
    static constexpr uint8_t CreatureTypePlayer = 0;
    static constexpr uint8_t CreatureTypeMonster = 1;
    static constexpr uint8_t CreatureTypeNpc = 2;
    static constexpr uint8_t CreatureTypePlayerSummon = 3;

    // A new creature with its placeholder and a resting step; the storage sets the id.
    static std::shared_ptr<TCreature> create();
    ~TCreature() override;

    // Which frames the options show; all on until the client options are first read.
    // With `mouseHighlightTarget` the plain hover frame is left out on the map.
    static void setFrameOptions(bool showTargetFrame, bool showPvpFrames, bool showFrames, bool mouseHighlightTarget);
    // The target-frame switch alone, which the battle list sets for its own rows and restores.
    static bool getShowTargetFrame();
    static void setShowTargetFrame(bool showTargetFrame);
    // How long a temporary mark shows; 1000 ms until the configuration is read.
    static void setTemporaryMarkDuration(int64_t duration);

    uint32_t getId() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    bool isPlayer() const { return m_isPlayer; }
    void markAsPlayer() { m_isPlayer = true; }
    // The name as sent for players, with every word capitalised for everyone else.
    QString getDisplayName() const;
    QString getName() const { return m_name; }
    void setName(const QString& name);
    worldmap::TWorldMapCoordinate getPosition() const { return m_position; }
    // A change of floor first ends the step.
    void setPosition(const worldmap::TWorldMapCoordinate& position);
    // Where it is drawn, in map pixels, along its step.
    worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    // The drawn position moved by its outfit's shift and elevation.
    worldmap::TWorldMapSubfieldCoordinate getDisplacedSubfieldPosition() const;
    uint8_t getCreatureType() const { return m_creatureType; }
    void setCreatureType(uint8_t creatureType) { m_creatureType = creatureType; }
    bool isOfPlayerType() const { return m_creatureType == CreatureTypePlayer; }
    uint32_t getMasterId() const { return m_masterId; }
    void setMasterId(uint32_t masterId) { m_masterId = masterId; }
    uint8_t getGuildFlag() const { return m_guildFlag; }
    void setGuildFlag(uint8_t guildFlag);
    uint8_t getPartyFlag() const { return m_partyFlag; }
    void setPartyFlag(uint8_t partyFlag);
    uint8_t getInspectionState() const { return m_inspectionState; }
    void setInspectionState(uint8_t inspectionState);
    bool getInspectionStateBit(int bit) const { return (m_inspectionState >> bit) & 1; }
    uint8_t getPlayerKillerMark() const { return m_playerKillerMark; }
    void setPlayerKillerMark(uint8_t playerKillerMark);
    bool isUnpassable() const { return m_unpassable; }
    void setUnpassable(bool unpassable) { m_unpassable = unpassable; }
    TCreatureLight getLight() const { return m_light; }
    void setLight(const TCreatureLight& light) { m_light = light; }
    uint8_t getLookDirection() const { return m_lookDirection; }
    uint8_t getMovementDirection() const { return m_movementDirection; }
    void setLookDirection(uint8_t lookDirection);
    void setMovementDirection(uint8_t movementDirection);
    uint8_t isMounted() const { return m_mounted; }
    void setMounted(uint8_t mounted);
    uint8_t getNpcSpeechCategory() const { return m_npcSpeechCategory; }
    void setNpcSpeechCategory(uint8_t category) { m_npcSpeechCategory = category; }
    uint8_t getHealthPercent() const { return m_healthPercent; }
    void setHealthPercent(uint8_t healthPercent) { m_healthPercent = healthPercent; }
    float getHealthFraction() const { return m_healthPercent / 100.0f; }
    uint8_t getManaPercent() const { return m_manaPercent; }
    void setManaPercent(uint8_t manaPercent) { m_manaPercent = manaPercent; }
    float getManaFraction() const { return m_manaPercent / 100.0f; }
    bool isMoving() const { return !m_movementTween->isFinished(); }
    int64_t getMovementEndTime() const { return m_movementTween->getEndTime(); }
    // Drops the step: a fresh tween, the placeholder's walking stops, the outfit restarts.
    void resetMovement();
    uint16_t getSpeed() const { return m_speed; }
    void setSpeed(uint16_t speed) { m_speed = speed; }
    bool getStatusFlag() const { return m_statusFlag; }
    void setStatusFlag(bool statusFlag) { m_statusFlag = statusFlag; }
    uint8_t getVocation() const { return m_vocation; }
    void setVocation(uint8_t vocation) { m_vocation = vocation; }
    // Moves step, outfit and mount to `now`; whether the temporary mark still shows.
    bool advance(int64_t now);
    worldmap::TWorldMapSubfieldExtent getMovementOffset() const;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> getPlaceholder() const;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> getOutfitInstance() const { return m_outfitInstance; }
    // Null means the creature shows no body.
    void setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> outfitInstance);
    std::shared_ptr<appearances::TOutfitAppearanceInstance> getMountInstance() const { return m_mountInstance; }
    void setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> mountInstance);
    // Starts a step, or confirms the one the tween already plays.
    void startMovement(const TCreatureMovement& movement);
    std::shared_ptr<TCreatureMovementTween> getMovementTween() const { return m_movementTween; }
    QColor getTargetFrameColour() const { return m_targetFrameColour; }
    void setTargetFrameColour(const QColor& colour) { m_targetFrameColour = colour; }
    void clearTargetFrame() { m_targetFrameColour.setAlpha(0); }
    QColor getPermanentMarkColour() const { return m_permanentMarkColour; }
    void setPermanentMarkColour(const QColor& colour) { m_permanentMarkColour = colour; }
    void clearPermanentMark() { m_permanentMarkColour.setAlpha(0); }
    void setTemporaryMark(const QColor& colour, int64_t now);
    bool isTemporaryMarkActive() const { return m_temporaryMarkActive; }
    bool hasVisibleFrame() const;
    std::vector<QColor> getFrameColours() const;
    // The same into `colours`, which keeps its capacity from call to call.
    void getFrameColours(std::vector<QColor>& colours) const;
    std::vector<QColor> getWorldMapFrameColours() const;
    // The same into `colours` (cleared first), for the per-frame drawing that allocates nothing.
    void getWorldMapFrameColours(std::vector<QColor>& colours) const;
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getOutfitPreviewSpriteInfo() const;
    bool isDead() const { return m_healthPercent == 0; }
    bool isListed() const { return m_listed; }
    void setListed() { m_listed = true; }
    void clearListed() { m_listed = false; }
    uint32_t getSequenceNumber() const { return m_sequenceNumber; }
    void renewSequenceNumber();
    bool isPartyLeader() const;
    bool isLeaderOrSharingPartyMember() const;
    bool hasSharedExperienceState() const;
    bool isSharedExperienceEnabled() const;
    bool hasNonMemberGuildFlag() const;
    void addIcon(const TCreatureOtherIcon& icon) { m_icons.push_back(icon); }
    const std::vector<TCreatureOtherIcon>& getIcons() const { return m_icons; }
    void clearIcons() { m_icons.clear(); }

signals:
    void positionWasUpdated(quarn::worldmap::TWorldMapCoordinate Coordinate);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    TCreature();
    void updateOutfits(bool restart);
    void frameColours(bool leaveOutHoverFrame, std::vector<QColor>& colours) const;

    uint32_t m_id = 0;
    bool m_isPlayer = false;
    QString m_name;
    QString m_capitalisedName;
    worldmap::TWorldMapCoordinate m_position { 0, 0, 0 };
    uint8_t m_creatureType = CreatureTypePlayer;
    uint32_t m_masterId = 0;
    uint8_t m_guildFlag = 0;
    uint8_t m_partyFlag = 0;
    uint8_t m_inspectionState = 0;
    uint8_t m_playerKillerMark = 0;
    bool m_unpassable = false;
    TCreatureLight m_light;
    uint8_t m_lookDirection = 0;
    uint8_t m_movementDirection = 0;
    uint8_t m_npcSpeechCategory = 0;
    uint8_t m_mounted = 0;
    uint16_t m_speed = 0;
    bool m_statusFlag = true;
    uint32_t m_sequenceNumber;
    uint8_t m_vocation = 0;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_placeholder;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_outfitInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_mountInstance;
    std::shared_ptr<TCreatureMovementTween> m_movementTween;
    uint8_t m_healthPercent = 100;
    uint8_t m_manaPercent = 100;
    QColor m_targetFrameColour { 0, 0, 0, 0 };
    QColor m_permanentMarkColour { 0, 0, 0, 0 };
    QColor m_temporaryMarkColour { 0, 0, 0, 0 };
    int64_t m_temporaryMarkEnd = 0;
    bool m_temporaryMarkActive = false;
    bool m_listed = false;
    std::vector<TCreatureOtherIcon> m_icons;
};

} // namespace quarn::creatures
