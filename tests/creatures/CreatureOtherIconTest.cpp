/*
 * Checks the icons a creature can carry besides its flags, and the comparison of the whole flag
 * record. An icon is either a player icon or a creature icon, and that kind counts in each lookup
 * and comparison, not just the number.
 */
#include "creatures/TCreatureStateFlags.h"

#include <gtest/gtest.h>

namespace quarn::creatures::tests {

// Icon numbers start at 1 and pictures at 0, so icon 11 is picture 10. Number 0 means no icon and
// has no picture.
TEST(TCreatureOtherIcon, IconsNameTheirPictureInTheirStrip)
{
    EXPECT_EQ(getIconImageSource(TPlayerIcon { 11 }), "image://creaturestateflags-otherplayericons/10");
    EXPECT_EQ(getIconImageSource(TCreatureIcon { 5 }), "image://creaturestateflags-othercreatureicons/4");
    EXPECT_EQ(getIconImageSource(TPlayerIcon { 0 }), "");
    EXPECT_FALSE(hasIcon(TPlayerIcon { 0 }));
    // The kind is known even for number 0, so this says nothing about whether there is an icon to
    // show.
    EXPECT_TRUE(isPlayerIcon(TPlayerIcon { 0 }));
    EXPECT_FALSE(isPlayerIcon(TCreatureIcon { 3 }));
    EXPECT_TRUE(hasCreatureIcon(TCreatureIcon { 3 }));
    EXPECT_FALSE(hasCreatureIcon(TCreatureIcon { 0 }));
    EXPECT_FALSE(hasCreatureIcon(TPlayerIcon { 3 }));
    EXPECT_TRUE(isFiendishMonsterIcon(TCreatureIcon { 5 }));
    // The number 5 has this meaning among the creature icons only.
    EXPECT_FALSE(isFiendishMonsterIcon(TPlayerIcon { 5 }));
}

TEST(TCreatureOtherIcon, EqualityNeedsTheSameAlternativeValueAndNumber)
{
    EXPECT_FALSE(TOtherIcon(TPlayerIcon { 4 }) == TOtherIcon(TCreatureIcon { 4 }));
    EXPECT_TRUE(TOtherIcon(TCreatureIcon { 4 }) == TOtherIcon(TCreatureIcon { 4 }));
    EXPECT_NE((TCreatureOtherIcon { TPlayerIcon { 4 }, 1 }), (TCreatureOtherIcon { TPlayerIcon { 4 }, 2 }));
}

TEST(TCreatureStateFlags, EqualWhenEveryByteAndEveryIconInOrderAreEqual)
{
    TCreatureStateFlags a;
    a.partyFlag = 3;
    a.otherIcons = { { TPlayerIcon { 1 }, 2 }, { TCreatureIcon { 2 }, 7 } };
    TCreatureStateFlags b = a;
    EXPECT_EQ(a, b);
    // Both lists still hold the same icons, so only a comparison in order can tell them apart.
    std::swap(b.otherIcons[0], b.otherIcons[1]);
    EXPECT_NE(a, b);
    b = a;
    b.guildFlag = 1;
    EXPECT_NE(a, b);
    b = a;
    b.otherIcons.pop_back();
    EXPECT_NE(a, b);
}

} // namespace quarn::creatures::tests
