/*
 * Compares groups by value, so any default-made group equals the null group.
 */
#include "creatures/TVipGroupData.h"

#include <tuple>

namespace quarn::creatures {

const TVipGroupData nullVipGroupData {};

bool TVipGroupData::operator==(const TVipGroupData& Other) const
{
    return std::tie(groupId, name, editable) == std::tie(Other.groupId, Other.name, Other.editable);
}

} // namespace quarn::creatures
