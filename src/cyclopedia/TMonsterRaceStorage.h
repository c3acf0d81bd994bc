#pragma once
// What the server told the client about the bestiary in one session: the classifications with their counts, the
// races of the classification (or search) looked at last, and the fully unlocked races a bonus effect can go to.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::cyclopedia {

struct TMonsterLootItem {
    // 0 for an object the player has not found yet.
    uint16_t objectTypeID = 0;
    QString name;
    // 0 not given, 1 one, 2 several.
    int dropCountKind = 0;
    // 0 common to 4 very rare.
    int rarity = 0;
    bool isSpecialEventOnly = false;
    // Null for object type 0.
    std::shared_ptr<appearances::TAppearanceInstance> appearanceInstance;
};

struct TMonsterLootInformation {
    // 0 harmless to 5 challenging.
    int difficulty = 0;
    // 0 common to 3 very rare.
    int occurrence = 0;
    std::vector<TMonsterLootItem> loot;
};

struct TMonsterCharacteristics {
    uint16_t bonusPointsOnUnlock = 0;
    // 0 does not attack, 1 melee, 2 ranged.
    int attackType = 0;
    bool isSpellcaster = false;
    uint32_t hitpoints = 0;
    uint32_t experience = 0;
    uint16_t speed = 0;
    uint16_t armor = 0;
    // A percentage.
    double mitigation = 0.0;
};

struct TMonsterResistancesAndLocations {
    // Element (0 physical to 11 agony) and percentage, in message order.
    std::vector<std::pair<int, int16_t>> resistances;
    std::vector<QString> locations;
};

struct TMonsterBonusEffectAssignment {
    bool hasBonusEffect = false;
    // Without an assigned effect: whether one may be assigned.
    bool canAssignBonusEffect = false;
    TMonsterBonusEffect bonusEffect;
};

struct TMonsterRace {
    TMonsterRaceID raceID = 0;
    // Only the details message carries it.
    QString classification;
    QString name;
    // 0 unknown to 4 fully unlocked.
    int unlockState = 0;
    uint32_t totalKills = 0;
    uint16_t details1Kills = 0;
    uint16_t details2Kills = 0;
    uint16_t details3Kills = 0;
    // Null for a race in neither static table.
    std::shared_ptr<appearances::TAppearanceInstance> appearanceInstance;
    // The blocks the unlock state grants.
    std::optional<TMonsterLootInformation> lootInformation;
    std::optional<TMonsterCharacteristics> characteristics;
    std::optional<TMonsterResistancesAndLocations> resistancesAndLocations;
    std::optional<TMonsterBonusEffectAssignment> bonusEffectAssignment;
};

struct TMonsterClassificationSummary {
    QString name;
    int totalMonsters = 0;
    int knownMonsters = 0;

    bool operator==(const TMonsterClassificationSummary& other) const
    {
        return name == other.name && totalMonsters == other.totalMonsters && knownMonsters == other.knownMonsters;
    }
};

using TMonsterClassificationID = QString;

class TMonsterRaceStorage : public QObject {
    Q_OBJECT

public:
    TMonsterRaceStorage();

    const std::vector<TMonsterClassificationSummary>& getMonsterClassificationSummary() const { return m_summary; }
    // An unchanged list is ignored.
    void setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> summary);
    const TMonsterClassificationID& getMonsterClassificationID() const { return m_classificationID; }
    const std::vector<TMonsterRace>& getMonsterClassificationMonsters() const { return m_races; }
    // Always announced, also when nothing changed.
    void setMonsterClassificationMonsters(TMonsterClassificationID classificationID, std::vector<TMonsterRace> races);
    // Replaces the race of that id in place, or appends it.
    void updateMonsterRaceDetails(TMonsterRace race);
    // Merges by race id: a later race of the same id replaces the earlier one; races not listed stay.
    void setFullyUnlockedMonsterRaces(const std::vector<TMonsterRace>& races);
    const std::map<TMonsterRaceID, TMonsterRace>& getFullyUnlockedMonsterRaces() const { return m_fullyUnlocked; }
    // Null for a race that is not fully unlocked.
    std::shared_ptr<appearances::TAppearanceInstance> getFullyUnlockedMonsterAppearanceInstance(
        TMonsterRaceID raceID) const;
    // Empties the races and the fully unlocked races, silently; the summary stays.
    void clearMonsterRaces();

signals:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(quarn::cyclopedia::TMonsterClassificationID MonsterClassificationID);
    void monsterRaceDetailsChanged(quarn::cyclopedia::TMonsterRace ChangedRace);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassificationSummary> m_summary;
    TMonsterClassificationID m_classificationID;
    std::vector<TMonsterRace> m_races;
    std::map<TMonsterRaceID, TMonsterRace> m_fullyUnlocked;
};

} // namespace quarn::cyclopedia

Q_DECLARE_METATYPE(quarn::cyclopedia::TMonsterRace)
