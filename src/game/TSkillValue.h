#pragma once
// One skill of the player: its value, the value without equipment, the bonus and the
// progress towards the next value.

namespace quarn::protobuf::protocol {
class PercentSkillInfo;
class SkillInfo;
} // namespace quarn::protobuf::protocol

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

// The server's skill record: level, base level, loyalty bonus and progress.
TSkillValue skillValue(const protobuf::protocol::SkillInfo& skill);
// A skill in percent: its value, and its base as the base and the bonus; no progress.
TSkillValue skillValue(const protobuf::protocol::PercentSkillInfo& skill);

} // namespace quarn::game
