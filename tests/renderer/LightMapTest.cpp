/*
 * Checks the light map's arithmetic on a 10 × 10 map without a scene around it. A map is built
 * from parameters that fix its base colours and cloud attenuation; light sources are then merged
 * into its cells, and the level separator and edge copies work on the finished colours. Cells are
 * addressed by field and floor, and fields on different floors can share a cell. The tests start
 * from a dark map and change single parameters, so expected values can be worked out by hand.
 */
#include "renderer/TLightMap.h"
#include "worldmap/AmbientLightWaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarn::renderer::tests {

namespace {

// Reports ground on every field, so light is nowhere dimmed by a hole. The test for holes brings
// its own function.
const TLightMap::TGroundTest groundEverywhere = [](const worldmap::TWorldMapCoordinate&) { return true; };

// A dark 10 x 10 surface map over the fields (100, 100) to (109, 109) of floor 7.
TLightMap::TParameters darkSurface()
{
    TLightMap::TParameters parameters;
    parameters.origin = worldmap::TWorldMapCoordinate(100, 100, 7);
    parameters.width = 10;
    parameters.height = 10;
    // With no minimum brightness and a black ambient colour each cell starts at 0, so what a test
    // reads is the added light itself.
    parameters.lightAmbientLevel = 0.0F;
    parameters.lightLevelSeparatorLevel = 0.5F;
    parameters.ambientColor = QColor(0, 0, 0);
    return parameters;
}

// Subfield coordinates count 32 steps per field, while the floor is not scaled: the corner of
// (103, 103, 7) is (3296, 3296, 7).
worldmap::TWorldMapSubfieldCoordinate fieldCorner(int32_t x, int32_t y, int32_t z)
{
    return { x * 32, y * 32, z };
}

// Compares the 8-bit channels alone. QColor's own comparison also looks at the colour model, alpha
// and finer 16-bit values.
std::array<int, 3> rgb(const QColor& color)
{
    return { color.red(), color.green(), color.blue() };
}

} // namespace

TEST(LightMapTest, BaseColours)
{
    // By night only the minimum brightness shows; by day it is added to the ambient light,
    // weighted by the room that red leaves, for all three channels. With red 100, green is 50 + 99
    // × 155 / 255 = 110, not the 129 its own room would give. Fractions are cut: 127 × 0.25 =
    // 31.75 becomes 31.
    const struct {
        float ambientLevel;
        QColor ambient;
        bool surface;
        std::array<int, 3> night;
        std::array<int, 3> day;
    } cases[] = {
        // No minimum brightness: the ambient light by day, black by night.
        { 0.0F, QColor(100, 50, 20), true, { 0, 0, 0 }, { 100, 50, 20 } },
        // 127 × (255 − red) / 255 of the bluish tint on the surface.
        { 1.0F, QColor(100, 50, 20), true, { 99, 99, 127 }, { 160, 110, 97 } },
        // Underground the tint is white.
        { 1.0F, QColor(100, 50, 20), false, { 127, 127, 127 }, { 177, 127, 97 } },
        // A white ambient light leaves no room for the minimum brightness.
        { 1.0F, QColor(255, 255, 255), true, { 99, 99, 127 }, { 255, 255, 255 } },
        { 0.25F, QColor(0, 0, 0), true, { 24, 24, 31 }, { 24, 24, 31 } },
    };
    for (const auto& c : cases) {
        TLightMap::TParameters parameters = darkSurface();
        parameters.lightAmbientLevel = c.ambientLevel;
        parameters.ambientColor = c.ambient;
        parameters.surface = c.surface;
        // The floor follows the surface flag, and because it is also the map's origin floor, (104,
        // 105) is read without a shift between floors.
        parameters.origin.z = c.surface ? 7 : 9;
        const TLightMap map(parameters);
        EXPECT_EQ(rgb(map.computeBaseColor(false)), c.night) << c.ambientLevel;
        EXPECT_EQ(rgb(map.computeBaseColor(true)), c.day) << c.ambientLevel;
        // Every cell starts with the base colour of its map's daylight.
        EXPECT_EQ(rgb(map.getColorAt({ 104, 105, parameters.origin.z })), c.surface ? c.day : c.night);
    }
}

TEST(LightMapTest, WithoutCloudsTheAttenuationIsOne)
{
    TLightMap::TParameters parameters = darkSurface();
    parameters.ambientColor = QColor(80, 90, 100);
    TLightMap map(parameters);
    EXPECT_EQ(map.getAttenuationAt({ 103, 103, 7 }, true), 1.0F);
    EXPECT_EQ(map.getAttenuationAt({ 103, 103, 7 }, false), 1.0F);
    // The cell is blackened first, so the colour read afterwards can only come from the reset.
    map.setColorAt({ 103, 103, 7 }, Qt::black);
    map.resetToBaseColor({ 103, 103, 7 }, true, true);
    EXPECT_EQ(rgb(map.getColorAt({ 103, 103, 7 })), (std::array<int, 3> { 80, 90, 100 }));
    map.resetToBaseColor({ 103, 103, 7 }, true, false);
    EXPECT_EQ(rgb(map.getColorAt({ 103, 103, 7 })), (std::array<int, 3> { 80, 90, 100 }));
}

TEST(LightMapTest, IndoorDaylightIsAttenuatedTwice)
{
    TLightMap::TParameters parameters = darkSurface();
    parameters.ambientColor = QColor(200, 200, 200);
    parameters.lightAttenuationCloudsIndoor = 0.5F;
    parameters.secondAttenuation = 0.5F;
    TLightMap map(parameters);
    // Indoors both factors apply: 0.5 × 0.5 = 0.25, which turns the daylight of 200 into 50 below.
    EXPECT_EQ(map.getAttenuationAt({ 103, 103, 7 }, false), 0.25F);
    map.resetToBaseColor({ 103, 103, 7 }, true, false);
    EXPECT_EQ(map.getColorAt({ 103, 103, 7 }).red(), 50);
    // Night light is not attenuated.
    map.resetToBaseColor({ 103, 103, 7 }, false, false);
    EXPECT_EQ(map.getColorAt({ 103, 103, 7 }).red(), 0);
}

TEST(LightMapTest, ABrightnessOneLightReachesOnlyNearCorners)
{
    TLightMap map(darkSurface());
    // On a field's corner: only that cell, at a fifth of the light.
    map.addLightSource(fieldCorner(103, 103, 7), { 1, Qt::white }, groundEverywhere);
    // Strength is (brightness − distance in fields) / 5, held between 0 and 1. Here (1 − 0) / 5 ×
    // 255 = 51, and one field away it has already reached 0.
    EXPECT_EQ(map.getColorAt({ 103, 103, 7 }).red(), 51);
    for (const auto& neighbour :
        { worldmap::TWorldMapCoordinate(104, 103, 7), worldmap::TWorldMapCoordinate(102, 103, 7),
            worldmap::TWorldMapCoordinate(103, 104, 7), worldmap::TWorldMapCoordinate(104, 104, 7) })
        EXPECT_EQ(map.getColorAt(neighbour).red(), 0) << neighbour.x << "," << neighbour.y;

    // In a field's middle: the four corners around it, each (32 - 16√2) / 160.
    TLightMap middle(darkSurface());
    middle.addLightSource({ 103 * 32 + 16, 103 * 32 + 16, 7 }, { 1, Qt::white }, groundEverywhere);
    // The corners are 16√2 = 22.6 subfield steps from the middle, and 160 is five fields of 32
    // steps. That leaves 9.4 / 160 of 255, about 15.
    const int expected = qRound((32.0 - 16.0 * std::sqrt(2.0)) / 160.0 * 255.0);
    for (const auto& lit : { worldmap::TWorldMapCoordinate(103, 103, 7), worldmap::TWorldMapCoordinate(104, 103, 7),
             worldmap::TWorldMapCoordinate(103, 104, 7), worldmap::TWorldMapCoordinate(104, 104, 7) })
        EXPECT_NEAR(middle.getColorAt(lit).red(), expected, 1) << lit.x << "," << lit.y;
    // This corner is 48 steps across and 16 down from the light, about 51 in all, beyond the reach
    // of 32.
    EXPECT_EQ(middle.getColorAt({ 102, 103, 7 }).red(), 0);
}

TEST(LightMapTest, LightsFallOffOverTheirLastFiveFields)
{
    TLightMap map(darkSurface());
    map.addLightSource(fieldCorner(100, 100, 7), { 7, QColor(255, 0, 0) }, groundEverywhere);
    // Full strength up to two fields away, then linear to 0 at seven.
    const struct {
        int32_t distance;
        int expected;
    } cases[] = { { 0, 255 }, { 2, 255 }, { 3, 204 }, { 5, 102 }, { 6, 51 }, { 7, 0 } };
    // For brightness 7 the strength is (7 − distance) / 5, at most 1: at distance 3 that is 4 / 5
    // × 255 = 204, at distance 5 it is 2 / 5 × 255 = 102.
    for (const auto& c : cases)
        EXPECT_EQ(map.getColorAt({ 100 + c.distance, 100, 7 }).red(), c.expected) << c.distance;
    EXPECT_EQ(map.getColorAt({ 102, 100, 7 }).green(), 0);
}

TEST(LightMapTest, LightsCombineByMaximum)
{
    TLightMap map(darkSurface());
    map.addLightSource(fieldCorner(103, 103, 7), { 8, QColor(200, 0, 100) }, groundEverywhere);
    map.addLightSource(fieldCorner(103, 103, 7), { 8, QColor(100, 150, 50) }, groundEverywhere);
    // Each channel takes the larger of the two values on its own. Adding them would give blue 150
    // instead of 100, and the order of the sources does not matter.
    EXPECT_EQ(rgb(map.getColorAt({ 103, 103, 7 })), (std::array<int, 3> { 200, 150, 100 }));
}

TEST(LightMapTest, LightThroughAHoleIsDimmed)
{
    TLightMap map(darkSurface());
    const TLightMap::TGroundTest holeAt104
        = [](const worldmap::TWorldMapCoordinate& field) { return !(field.x == 104 && field.y == 103); };
    map.addLightSource(fieldCorner(103, 103, 7), { 8, Qt::white }, holeAt104);
    EXPECT_EQ(map.getColorAt({ 103, 103, 7 }).red(), 255);
    // One field away a light of brightness 8 still has full strength, (8 − 1) / 5 capped at 1. The
    // missing ground halves it: 127.5, rounded to 128.
    EXPECT_EQ(map.getColorAt({ 104, 103, 7 }).red(), 128);
}

TEST(LightMapTest, FloorsBelowAreShownOneCellFurther)
{
    TLightMap map(darkSurface());
    // A field (x, y, z) falls into the cell of (x + z − 7, y + z − 7) on floor 7, so this light is
    // centred on cell (104, 104).
    map.addLightSource(fieldCorner(103, 103, 8), { 1, Qt::white }, groundEverywhere);
    // The cell of (103, 103, 8) is the cell of (104, 104, 7).
    EXPECT_EQ(map.getColorAt({ 104, 104, 7 }).red(), 51);
    EXPECT_EQ(map.getColorAt({ 103, 103, 8 }).red(), 51);
    EXPECT_EQ(map.getColorAt({ 103, 103, 7 }).red(), 0);
    // One floor up the shift goes the other way: (102, 102, 6) is cell (101, 101), which is dark,
    // and (105, 105, 6) is the lit cell (104, 104).
    EXPECT_EQ(map.getColorAt({ 102, 102, 6 }).red(), 0);
    EXPECT_EQ(map.getColorAt({ 105, 105, 6 }).red(), 51);
}

TEST(LightMapTest, OutsideTheMapValuesAreNeutral)
{
    TLightMap map(darkSurface());
    // The last entry has x and y inside the map, but on floor 8 it is shifted to cell (110, 110),
    // just past the edge.
    const worldmap::TWorldMapCoordinate outside[]
        = { { 99, 100, 7 }, { 110, 100, 7 }, { 100, 110, 7 }, { 109, 109, 8 } };
    for (const auto& field : outside) {
        EXPECT_EQ(map.findColor(field), nullptr) << field.x << "," << field.y << "," << field.z;
        EXPECT_EQ(map.getColorAt(field), QColor(Qt::white));
        EXPECT_EQ(map.getLightnessAt(field), 0);
        // Writing outside is ignored. The loop over all cells below would show a write that landed
        // in some other cell.
        map.setColorAt(field, Qt::red);
    }
    for (int32_t y = 100; y < 110; ++y)
        for (int32_t x = 100; x < 110; ++x)
            EXPECT_EQ(rgb(map.getColorAt({ x, y, 7 })), (std::array<int, 3> { 0, 0, 0 }));
    EXPECT_EQ(map.getCloudAttenuationAt({ 0, 0, 7 }), 0.0F);
    // A light far off the map changes nothing.
    map.addLightSource(fieldCorner(300, 300, 7), { 10, Qt::white }, groundEverywhere);
    // The image is opaque even where no light falls: black with alpha 255.
    EXPECT_EQ(map.toImage().pixel(0, 0), qRgba(0, 0, 0, 255));
}

TEST(LightMapTest, LevelSeparatorImageAndEdgeCopies)
{
    TLightMap map(darkSurface());
    map.setColorAt({ 101, 100, 7 }, QColor(200, 100, 50));
    map.setColorAt({ 101, 101, 7 }, QColor(10, 20, 30));
    // Scales the whole map by the separator level of 0.5: (200, 100, 50) becomes (100, 50, 25) and
    // (10, 20, 30) becomes (5, 10, 15).
    map.applyLevelSeparator();
    EXPECT_EQ(rgb(map.getColorAt({ 101, 100, 7 })), (std::array<int, 3> { 100, 50, 25 }));
    const QImage image = map.toImage();
    EXPECT_EQ(image.size(), QSize(10, 10));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Image pixels count from the map's origin, so pixel (1, 0) is field (101, 100).
    EXPECT_EQ(image.pixel(1, 0), qRgba(100, 50, 25, 255));
    map.copySecondColumnToFirst();
    EXPECT_EQ(rgb(map.getColorAt({ 100, 100, 7 })), (std::array<int, 3> { 100, 50, 25 }));
    EXPECT_EQ(rgb(map.getColorAt({ 100, 101, 7 })), (std::array<int, 3> { 5, 10, 15 }));
    map.copySecondRowToFirst();
    // The corner now has the colour of (101, 101): the column copy brought it to (100, 101), and
    // the row copy lifted it from there.
    EXPECT_EQ(rgb(map.getColorAt({ 100, 100, 7 })), (std::array<int, 3> { 5, 10, 15 }));
    EXPECT_EQ(rgb(map.getColorAt({ 101, 100, 7 })), (std::array<int, 3> { 5, 10, 15 }));
    EXPECT_EQ(rgb(map.getColorAt({ 102, 100, 7 })), (std::array<int, 3> { 0, 0, 0 }));
}

TEST(LightMapTest, InterpolatedLightness)
{
    TLightMap map(darkSurface());
    map.setColorAt({ 102, 102, 7 }, QColor(200, 200, 200));
    map.setColorAt({ 103, 102, 7 }, QColor(100, 100, 100));
    EXPECT_EQ(map.getLightnessAt({ 102, 102, 7 }), 200);
    // On a field's corner its own cell counts alone. Further in, the four surrounding cells are
    // weighted by the distance in 32nds, and the result is cut: halfway down to the dark row, 175
    // × 0.5 = 87.5 reads 87.
    EXPECT_EQ(map.getInterpolatedLightnessAt({ 102 * 32, 102 * 32, 7 }), 200);
    // A quarter of the way to the right: 0.75 × 200 + 0.25 × 100.
    EXPECT_EQ(map.getInterpolatedLightnessAt({ 102 * 32 + 8, 102 * 32, 7 }), 175);
    // Halfway down as well: the lower row is dark.
    EXPECT_EQ(map.getInterpolatedLightnessAt({ 102 * 32 + 8, 102 * 32 + 16, 7 }), 87);
}

TEST(LightMapTest, CloudsFollowTheWallClock)
{
    TLightMap::TParameters parameters = darkSurface();
    // The corner (100, 100, 6) lies over (99, 99, 7), which is why the loops below start at 99.
    parameters.origin = worldmap::TWorldMapCoordinate(100, 100, 6);
    parameters.lightAttenuationCloudsIndoor = 0.4F;
    parameters.secondAttenuation = 0.4F;
    const int64_t clocks[] = { 1'700'000'123'456, 1'700'000'140'000, 12'345 };
    for (const int64_t clock : clocks) {
        parameters.wallClockMilliseconds = clock;
        const TLightMap map(parameters);
        // The clock wraps before anything is derived from it, which keeps the sine arguments
        // small: 1'700'000'123'456 becomes 9'893'956, while 12'345 stays as it is.
        const int64_t t = clock % 44655500;
        const double seconds = double(t) * 0.001;
        const double drift = std::sin(seconds / 60.0 * 0.5) * 120.0;
        // The grid starts at the viewer's corner projected to floor 7 and reaches 8 fields further.
        for (int32_t y = 99; y < 99 + 18; ++y)
            for (int32_t x = 99; x < 99 + 18; ++x) {
                // The sample point wanders with time. For 12'345 ms it lies at x + 6.17 − 12.99 =
                // x − 6.82 and y + 12.32 − 1.23 = y + 11.09.
                const double px = x + seconds * 0.5 - double(t) / 950.0;
                const double py = y + drift - double(t) / 10000.0;
                double sum = 0.0;
                for (const auto& wave : worldmap::ambientLightWaves)
                    sum += std::sin(
                               px * wave.a + 2.0 * 3.14 * double(t % wave.period) / double(wave.period) + py * wave.b)
                        * wave.amplitude;
                // Clouds only darken: a positive sum is cut to 0 and leaves the factor at 1, while
                // the deepest shadow of -1 leaves 0.4. A sum of -0.4 gives a shadow of -0.6 and a
                // factor of 0.4 × 0.6 + 0.4 = 0.64.
                const double shadow = std::clamp(1.5 * sum, -1.0, 0.0);
                const double expected = (shadow + 1.0) * 0.6 + 0.4;
                // Float sines of large arguments lose a little.
                EXPECT_NEAR(map.getCloudAttenuationAt({ x, y, 3 }), expected, 0.03) << clock << " " << x << "," << y;
                // Outdoors the cloud factor stands alone. The second attenuation of 0.4 must not
                // enter here.
                EXPECT_EQ(map.getAttenuationAt({ x, y, 7 }, true), map.getCloudAttenuationAt({ x, y, 7 }));
            }
        // The grid is 18 fields wide, the map's 10 and 8 more, so 98 and 117 are the first columns
        // outside. There the factor is 0, not a neutral 1.
        EXPECT_EQ(map.getCloudAttenuationAt({ 98, 99, 7 }), 0.0F);
        EXPECT_EQ(map.getCloudAttenuationAt({ 99 + 18, 99, 7 }), 0.0F);
    }
}

} // namespace quarn::renderer::tests
