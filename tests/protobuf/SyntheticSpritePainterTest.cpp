// The synthetic sprites are pictures of what their objects are: no object of the set is left to the plain square
// that stands in for an object the painter does not know.
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <gtest/gtest.h>

namespace {

using quarn::syntheticassets::TSyntheticAssetSet;
using quarn::syntheticassets::TSyntheticSpritePainter;

TEST(SyntheticSpritePainter, EveryObjectOfTheSetHasAPictureOfItsKind)
{
    const TSyntheticSpritePainter painter;
    const auto appearances = TSyntheticAssetSet::appearances();
    for (const auto& object : appearances.object()) {
        const uint32_t firstSprite = object.frame_group(0).sprite_info().sprite_id(0);
        EXPECT_NE(painter.shapeOf(firstSprite), TSyntheticSpritePainter::EShape::Item)
            << object.id() << " " << object.name();
    }
}

} // namespace
