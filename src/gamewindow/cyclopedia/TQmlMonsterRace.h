/*
 * Gives QML a snapshot of one race: the record and the assignable charms are moved in at
 * construction and are not changed afterwards. Every property is CONSTANT but one, whether the
 * player can afford to remove the charm, which is set from outside and has its own signal. To show
 * newer data for a race, a new object has to be built. The loot and sensitivity lists hold child
 * view objects that live as long as this one.
 */
#pragma once
// One race as the bestiary shows it: a cell of a races page or the single-monster view, with what its unlock
// state reveals (difficulty, occurrence and loot; figures; sensitivities and locations) and its charm.

#include "cyclopedia/TMonsterRaceStorage.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace quarn::gamewindow {

// The properties come in families, each fed by one optional block of the record. A getter added
// for a block has to handle its absence as its neighbours do.
class TQmlMonsterRace : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ graphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ unlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(uint totalKills READ totalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ details1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ details2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ details3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ monsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ monsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ monsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ monsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterLoot READ monsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(QString hitpointsString READ hitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ experienceString CONSTANT)
    Q_PROPERTY(QString speedString READ speedString CONSTANT)
    Q_PROPERTY(QString armorString READ armorString CONSTANT)
    Q_PROPERTY(QString mitigationString READ mitigationString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ bonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterSensitivities READ monsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ monsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ bonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ bonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ bonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ availableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ bonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ bonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ unassignCostString CONSTANT)
    Q_PROPERTY(bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
            NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    // The race is pictured by an object, not an outfit: the view draws the id as an object.
    Q_PROPERTY(bool creatureOutfitIsObject READ creatureOutfitIsObject CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // `assignableBonusEffects`: the charms the player could put on the race, ascending by id (empty for the cells
    // of a races page).
    TQmlMonsterRace(cyclopedia::TMonsterRace race, std::vector<cyclopedia::TMonsterBonusEffect> assignableBonusEffects);
    // Frees the loot groups and the bars, so pointers taken from monsterLoot or
    // monsterSensitivities end with this object.
    ~TQmlMonsterRace() override;

    // A reference into this object, for C++ callers that need the raw record; copy it if it must
    // last longer.
    const cyclopedia::TMonsterRace& race() const { return m_race; }

    uint raceID() const { return m_race.raceID; }
    QString name() const { return m_race.name; }
    bool hasAppearanceInstance() const { return m_race.appearanceInstance != nullptr; }
    bool graphicEffectsSupported() const;
    QString unlockState() const;
    // State 0 is the only one in which unlockState gives the unknown text.
    bool isUnknown() const { return m_race.unlockState == 0; }
    // True from state 2 on: state 1 is a race that is known but has no stage completed.
    bool hasDetails1() const { return m_race.unlockState != 0 && m_race.unlockState != 1; }
    // State 4 is the one shown as 3 of 3.
    bool isFullyUnlocked() const { return m_race.unlockState == 4; }
    uint totalKills() const { return m_race.totalKills; }
    uint details1Kills() const { return m_race.details1Kills; }
    uint details2Kills() const { return m_race.details2Kills; }
    uint details3Kills() const { return m_race.details3Kills; }
    // The number and its string below share one source, so the two cannot disagree. The same holds
    // for the rarity pair.
    int monsterDifficulty() const;
    QString monsterDifficultyString() const;
    int monsterRarity() const;
    QString monsterRarityString() const;
    bool isVeryRare() const;
    // Holds TQmlLootOfRarity objects, commonest first. It is empty when the loot block is absent
    // or has no entries of a listed rarity.
    QList<QObject*> monsterLoot() const { return m_loot; }
    // Melee, ranged and no attack are values of one field, so at most one of the three is true.
    // Spellcasting is a separate flag and can go with any of them.
    bool isMeleeAttacker() const;
    bool isRangedAttacker() const;
    bool isSpellcaster() const;
    bool doesNotAttack() const;
    QString hitpointsString() const;
    QString experienceString() const;
    QString speedString() const;
    QString armorString() const;
    QString mitigationString() const;
    QString bonusPointsOnUnlockString() const;
    // Holds eight TQmlMonsterSensitivity objects in display order, known or not.
    QList<QObject*> monsterSensitivities() const { return m_sensitivities; }
    QString monsterLocations() const;
    // This, the description and the icon are empty strings when no charm is assigned, whereas
    // unassignCostString gives the unknown text.
    QString bonusEffectName() const;
    QString bonusEffectDescription() const;
    QString bonusEffectIcon() const;
    // Not always a list of charms to choose from: it can hold a single message or just the
    // assigned charm. Test bonusEffectSelectionEnabled before treating an entry as a choice.
    QStringList availableBonusEffects() const;
    bool bonusEffectSelectionEnabled() const;
    bool bonusEffectAssigned() const;
    QString unassignCostString() const;
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_canAffordUnassignment; }
    // This object does not know the player's gold, so its owner must call this again whenever the
    // gold or the cost changes.
    void setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford);
    bool canAssignAnotherEffect() const;
    uint creatureOutfitId() const;
    bool creatureOutfitIsObject() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

signals:
    // The only change signal of the class; it is emitted after the new value is stored, so a slot
    // that reads the property gets that value.
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // The charm block when a charm is assigned, else null.
    const cyclopedia::TMonsterBonusEffect* assignedBonusEffect() const;
    // The characteristic through `get`, as a grouped figure; unknown without the block.
    template <typename Getter> QString characteristic(Getter get) const;

    // Declared first and left alone after construction, since assignedBonusEffect hands out
    // pointers into it.
    cyclopedia::TMonsterRace m_race;
    // Owned here. The elements are stored as QObject pointers because that is the type the QML
    // property exposes.
    QList<QObject*> m_loot;
    QList<QObject*> m_sensitivities;
    // Also empty when the player simply has no charm to offer, so emptiness does not tell a cell
    // from the single view.
    std::vector<cyclopedia::TMonsterBonusEffect> m_assignableBonusEffects;
    // Starts as false, so removal counts as too dear until the owner has compared the gold with
    // the cost.
    bool m_canAffordUnassignment = false;
};

} // namespace quarn::gamewindow
