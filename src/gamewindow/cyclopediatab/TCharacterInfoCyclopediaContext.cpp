/*
 * Compares category and page as plain integers; inequality negates equality, so the two operators
 * cannot disagree when a field is added.
 */
#include "gamewindow/cyclopediatab/TCharacterInfoCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TCharacterInfoCyclopediaContext& a, const TCharacterInfoCyclopediaContext& b)
{
    return a.category == b.category && a.page == b.page;
}

bool operator!=(const TCharacterInfoCyclopediaContext& a, const TCharacterInfoCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
