/*
 * Keeps the reported effects in a map by id, next to two counters, and announces changes with
 * signals that carry no data, so listeners read the new state back through the getters. New
 * effects are announced on every call, the counters only when their value differs.
 */
#include "cyclopedia/TMonsterBonusEffectStorage.h"

namespace quarn::cyclopedia {

void TMonsterBonusEffectStorage::setBonusEffects(const std::vector<TMonsterBonusEffect>& bonusEffects)
{
    for (const TMonsterBonusEffect& effect : bonusEffects)
        m_bonusEffects[effect.id] = effect;
    emit bonusEffectsChanged();
}

TMonsterBonusEffect TMonsterBonusEffectStorage::getBonusEffect(uint8_t id) const
{
    const auto found = m_bonusEffects.find(id);
    return found == m_bonusEffects.end() ? TMonsterBonusEffect {} : found->second;
}

std::vector<TMonsterBonusEffect> TMonsterBonusEffectStorage::getUnlockedUnassignedBonusEffects() const
{
    std::vector<TMonsterBonusEffect> effects;
    // Race id 0 marks an effect as free, and the map's key order gives the ascending ids.
    for (const auto& [id, effect] : m_bonusEffects)
        if (effect.unlocked && effect.assignedMonsterRaceID == 0)
            effects.push_back(effect);
    return effects;
}

void TMonsterBonusEffectStorage::setBonusPoints(int points)
{
    if (points == m_bonusPoints)
        return;
    // Stored before the emit, because directly connected slots run inside it and read the getter.
    m_bonusPoints = points;
    emit bonusPointsChanged();
}

void TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(uint8_t remaining)
{
    if (remaining == m_remainingAssignable)
        return;
    m_remainingAssignable = remaining;
    emit remainingNumberOfAssignableBonusEffectsChanged();
}

void TMonsterBonusEffectStorage::resetBonusEffects()
{
    m_bonusEffects.clear();
    m_bonusPoints = 0;
    m_remainingAssignable = 0;
}

} // namespace quarn::cyclopedia
