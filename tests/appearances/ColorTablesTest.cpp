/*
 * Pins the two color tables through chosen indices: the eight-bit cube and the outfit palette with
 * its reverse search. Expected values follow from the layout of the tables, so a changed row or
 * column shows up at once. Indices past the end are covered too, and the tables treat them
 * differently.
 */
#include "appearances/ColorTables.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

TEST(ColorTables, EightBitIndicesFormACubeAndEndInBlack)
{
    // The index is 36 * red + 6 * green + blue with steps of 51 per channel: 79 = 2 * 36 + 1 * 6 +
    // 1 gives (102, 51, 51). The cube ends at 215; 216 and above are black.
    const struct {
        uint8_t index;
        QColor color;
    } cases[] = {
        { 0, QColor(0, 0, 0) },
        { 5, QColor(0, 0, 255) },
        { 30, QColor(0, 255, 0) },
        { 180, QColor(255, 0, 0) },
        { 79, QColor(102, 51, 51) },
        { 215, QColor(255, 255, 255) },
        { 216, QColor(0, 0, 0) },
        { 255, QColor(0, 0, 0) },
    };
    for (const auto& entry : cases) {
        const QColor color = colorFromEightBitIndex(entry.index);
        EXPECT_EQ(color, entry.color) << int(entry.index);
        EXPECT_EQ(color.alpha(), 255) << int(entry.index);
    }
}

TEST(ColorTables, OutfitColorsGoFromWhiteToBlackDownTheGreyColumn)
{
    EXPECT_EQ(getOutfitColor(0), QColor(Qt::white));
    EXPECT_EQ(getOutfitColor(133), QColor(Qt::black));
    // Past the last entry the answer is white, not the nearest entry, which would be black.
    EXPECT_EQ(getOutfitColor(134), QColor(Qt::white));
    EXPECT_EQ(getOutfitColor(1000), QColor(Qt::white));
    int previousValue = 256;
    // A row has 19 entries, so this step stays in the grey column: 0, 19, up to 133 = 7 * 19.
    // Starting from 256 lets white, at 255, pass the first comparison.
    for (int index = 0; index <= 133; index += 19) {
        const QColor grey = getOutfitColor(index);
        EXPECT_EQ(grey.red(), grey.green()) << index;
        EXPECT_EQ(grey.green(), grey.blue()) << index;
        EXPECT_LT(grey.red(), previousValue) << index;
        previousValue = grey.red();
    }
}

TEST(ColorTables, OutfitColorRowsSetSaturationAndValue)
{
    // 77 = 4 * 19 + 1 is row 4, column 1: hue 1/18 at full saturation and value.
    const QColor color = getOutfitColor(77);
    EXPECT_NEAR(color.hueF(), 1.0 / 18, 0.005);
    EXPECT_NEAR(color.saturationF(), 1.0, 0.005);
    EXPECT_NEAR(color.valueF(), 1.0, 0.005);
    // Colors made from HSV would differ in spec and rounding, so the expected one goes through
    // eight-bit RGB as well.
    EXPECT_EQ(color, QColor::fromRgba(QColor::fromHsvF(1.0 / 18, 1.0, 1.0, 1.0).rgba()));
    EXPECT_EQ(color.spec(), QColor::Rgb);

    const QColor darkest = getOutfitColor(132);
    // 132 = 6 * 19 + 18 is the last column of row 6, and 58 = 3 * 19 + 1 shares the hue of 77 one
    // row higher.
    EXPECT_NEAR(darkest.valueF(), 0.5, 0.005);
    EXPECT_NEAR(getOutfitColor(58).saturationF(), 0.667, 0.01);
}

TEST(ColorTables, NegativeOutfitIndicesReadAsTheFirstEntry)
{
    EXPECT_EQ(getOutfitColor(-1), getOutfitColor(0));
    EXPECT_EQ(getOutfitColor(-500), getOutfitColor(0));
}

TEST(ColorTables, FindOutfitColorIndexTakesTheFirstMatch)
{
    EXPECT_EQ(findOutfitColorIndex(QColor(Qt::white)), 0);
    EXPECT_EQ(findOutfitColorIndex(QColor(Qt::black)), 133);
    EXPECT_EQ(findOutfitColorIndex(getOutfitColor(77)), 77);
    // A color outside the table gives 0, which is also the index of white, so the result alone
    // does not tell a miss from a match.
    EXPECT_EQ(findOutfitColorIndex(QColor(1, 2, 3)), 0);
}

} // namespace quarn::appearances::tests
