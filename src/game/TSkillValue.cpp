/*
 * Two overloads turn the server's skill records into TSkillValue. The braces fill it by position,
 * so they must follow the struct's field order.
 */
#include "game/TSkillValue.h"

#include "protobuf/records_character.pb.h"

namespace quarn::game {

TSkillValue skillValue(const protobuf::protocol::SkillInfo& skill)
{
    return { double(skill.level()), double(skill.base_level()), double(skill.loyalty_level()),
        double(skill.percent()) };
}

TSkillValue skillValue(const protobuf::protocol::PercentSkillInfo& skill)
{
    return { double(skill.value()), double(skill.base_value()), double(skill.base_value()), 0 };
}

} // namespace quarn::game
