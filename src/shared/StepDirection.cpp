#include "shared/StepDirection.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace quarn::worldmap {

namespace {

    struct TStepOffset {
        int32_t x;
        int32_t y;
    };

    // Indexed by direction.
    constexpr TStepOffset stepOffsets[] = {
        { 0, -1 }, // north
        { 1, -1 }, // north-east
        { 1, 0 }, // east
        { 1, 1 }, // south-east
        { 0, 1 }, // south
        { -1, 1 }, // south-west
        { -1, 0 }, // west
        { -1, -1 }, // north-west
    };

} // namespace

int getStepDirection(const TWorldMapExtent& difference)
{
    if (difference.z == 0) {
        for (int direction = 0; direction < static_cast<int>(std::size(stepOffsets)); ++direction) {
            if (stepOffsets[direction].x == difference.x && stepOffsets[direction].y == difference.y)
                return direction;
        }
    }
    std::ostringstream text;
    text << difference << " cannot be mapped to a single step!";
    throw std::invalid_argument(text.str());
}

} // namespace quarn::worldmap
