// The store's pictures, as the test world's image server gives them: a player tells its categories and offers apart
// by what each picture shows, and a blessing's offer shows the picture the client shows for that blessing.
#include "TTestWorldDescription.h"
#include "TTestWorldStore.h"

#include "game/BlessingNames.h"

#include "QuarnBuildPaths.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using quarn::testworld::TTestWorldDescription;
using quarn::testworld::TTestWorldStore;

int colourCount(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

// Which pixels differ from the ground (the top left corner): the picture's shape, whatever its colour.
QImage shapeOf(const QImage& picture)
{
    QImage shape(picture.size(), QImage::Format_Mono);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            shape.setPixel(x, y, picture.pixel(x, y) != picture.pixel(0, 0) ? 1 : 0);
    return shape;
}

// Every category and offer picture, at each size the client asks for, shows a shape on its ground (more than one
// colour), and no two of one size have the same shape.
TEST(TestWorldStore, EachPictureShowsAShapeOfItsOwn)
{
    QFile world(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    ASSERT_TRUE(world.open(QIODevice::ReadOnly));
    TTestWorldDescription description = TTestWorldDescription::fromJson(world.readAll());
    const TTestWorldStore store(description.store, description.blessings, [](const QString&) {});
    const QMap<QByteArray, QByteArray> pictures = store.pictures();
    // The world's four categories and ten offers, each at 13, 32 and 64 pixels.
    ASSERT_EQ(pictures.size(), 42);
    for (const int size : { 13, 32, 64 }) {
        QList<QImage> shapes;
        for (auto entry = pictures.begin(); entry != pictures.end(); ++entry) {
            if (!entry.key().startsWith(QByteArray::number(size) + '/'))
                continue;
            const QImage picture = QImage::fromData(entry.value(), "PNG");
            ASSERT_EQ(picture.size(), QSize(size, size)) << entry.key().toStdString();
            EXPECT_GT(colourCount(picture), 2) << entry.key().toStdString();
            shapes.append(shapeOf(picture));
        }
        ASSERT_EQ(shapes.size(), 14) << size;
        for (int a = 0; a < shapes.size(); ++a)
            for (int b = a + 1; b < shapes.size(); ++b)
                EXPECT_NE(shapes[a], shapes[b]) << size << ": pictures " << a << " and " << b;
    }
}

// Each blessing offer's picture, at each size, is the client's own picture of the blessing it gives: the tile of the
// client's blessing strip that the client names for that blessing, drawn at the size.
TEST(TestWorldStore, ABlessingsOfferShowsTheClientsPictureOfThatBlessing)
{
    QFile world(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    ASSERT_TRUE(world.open(QIODevice::ReadOnly));
    TTestWorldDescription description = TTestWorldDescription::fromJson(world.readAll());
    const TTestWorldStore store(description.store, description.blessings, [](const QString&) {});
    const QMap<QByteArray, QByteArray> pictures = store.pictures();
    const QImage strip = QImage(QStringLiteral(QUARN_BINARY_DIR "/iconstrips/images/blessings/blessings-icons.png"))
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(strip.isNull());
    const int side = strip.height();
    ASSERT_FALSE(description.store.offerBlessings.isEmpty());
    for (const auto& entry : description.store.offers) {
        if (!description.store.offerBlessings.contains(entry.second.id))
            continue;
        const uint16_t blessing = description.store.offerBlessings.value(entry.second.id);
        const QString url = quarn::game::getBlessingImageUrl(blessing);
        bool isIndex = false;
        const int index = url.section('/', -1).toInt(&isIndex);
        ASSERT_TRUE(isIndex) << url.toStdString();
        const QImage clients = strip.copy(index * side, 0, side, side);
        for (const int size : { 13, 32, 64 }) {
            const QByteArray key = QByteArray::number(size) + '/' + entry.second.image.toUtf8();
            ASSERT_TRUE(pictures.contains(key)) << key.toStdString();
            const QImage shown = QImage::fromData(pictures.value(key), "PNG").convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(shown,
                clients.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32))
                << key.toStdString() << " for the blessing " << blessing;
        }
    }
}

} // namespace
