#pragma once
// One skill of the player: its value, the value without equipment, the bonus and the
// progress towards the next value.

namespace quarn::game {

struct TSkillValue {
    double value = 0;
    double baseValue = 0;
    double additionalValue = 0;
    double progressPercent = 0;

    bool operator==(const TSkillValue& other) const
    {
        return value == other.value && baseValue == other.baseValue && additionalValue == other.additionalValue
            && progressPercent == other.progressPercent;
    }
    bool operator!=(const TSkillValue& other) const { return !(*this == other); }
};

} // namespace quarn::game
