/*
 * Keeps two stores under one bound: a list of effect instances and a map from field to a deque of
 * numbers. New entries are checked against the sum of both, advance moves them on and drops the
 * finished ones, and readers fetch them by volume or by field. Tutorial effects also sit in a
 * second list so that they can be stopped together. The numbers have a running count beside the
 * map, which must change with each insertion and removal, or the bound is applied wrongly.
 */
#include "effects/TEffectStorage.h"

#include <algorithm>

namespace quarn::effects {

namespace {
// Inside when the effect's field, moved up to the volume's highest floor along the
// projection, lies in the volume.
bool isInside(const appearances::TEffectInstance& effect, const worldmap::TWorldMapCuboid& volume)
{
    constexpr int32_t pixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
    const auto position = effect.getPosition();
    const auto& lower = volume.highestTopLeftCoordinate;
    const auto& upper = volume.lowestBottomRightCoordinate;
    // Each floor of distance from lower.z moves the field by one in x and y. With lower.z 7, an
    // effect on floor 9 at field x 100 is tested as x 102. The 64-bit type keeps the subtraction
    // from wrapping.
    const int64_t shift = int64_t { position.z } - lower.z;
    const int64_t x = position.x / pixels + shift;
    const int64_t y = position.y / pixels + shift;
    // The lower corner is inside and the upper one outside: lower.z 7 with upper.z 8 covers floor
    // 7 alone. The floor is compared unshifted.
    return lower.x <= x && x < upper.x && lower.y <= y && y < upper.y && lower.z <= position.z && position.z < upper.z;
}
} // namespace

TEffectStorage::TEffectStorage(uint32_t maximumNumberOfEffects)
    : m_maximumNumberOfEffects(maximumNumberOfEffects)
{
}

void TEffectStorage::addEffect(const std::shared_ptr<appearances::TEffectInstance>& effect)
{
    if (getTotalEffectCount() < m_maximumNumberOfEffects)
        m_effects.push_back(effect);
}

void TEffectStorage::removeEffect(uint16_t appearanceTypeId, const worldmap::TWorldMapSubfieldCoordinate& position)
{
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                        [&](const auto& effect) {
                            const auto point = effect->getPosition();
                            return effect->getAppearanceType().id == appearanceTypeId && point.x == position.x
                                && point.y == position.y && point.z == position.z;
                        }),
        m_effects.end());
}

std::vector<std::shared_ptr<appearances::TEffectInstance>> TEffectStorage::getEffectsInVolume(
    const worldmap::TWorldMapCuboid& volume) const
{
    std::vector<std::shared_ptr<appearances::TEffectInstance>> inside;
    getEffectsInVolume(volume, inside);
    return inside;
}

void TEffectStorage::getEffectsInVolume(
    const worldmap::TWorldMapCuboid& volume, std::vector<std::shared_ptr<appearances::TEffectInstance>>& inside) const
{
    inside.clear();
    std::copy_if(m_effects.begin(), m_effects.end(), std::back_inserter(inside),
        [&](const auto& effect) { return isInside(*effect, volume); });
}

void TEffectStorage::addTutorialEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& effect)
{
    // This list holds the effect until stopTutorialEffects, even when it has already finished and
    // left m_effects.
    m_tutorialEffects.push_back(effect);
    addEffect(effect);
}

void TEffectStorage::stopTutorialEffects()
{
    // Stopping has to come before the sweep below, which drops only effects that report themselves
    // finished. The sweep also takes finished effects that have nothing to do with the tutorial.
    for (const auto& effect : m_tutorialEffects)
        effect->stop();
    m_tutorialEffects.clear();
    removeFinishedEffectInstances();
}

void TEffectStorage::addNumericalEffect(const std::shared_ptr<TNumericalEffect>& effect)
{
    // Merging is tried before the bound is checked, because it adds no entry: at the maximum, a 20
    // can still join a shown 30 and make it 50. The oldest number that accepts the merge takes it.
    // Using find avoids creating an empty field.
    const auto field = m_numericalEffects.find(effect->getPosition());
    if (field != m_numericalEffects.end())
        for (const auto& shown : field->second)
            if (shown->mergeIfPossible(*effect))
                return;
    if (getTotalEffectCount() >= m_maximumNumberOfEffects)
        return;
    // The index operator creates the field if needed, so it is reached only once the number is
    // sure to be stored.
    m_numericalEffects[effect->getPosition()].push_back(effect);
    ++m_numericalEffectCount;
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::getNumericalEffectsBegin(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto field = m_numericalEffects.find(coordinate);
    // Two value-initialised iterators compare equal, so a loop over an unknown field runs zero
    // times. A pair from a known field must not be used after numbers were added or removed there.
    return field == m_numericalEffects.end() ? TNumericalEffects::const_iterator() : field->second.begin();
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::getNumericalEffectsEnd(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto field = m_numericalEffects.find(coordinate);
    return field == m_numericalEffects.end() ? TNumericalEffects::const_iterator() : field->second.end();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::getNumericalEffectCoordinates(
    int lowestFloor, int highestFloor) const
{
    std::vector<worldmap::TWorldMapCoordinate> coordinates;
    for (const auto& entry : m_numericalEffects)
        if (entry.first.z >= lowestFloor && entry.first.z <= highestFloor)
            coordinates.push_back(entry.first);
    return coordinates;
}

bool TEffectStorage::hasNumericalEffects(const worldmap::TWorldMapCoordinate& coordinate) const
{
    // The key alone answers this, because removeFinishedNumericalEffects erases a field together
    // with its last number.
    return m_numericalEffects.count(coordinate) != 0;
}

void TEffectStorage::advance(int64_t now)
{
    // Time moves first, so whatever finishes at this moment is dropped in the same call.
    advanceEffectInstances(now);
    advanceNumericalEffects(now);
    removeFinishedEffects();
}

void TEffectStorage::removeFinishedEffects()
{
    removeFinishedEffectInstances();
    removeFinishedNumericalEffects();
}

void TEffectStorage::removeEffectsOutsideVolume(const worldmap::TWorldMapCuboid& volume)
{
    // Applies to the effect instances alone; numbers and the tutorial list stay as they are.
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                        [&](const auto& effect) { return !isInside(*effect, volume); }),
        m_effects.end());
}

void TEffectStorage::advanceEffectInstances(int64_t now)
{
    for (const auto& effect : m_effects)
        effect->advance(now);
}

void TEffectStorage::advanceNumericalEffects(int64_t now)
{
    for (const auto& field : m_numericalEffects)
        for (const auto& effect : field.second)
            effect->advance(now);
}

void TEffectStorage::removeFinishedEffectInstances()
{
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                        [](const auto& effect) { return effect->isFinished(); }),
        m_effects.end());
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    for (auto field = m_numericalEffects.begin(); field != m_numericalEffects.end();) {
        auto& effects = field->second;
        const auto finished = std::remove_if(effects.begin(), effects.end(),
            [](const auto& effect) { return effect->isFinished(); });
        // Counted before the erase, while the finished tail still exists: 2 finished out of 5
        // lower the count by 2. remove_if keeps the rest in order, oldest first.
        m_numericalEffectCount -= static_cast<int>(std::distance(finished, effects.end()));
        effects.erase(finished, effects.end());
        // The loop header has no increment, since erasing a field invalidates its iterator; erase
        // returns the next one instead.
        field = effects.empty() ? m_numericalEffects.erase(field) : std::next(field);
    }
}

} // namespace quarn::effects
