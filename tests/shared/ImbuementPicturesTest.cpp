// The test world's imbuements show the strip pictures of what they do: both tiers of keenness its crosshairs, the
// fire imbuement a flame, not the leaf of earth.
#include "iconstrips/PictureTable.h"

#include "QuarnBuildPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

TEST(ImbuementPictures, EachImbuementOfTheTestWorldShowsThePictureOfItsCategory)
{
    const auto strips = iconstrips::stripPictures();
    const auto strip = std::find_if(strips.begin(), strips.end(),
        [](const iconstrips::TStripPicture& picture) {
            return std::string(picture.path) == "images/imbuing/imbuement-icons.png";
        });
    ASSERT_NE(strip, strips.end());

    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray imbuements
        = QJsonDocument::fromJson(file.readAll()).object().value("imbuing").toObject().value("imbuements").toArray();
    ASSERT_FALSE(imbuements.isEmpty());
    // What each category of the world does, as the strip draws it.
    const std::map<QString, std::string> pictureOfCategory { { "Keenness", "crosshairs" }, { "Ember", "fire" } };
    for (const QJsonValue value : imbuements) {
        const QJsonObject imbuement = value.toObject();
        const QString name = imbuement.value("name").toString();
        const auto expected = pictureOfCategory.find(imbuement.value("category").toString());
        ASSERT_NE(expected, pictureOfCategory.end()) << name.toStdString();
        const int icon = imbuement.value("icon").toInt(-1);
        ASSERT_GE(icon, 0) << name.toStdString();
        ASSERT_LT(static_cast<size_t>(icon), strip->tiles.size()) << name.toStdString();
        EXPECT_EQ(strip->tiles[static_cast<size_t>(icon)].name, expected->second) << name.toStdString();
    }
}

} // namespace
