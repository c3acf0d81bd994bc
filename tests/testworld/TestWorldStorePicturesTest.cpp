// The store's pictures, as the test world's image server gives them: a player tells its categories and offers apart
// by what each picture shows.
#include "TTestWorldDescription.h"
#include "TTestWorldStore.h"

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

} // namespace
