/*
 * Compares all four fields, the category flags position by position; inequality negates equality,
 * so a new field has to be added to operator== only.
 */
#include "gamewindow/cyclopediatab/TBosstiaryCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TBosstiaryCyclopediaContext& a, const TBosstiaryCyclopediaContext& b)
{
    return a.searchText == b.searchText && a.categoryFlags == b.categoryFlags && a.page == b.page
        && a.pageSize == b.pageSize;
}

bool operator!=(const TBosstiaryCyclopediaContext& a, const TBosstiaryCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
