/*
 * Fills a character's base record, wraps it for QML and reads the values back through the property
 * system, by the names a QML document would use. Colour indexes have to come out as QColor values,
 * and an empty record has to give an empty name and level 0.
 */
#include "gamewindow/charinfo/TCharacterBaseQmlInfo.h"

#include "appearances/ColorTables.h"

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

TEST(CharacterBaseQmlInfo, CopiesTheBaseInformationWithItsOutfitColours)
{
    cyclopedia::TCharacterBaseInfo info;
    info.name = "Wren Alder";
    info.title = "Lamplighter";
    info.vocation = "Druid";
    info.level = 65535;
    info.outfitID = 136;
    info.headColor = 0;
    info.torsoColor = 94;
    info.legsColor = 132;
    info.detailColor = 133;
    info.secondAddon = true;
    info.tournamentCharacter = true;
    const TCharacterBaseQmlInfo qml(info);

    EXPECT_EQ(qml.property("name").toString(), "Wren Alder");
    EXPECT_EQ(qml.property("title").toString(), "Lamplighter");
    EXPECT_EQ(qml.property("vocation").toString(), "Druid");
    EXPECT_EQ(qml.property("level").toInt(), 65535) << "an unsigned 16-bit level";
    EXPECT_EQ(qml.property("outfitID").toInt(), 136);
    EXPECT_EQ(qml.property("torsoColor").value<QColor>(), appearances::getOutfitColor(94));
    EXPECT_EQ(qml.property("legsColor").value<QColor>(), appearances::getOutfitColor(132));
    // Index 133 is expected as plain black, one above the 132 that is compared with the colour
    // function.
    EXPECT_EQ(qml.property("detailColor").value<QColor>(), QColor(Qt::black));
    EXPECT_NE(qml.property("headColor").value<QColor>(), qml.property("torsoColor").value<QColor>());
    EXPECT_FALSE(qml.property("firstAddon").toBool());
    EXPECT_TRUE(qml.property("secondAddon").toBool());
    EXPECT_TRUE(qml.property("isTournamentCharacter").toBool());
    EXPECT_FALSE(qml.property("isOwnCharacter").toBool());

    // The extra parentheses keep this line from being parsed as the declaration of a function.
    const TCharacterBaseQmlInfo empty((cyclopedia::TCharacterBaseInfo()));
    EXPECT_TRUE(empty.property("name").toString().isEmpty());
    EXPECT_EQ(empty.property("level").toInt(), 0);
}

} // namespace
} // namespace quarn::gamewindow::tests
