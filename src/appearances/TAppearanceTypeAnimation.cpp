/*
 * Compares two animations member by member through tuples of references, so the phase list is not
 * copied.
 */
#include "appearances/TAppearanceTypeAnimation.h"

#include <tuple>

namespace quarn::appearances {

bool TAppearanceTypeAnimation::operator==(const TAppearanceTypeAnimation& other) const
{
    const auto fields = [](const TAppearanceTypeAnimation& animation) {
        // A new member must be added here too, or animations that differ only in it compare as
        // equal.
        return std::tie(animation.phases, animation.loopType, animation.loopCount, animation.defaultStartPhase,
            animation.randomStartPhase, animation.synchronized, animation.fixedPhaseDurations,
            animation.totalMinimumDuration, animation.totalMaximumDuration);
    };
    return fields(*this) == fields(other);
}

} // namespace quarn::appearances
