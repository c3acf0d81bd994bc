/*
 * Compares VIP records through tuples of references, so no string or list is copied.
 */
#include "creatures/TVipData.h"

#include <tuple>

namespace quarn::creatures {

bool TVipData::operator==(const TVipData& Other) const
{
    // Group order counts: {1, 2} differs from {2, 1}.
    return std::tie(characterId, name, description, icon, notifyLogin, state, groupIds)
        == std::tie(Other.characterId, Other.name, Other.description, Other.icon, Other.notifyLogin, Other.state,
            Other.groupIds);
}

} // namespace quarn::creatures
