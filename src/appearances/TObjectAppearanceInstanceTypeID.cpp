/*
 * Orders object type ids for sorted containers and registers their type with Qt's meta-type
 * system.
 */
#include "appearances/TObjectAppearanceInstanceTypeID.h"

#include <tuple>

namespace quarn::appearances {

bool TCompareWithoutCount::operator()(
    const TObjectAppearanceInstanceTypeID& left, const TObjectAppearanceInstanceTypeID& right) const
{
    // Ids that agree in these three members are equivalent, whatever else they hold.
    return std::tie(left.typeId, left.liquid, left.tier) < std::tie(right.typeId, right.liquid, right.tier);
}

void registerObjectAppearanceInstanceTypeIDMetaType()
{
    // Being static, the array registers both spellings only on the first call.
    static const int typeIds[] = {
        qRegisterMetaType<TObjectAppearanceInstanceTypeID>("TObjectAppearanceInstanceTypeID"),
        qRegisterMetaType<TObjectAppearanceInstanceTypeID>("quarn::appearances::TObjectAppearanceInstanceTypeID"),
    };
    Q_UNUSED(typeIds)
}

} // namespace quarn::appearances
