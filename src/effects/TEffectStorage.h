#pragma once
// The effects showing on the map of one game session: graphical effects, missiles, delayed
// and tutorial effects in one list, and the rising numbers per field, all under one bound;
// advanced every frame and dropped once finished.

#include "appearances/TEffectInstance.h"
#include "appearances/TTutorialFieldEffectInstance.h"
#include "effects/TNumericalEffect.h"
#include "shared/TWorldMapCuboid.h"

#include <QObject>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace quarn::effects {

class TEffectStorage : public QObject {
    Q_OBJECT

public:
    using TNumericalEffects = std::deque<std::shared_ptr<TNumericalEffect>>;

    // `maximumNumberOfEffects` bounds the effects and the numbers together.
    explicit TEffectStorage(uint32_t maximumNumberOfEffects);

    size_t getEffectCount() const { return m_effects.size(); }
    // Dropped when the bound is reached.
    void addEffect(const std::shared_ptr<appearances::TEffectInstance>& effect);
    // Every effect of the type at exactly that point (x, y and floor).
    void removeEffect(uint16_t appearanceTypeId, const worldmap::TWorldMapSubfieldCoordinate& position);
    std::shared_ptr<appearances::TEffectInstance> getEffect(size_t index) const { return m_effects.at(index); }
    std::vector<std::shared_ptr<appearances::TEffectInstance>> getEffectsInVolume(
        const worldmap::TWorldMapCuboid& volume) const;
    // The same into `inside`, which is cleared first and keeps its capacity (once per frame).
    void getEffectsInVolume(const worldmap::TWorldMapCuboid& volume,
        std::vector<std::shared_ptr<appearances::TEffectInstance>>& inside) const;
    std::vector<std::shared_ptr<appearances::TEffectInstance>> getEffects() const { return m_effects; }
    void addTutorialEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& effect);
    // Stops every tutorial effect and drops them.
    void stopTutorialEffects();
    // Merges into a number already shown on its field, else adds it while the bound allows.
    void addNumericalEffect(const std::shared_ptr<TNumericalEffect>& effect);
    int getNumericalEffectCount() const { return m_numericalEffectCount; }
    // Oldest first; equal null iterators for a field without numbers.
    TNumericalEffects::const_iterator getNumericalEffectsBegin(const worldmap::TWorldMapCoordinate& coordinate) const;
    TNumericalEffects::const_iterator getNumericalEffectsEnd(const worldmap::TWorldMapCoordinate& coordinate) const;
    // The fields with numbers whose floor lies in the closed range, in map order.
    std::vector<worldmap::TWorldMapCoordinate> getNumericalEffectCoordinates(int lowestFloor, int highestFloor) const;
    // Every field's numbers, in the order of the fields.
    const std::map<worldmap::TWorldMapCoordinate, TNumericalEffects>& getNumericalEffectsByField() const
    {
        return m_numericalEffects;
    }
    bool hasNumericalEffects(const worldmap::TWorldMapCoordinate& coordinate) const;
    size_t getTotalEffectCount() const { return m_effects.size() + static_cast<size_t>(m_numericalEffectCount); }
    // Advances effects and numbers to `now`, then drops the finished ones.
    void advance(int64_t now);
    void removeFinishedEffects();
    void removeEffectsOutsideVolume(const worldmap::TWorldMapCuboid& volume);
    uint32_t getMaximumNumberOfEffects() const { return m_maximumNumberOfEffects; }
    void advanceEffectInstances(int64_t now);
    void advanceNumericalEffects(int64_t now);
    void removeFinishedEffectInstances();
    void removeFinishedNumericalEffects();

private:
    std::vector<std::shared_ptr<appearances::TEffectInstance>> m_effects;
    std::vector<std::shared_ptr<appearances::TTutorialFieldEffectInstance>> m_tutorialEffects;
    uint32_t m_maximumNumberOfEffects;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffects> m_numericalEffects;
    int m_numericalEffectCount = 0;
};

} // namespace quarn::effects
