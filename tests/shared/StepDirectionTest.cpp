/*
 * Checks that getStepDirection turns a map difference into a number from 0 to 7, clockwise from
 * north, and rejects differences that are no single step. One table lists the eight neighbours on
 * a floor, the other holds rejected differences with their exact exception text.
 */
#include "shared/StepDirection.h"

#include <gtest/gtest.h>

#include <stdexcept>

using quarn::worldmap::getStepDirection;
using quarn::worldmap::TWorldMapExtent;

TEST(StepDirection, EachNeighbourOnTheSameFloorHasItsDirectionClockwiseFromNorth)
{
    // The y axis grows southwards: { 0, -1, 0 } is north and gives 0, { 0, 1, 0 } is south and
    // gives 4.
    const struct {
        TWorldMapExtent difference;
        int direction;
    } cases[] = {
        { { 0, -1, 0 }, 0 },
        { { 1, -1, 0 }, 1 },
        { { 1, 0, 0 }, 2 },
        { { 1, 1, 0 }, 3 },
        { { 0, 1, 0 }, 4 },
        { { -1, 1, 0 }, 5 },
        { { -1, 0, 0 }, 6 },
        { { -1, -1, 0 }, 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(getStepDirection(c.difference), c.direction) << c.difference;
}

TEST(StepDirection, AnythingButASingleStepIsRejectedWithTheDifferenceInTheText)
{
    const struct {
        TWorldMapExtent difference;
        const char* text;
    } cases[] = {
        { { 0, 0, 0 }, "0,0,0 cannot be mapped to a single step!" },
        { { 2, 0, 0 }, "2,0,0 cannot be mapped to a single step!" },
        { { 1, 0, 1 }, "1,0,1 cannot be mapped to a single step!" },
        { { 0, 0, -1 }, "0,0,-1 cannot be mapped to a single step!" },
        { { -1, -2, 0 }, "-1,-2,0 cannot be mapped to a single step!" },
    };
    for (const auto& c : cases) {
        // Caught by hand because the text is compared too; ADD_FAILURE records a missing exception
        // without ending the loop, so the remaining cases still run.
        try {
            getStepDirection(c.difference);
            ADD_FAILURE() << c.difference << " was taken for a step";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
}
