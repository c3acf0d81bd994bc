// The synthetic sprites are pictures of what their objects are: no object of the set is left to the plain square
// that stands in for an object the painter does not know. Each outfit is a creature of its own kind, which keeps its
// colours in every direction and walking step, and a colourable outfit's colour layer marks its four parts. Every race
// of the static data, drawn in its outfit colours and add-ons, looks unlike every other.
#include "appearances/ColorTables.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

using quarn::syntheticassets::TSyntheticAssetSet;
using quarn::syntheticassets::TSyntheticSpritePainter;
namespace appearances = quarn::protobuf::appearances;
namespace protocol = quarn::protobuf::protocol;

// The outfits by what they are: the hound, the rat and the shambler in their own colours, the others colourable.
const std::set<uint32_t> ownColourOutfits { 21, 48, 62 };
const std::set<uint32_t> colourableOutfits { 35, 44, 52, 56, 128 };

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
    ASSERT_EQ(sprites.size(), ownColourOutfits.size() + colourableOutfits.size());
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

// The outfits are creatures of different kinds: their standing pictures facing south differ in shape and in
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
    ASSERT_EQ(facingSouth.size(), ownColourOutfits.size() + colourableOutfits.size());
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
    for (const uint32_t outfitId : colourableOutfits) {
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
    // The rat, the hound and the shambler are not colourable: one layer in their own colours.
    for (const uint32_t outfitId : ownColourOutfits)
        for (const TOutfitSprite& sprite : sprites.at(outfitId))
            EXPECT_EQ(sprite.layer, 0u) << outfitId;
}

// A race as the client draws it: the picture of each add-on row it wears over its plain figure, each tinted through
// its colour layer with the race's outfit colours (a mask pixel's colour multiplies the picture's).
QImage racePicture(const TSyntheticSpritePainter& painter, const protocol::Outfit& look,
    const appearances::FrameGroup& group, uint32_t direction, uint32_t phase)
{
    const QRgb maskColours[] = { 0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff };
    const QRgb outfitColours[] = { quarn::appearances::getOutfitColor(int32_t(look.colors().head())).rgb(),
        quarn::appearances::getOutfitColor(int32_t(look.colors().torso())).rgb(),
        quarn::appearances::getOutfitColor(int32_t(look.colors().legs())).rgb(),
        quarn::appearances::getOutfitColor(int32_t(look.colors().detail())).rgb() };
    const auto& info = group.sprite_info();
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    for (uint32_t row = 0; row < info.pattern_height(); ++row) {
        if (row > 0 && (look.addons() & (1u << (row - 1))) == 0)
            continue;
        const uint32_t first
            = ((phase * info.pattern_height() + row) * info.pattern_width() + direction) * info.layers();
        QImage layer = pictureOf(painter, info.sprite_id(int(first)));
        if (info.layers() > 1) {
            const QImage mask = pictureOf(painter, info.sprite_id(int(first + 1)));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const QRgb* mark = std::find(std::begin(maskColours), std::end(maskColours), mask.pixel(x, y));
                    if (mark == std::end(maskColours))
                        continue;
                    const QRgb tint = outfitColours[mark - std::begin(maskColours)];
                    const QRgb pixel = layer.pixel(x, y);
                    layer.setPixel(x, y,
                        qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                            qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel)));
                }
        }
        onPicture.drawImage(0, 0, layer);
    }
    return picture;
}

// Every race of the static data that wears an outfit: the bestiary's and the bosstiary's.
std::map<std::string, protocol::Outfit> raceLooks()
{
    std::map<std::string, protocol::Outfit> looks;
    const auto data = TSyntheticAssetSet::staticData();
    for (const auto& monster : data.monsters())
        if (monster.outfit().has_outfit_id())
            looks[monster.name()] = monster.outfit();
    for (const auto& boss : data.boss_monsters())
        if (boss.outfit().has_outfit_id())
            looks[boss.name()] = boss.outfit();
    return looks;
}

const appearances::Appearance& outfitOf(const appearances::Appearances& set, uint32_t outfitId)
{
    const auto outfit = std::find_if(
        set.outfit().begin(), set.outfit().end(), [outfitId](const auto& entry) { return entry.id() == outfitId; });
    EXPECT_NE(outfit, set.outfit().end()) << outfitId;
    return outfit == set.outfit().end() ? set.outfit(0) : *outfit;
}

// How many pixels of two pictures a player sees differ: one drawn where the other is not, or clearly another colour.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if ((qAlpha(p) == 0) != (qAlpha(q) == 0))
                ++differing;
            else if (qAlpha(p) != 0
                && std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96)
                ++differing;
        }
    return differing;
}

// The bestiary, the prey lists and the bosstiary show a race standing, facing south: no two races share a picture
// there, whether they wear other figures or one figure in other colours and add-ons.
TEST(SyntheticSpritePainter, EveryRaceLooksUnlikeEveryOther)
{
    const TSyntheticSpritePainter painter;
    const auto set = TSyntheticAssetSet::appearances();
    std::map<std::string, QImage> standing;
    for (const auto& [name, look] : raceLooks())
        standing[name] = racePicture(painter, look, outfitOf(set, look.outfit_id()).frame_group(0), 2, 0);
    ASSERT_GE(standing.size(), 30u);
    for (auto a = standing.begin(); a != standing.end(); ++a)
        for (auto b = std::next(a); b != standing.end(); ++b)
            EXPECT_GE(differingPixels(a->second, b->second), 150) << a->first << " and " << b->first;
}

// The colours that cover more than a speck of a picture.
std::set<QRgb> mainColours(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                ++counts[picture.pixel(x, y)];
    std::set<QRgb> colours;
    for (const auto& [colour, count] : counts)
        if (count >= 16)
            colours.insert(colour);
    return colours;
}

// A race keeps its look while it walks: in every direction each step shows the colours of its standing picture.
TEST(SyntheticSpritePainter, EachRaceKeepsItsLookInEveryDirectionAndStep)
{
    const TSyntheticSpritePainter painter;
    const auto set = TSyntheticAssetSet::appearances();
    for (const auto& [name, look] : raceLooks()) {
        const appearances::Appearance& outfit = outfitOf(set, look.outfit_id());
        ASSERT_EQ(outfit.frame_group_size(), 2) << name;
        const auto& idle = outfit.frame_group(0);
        const auto& moving = outfit.frame_group(1);
        ASSERT_EQ(moving.fixed_frame_group(), appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING) << name;
        for (uint32_t direction = 0; direction < idle.sprite_info().pattern_width(); ++direction) {
            const QImage still = racePicture(painter, look, idle, direction, 0);
            const std::set<QRgb> colours = opaqueColours(still);
            EXPECT_GE(mainColours(still).size(), 3u) << name << " facing " << direction;
            for (int phase = 0; phase < moving.sprite_info().animation().sprite_phase_size(); ++phase) {
                const QImage step = racePicture(painter, look, moving, direction, uint32_t(phase));
                EXPECT_EQ(opaqueColours(step), colours) << name << " facing " << direction << " step " << phase;
                EXPECT_NE(step, still) << name << " facing " << direction << " step " << phase;
            }
        }
    }
}

// A stack's pictures for more objects are piles of its one coin: drawn in the single coin's colour, in the single
// coin's colours only, and growing with the count.
TEST(SyntheticSpritePainter, AStacksPicturesArePilesOfItsOneCoin)
{
    const TSyntheticSpritePainter painter;
    const auto appearances = TSyntheticAssetSet::appearances();
    int stacks = 0;
    for (const auto& object : appearances.object()) {
        const auto& sprites = object.frame_group(0).sprite_info().sprite_id();
        if (painter.shapeOf(sprites[0]) != TSyntheticSpritePainter::EShape::Coin || sprites.size() < 2)
            continue;
        SCOPED_TRACE(object.name());
        ++stacks;
        const auto drawn = [&painter](uint32_t spriteId) {
            QImage picture(32, 32, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            painter.paint(
                onPicture, spriteId, picture.rect(), qRgb(painter.colourSpriteOf(spriteId) * 53 % 256, 64, 128));
            return picture;
        };
        const auto covered = [](const QImage& picture) {
            int pixels = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    pixels += qAlpha(picture.pixel(x, y)) != 0;
            return pixels;
        };
        const QImage single = drawn(sprites[0]);
        int previous = covered(single);
        for (int index = 1; index < sprites.size(); ++index) {
            EXPECT_EQ(painter.colourSpriteOf(sprites[index]), sprites[0]) << index;
            const QImage pile = drawn(sprites[index]);
            EXPECT_EQ(opaqueColours(pile), opaqueColours(single)) << index;
            EXPECT_GT(covered(pile), previous) << "the pile of pattern " << index << " is larger";
            previous = covered(pile);
        }
    }
    EXPECT_GE(stacks, 4) << "the gold, platinum, crystal and quarn coins";
    EXPECT_EQ(painter.colourSpriteOf(appearances.object(0).frame_group(0).sprite_info().sprite_id(0)),
        appearances.object(0).frame_group(0).sprite_info().sprite_id(0))
        << "any other sprite keeps its own colour";
}

// A coin is drawn in its metal, whatever the colour of its sprite: the gold coin gold wherever it lies, the platinum
// coin pale and the crystal coin blue, so that a player tells them apart in a bag as on the ground.
TEST(SyntheticSpritePainter, EachCoinShowsItsMetal)
{
    const TSyntheticSpritePainter painter;
    const auto appearances = TSyntheticAssetSet::appearances();
    // The colour of the coin's face: the lightest of its picture, drawn over the sprite's colour.
    const auto metal = [&](uint32_t objectId, QRgb spriteColour) {
        for (const auto& object : appearances.object()) {
            if (object.id() != objectId)
                continue;
            QImage picture(32, 32, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            painter.paint(onPicture, object.frame_group(0).sprite_info().sprite_id(0), picture.rect(), spriteColour);
            onPicture.end();
            QColor face;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) != 0
                        && (!face.isValid() || QColor(picture.pixel(x, y)).lightness() > face.lightness()))
                        face = QColor(picture.pixel(x, y));
            return face;
        }
        return QColor();
    };
    for (const QRgb spriteColour : { qRgb(200, 30, 40), qRgb(40, 60, 220) }) {
        const QColor gold = metal(TSyntheticAssetSet::GoldCoinId, spriteColour);
        ASSERT_TRUE(gold.isValid());
        EXPECT_NEAR(gold.hslHue(), 45, 12) << gold.name().toStdString();
        EXPECT_GT(gold.hslSaturation(), 120) << gold.name().toStdString();
        const QColor platinum = metal(TSyntheticAssetSet::PlatinumCoinId, spriteColour);
        EXPECT_LT(platinum.hslSaturation(), 60) << platinum.name().toStdString();
        EXPECT_GT(platinum.lightness(), 150) << platinum.name().toStdString();
        const QColor crystal = metal(TSyntheticAssetSet::CrystalCoinId, spriteColour);
        EXPECT_NEAR(crystal.hslHue(), 190, 25) << crystal.name().toStdString();
    }
}

// A race wears the figure its name says it is: the boosted toad a toad, not the winged brute; the idol an idol, not
// the backpack.
TEST(SyntheticSpritePainter, ARaceWearsTheFigureOfItsKind)
{
    const auto set = TSyntheticAssetSet::appearances();
    const auto data = TSyntheticAssetSet::staticData();
    std::map<std::string, protocol::Outfit> looks;
    for (const auto& monster : data.monsters())
        looks[monster.name()] = monster.outfit();
    for (const auto& boss : data.boss_monsters())
        looks[boss.name()] = boss.outfit();
    const auto worn = [&](const std::string& race) -> std::string {
        const protocol::Outfit& look = looks[race];
        const auto& kinds = look.has_object_type_id() ? set.object() : set.outfit();
        const uint32_t id = look.has_object_type_id() ? look.object_type_id() : look.outfit_id();
        for (const auto& appearance : kinds)
            if (appearance.id() == id)
                return appearance.name();
        return {};
    };
    const std::pair<const char*, const char*> kinds[] = { { "Cinder Toad", "toad" }, { "Mossback Rat", "rat" },
        { "dusk hound", "hound" }, { "Fen Crawler", "crawler" }, { "Silt Eel", "eel" }, { "Bog Shambler", "shambler" },
        { "Ossuary Idol", "ossuary idol" } };
    for (const auto& [race, figure] : kinds)
        EXPECT_EQ(worn(race), figure) << race;
}

} // namespace
