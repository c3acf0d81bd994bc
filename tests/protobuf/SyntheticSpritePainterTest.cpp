// The synthetic sprites are pictures of what their objects are: no object of the set is left to the plain square
// that stands in for an object the painter does not know. Each outfit is a creature of its own kind, which keeps its
// colours in every direction and walking step, and a colourable outfit's colour layer marks its four parts.
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

using quarn::syntheticassets::TSyntheticAssetSet;
using quarn::syntheticassets::TSyntheticSpritePainter;
namespace appearances = quarn::protobuf::appearances;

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

QImage pictureOf(const TSyntheticSpritePainter& painter, uint32_t spriteId)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    // The colour an object would be drawn in, which a creature does not take.
    painter.paint(onPicture, spriteId, picture.rect(), qRgb(spriteId * 53 % 256, 64, 128));
    return picture;
}

std::set<QRgb> opaqueColours(const QImage& picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                colours.insert(picture.pixel(x, y));
    return colours;
}

// One sprite of an outfit: its picture and where it stands in the outfit's frame groups.
struct TOutfitSprite {
    QImage picture;
    uint32_t direction;
    uint32_t addOn;
    uint32_t layer;
    bool moving;
};

// Every sprite of each outfit, by outfit id.
std::map<uint32_t, std::vector<TOutfitSprite>> outfitSprites(const TSyntheticSpritePainter& painter)
{
    std::map<uint32_t, std::vector<TOutfitSprite>> sprites;
    const auto set = TSyntheticAssetSet::appearances();
    for (const auto& outfit : set.outfit())
        for (const auto& group : outfit.frame_group()) {
            const auto& info = group.sprite_info();
            for (int index = 0; index < info.sprite_id_size(); ++index) {
                const auto i = static_cast<uint32_t>(index);
                sprites[outfit.id()].push_back(
                    { pictureOf(painter, info.sprite_id(index)), (i / info.layers()) % info.pattern_width(),
                        (i / info.layers() / info.pattern_width()) % info.pattern_height(), i % info.layers(),
                        group.fixed_frame_group() == appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING });
            }
        }
    return sprites;
}

// A walking creature keeps its colours: every step of one direction is drawn in the colours of its standing picture,
// in another pose; the whole outfit, in all directions, is drawn from one set of colours.
TEST(SyntheticSpritePainter, EachCreatureKeepsItsColoursInEveryDirectionAndStep)
{
    const TSyntheticSpritePainter painter;
    const auto sprites = outfitSprites(painter);
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& [outfitId, outfit] : sprites) {
        SCOPED_TRACE(outfitId);
        std::set<QRgb> palette;
        for (const TOutfitSprite& sprite : outfit)
            if (sprite.layer == 0 && sprite.addOn == 0)
                palette.merge(opaqueColours(sprite.picture));
        EXPECT_GE(palette.size(), 4u) << "more than a one-colour silhouette";
        EXPECT_LE(palette.size(), 12u) << "one set of colours, not one per sprite";
        for (const TOutfitSprite& standing : outfit) {
            if (standing.moving)
                continue;
            for (const TOutfitSprite& step : outfit) {
                if (!step.moving || step.direction != standing.direction || step.addOn != standing.addOn
                    || step.layer != standing.layer)
                    continue;
                SCOPED_TRACE(testing::Message() << "direction " << standing.direction << " add-on " << standing.addOn
                                                << " layer " << standing.layer);
                EXPECT_EQ(opaqueColours(step.picture), opaqueColours(standing.picture));
                if (standing.addOn == 0)
                    EXPECT_NE(step.picture, standing.picture) << "a walking step moves the legs";
            }
        }
    }
}

// The three outfits are creatures of different kinds: their standing pictures facing south differ in shape and in
// colours.
TEST(SyntheticSpritePainter, TheCreaturesDifferFromEachOther)
{
    const TSyntheticSpritePainter painter;
    const auto sprites = outfitSprites(painter);
    std::map<uint32_t, QImage> facingSouth;
    for (const auto& [outfitId, outfit] : sprites)
        for (const TOutfitSprite& sprite : outfit)
            if (!sprite.moving && sprite.direction == 2 && sprite.addOn == 0 && sprite.layer == 0)
                facingSouth[outfitId] = sprite.picture;
    ASSERT_EQ(facingSouth.size(), 3u);
    for (auto a = facingSouth.begin(); a != facingSouth.end(); ++a)
        for (auto b = std::next(a); b != facingSouth.end(); ++b) {
            SCOPED_TRACE(testing::Message() << a->first << " and " << b->first);
            int otherShape = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    otherShape += (qAlpha(a->second.pixel(x, y)) == 0) != (qAlpha(b->second.pixel(x, y)) == 0);
            EXPECT_GT(otherShape, 200);
            EXPECT_NE(opaqueColours(a->second), opaqueColours(b->second));
        }
}

// The colour layer of a colourable outfit marks head, torso, legs and detail in the four mask colours and the parts
// that keep their colour (face, eyes, horns) in white, inside the outfit's picture.
TEST(SyntheticSpritePainter, AColourableOutfitsColourLayerMarksItsFourParts)
{
    const TSyntheticSpritePainter painter;
    const auto sprites = outfitSprites(painter);
    const std::set<QRgb> maskColours { 0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff };
    for (const uint32_t outfitId : { 35u, 128u }) {
        SCOPED_TRACE(outfitId);
        const auto& outfit = sprites.at(outfitId);
        for (size_t i = 0; i + 1 < outfit.size(); i += 2) {
            const TOutfitSprite& base = outfit[i];
            const TOutfitSprite& mask = outfit[i + 1];
            ASSERT_EQ(base.layer, 0u);
            ASSERT_EQ(mask.layer, 1u);
            std::set<QRgb> marks = opaqueColours(mask.picture);
            marks.erase(0xffffffff);
            for (const QRgb mark : marks)
                EXPECT_TRUE(maskColours.count(mark)) << std::hex << mark;
            if (base.addOn == 0)
                EXPECT_EQ(marks, maskColours) << "direction " << base.direction;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (qAlpha(mask.picture.pixel(x, y)) != 0)
                        ASSERT_NE(qAlpha(base.picture.pixel(x, y)), 0) << x << "," << y;
        }
    }
    // The rat is not colourable: one layer in its own colours.
    for (const TOutfitSprite& sprite : sprites.at(21))
        EXPECT_EQ(sprite.layer, 0u);
}

} // namespace
