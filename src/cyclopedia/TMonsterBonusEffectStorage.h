#pragma once
// The monster bonus effects (charms) as the server last reported them, the character's bonus effect points and how
// many more effects may be assigned.

#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace quarn::cyclopedia {

struct TMonsterBonusEffect {
    uint8_t id = 0;
    QString name;
    QString description;
    // 0 offensive, 1 defensive, 2 passive.
    int type = 1;
    uint16_t unlockCost = 0;
    bool unlocked = false;
    // 0 while the effect is not assigned.
    TMonsterRaceID assignedMonsterRaceID = 0;
    // Gold to remove the assignment.
    uint32_t clearCost = 0;
};

class TMonsterBonusEffectStorage : public QObject {
    Q_OBJECT

public:
    // No limit on assignable effects.
    static constexpr uint8_t unlimitedAssignableBonusEffects = 255;

    // Overwrites the listed effects; the ones not listed stay as they were.
    void setBonusEffects(const std::vector<TMonsterBonusEffect>& bonusEffects);
    const std::map<uint8_t, TMonsterBonusEffect>& getBonusEffects() const { return m_bonusEffects; }
    // The default record for an unknown id.
    TMonsterBonusEffect getBonusEffect(uint8_t id) const;
    // Ascending by id.
    std::vector<TMonsterBonusEffect> getUnlockedUnassignedBonusEffects() const;
    void setBonusPoints(int points);
    int getBonusPoints() const { return m_bonusPoints; }
    void setRemainingNumberOfAssignableBonusEffects(uint8_t remaining);
    uint8_t getRemainingNumberOfAssignableBonusEffects() const { return m_remainingAssignable; }
    // Silent: observers keep the old values until the next change.
    void resetBonusEffects();

signals:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<uint8_t, TMonsterBonusEffect> m_bonusEffects;
    int m_bonusPoints = 0;
    uint8_t m_remainingAssignable = 0;
};

} // namespace quarn::cyclopedia
