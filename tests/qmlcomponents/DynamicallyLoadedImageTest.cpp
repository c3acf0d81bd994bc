// The store's picture downloads from a local image server (sizes, shared downloads, failures, the bound on
// downloads in flight, the disk cache across runs) and the image item's requests, icons and drawing.
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "renderer/QmlContextProperties.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TDownloadPool.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn::store {
namespace {

using testsupport::THttpResponse;

// Encodes a flat picture of one colour as PNG bytes. save() writes through the buffer into bytes,
// so the buffer has to be open before it.
QByteArray pngOf(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One client run: a manager with a pool and a network access manager of its own.
struct TImageClient {
    explicit TImageClient(const QUrl& baseUrl, const QString& cacheDirectory = {})
    {
        if (!cacheDirectory.isEmpty())
            manager->setCacheDirectory(QDir(cacheDirectory));
        manager->setImageBaseUrl(baseUrl);
    }
    // The order of these members matters: the manager is built from the pool, and the spies attach
    // to the manager before any request, so failures reported during requestImage() itself are
    // counted too. Each client has its own QNetworkAccessManager, so one client's network state is
    // not another's.
    std::shared_ptr<::shared::TDownloadPool> pool = std::make_shared<::shared::TDownloadPool>(
        TDynamicallyLoadedImageManager::maximumDownloadsInFlight,
        std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    std::shared_ptr<TDynamicallyLoadedImageManager> manager = std::make_shared<TDynamicallyLoadedImageManager>(
        pool, nullptr, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>());
    QSignalSpy ready { manager.get(), &TDynamicallyLoadedImageManager::imageReady };
    QSignalSpy failed { manager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError };
};

class DynamicallyLoadedImages : public ::testing::Test {
protected:
    testsupport::TLocalHttpServer server;
    QUrl base = server.url("/images");
};

TEST_F(DynamicallyLoadedImages, OnlySquarePicturesOfTheServedSizesAreAskedFor)
{
    TImageClient client(base);
    // In turn: a side that is not served, a rectangle, and a size of zero. All are refused inside
    // requestImage(), before the event loop runs, and nothing reaches the pool.
    for (const TImageRequest& request :
        { TImageRequest { "cape.png", 48, 48 }, TImageRequest { "cape.png", 32, 64 }, TImageRequest { "cape.png", 0, 0 } })
        client.manager->requestImage(request);
    EXPECT_EQ(client.failed.count(), 3) << "at once";
    EXPECT_EQ(client.pool->getRunningDownloadCount() + client.pool->getPendingDownloadCount(), 0);

    // Without a base address even a served size fails at once. The braces matter: with round
    // brackets the line would declare a function.
    TImageClient beforeLogin { QUrl() };
    beforeLogin.manager->requestImage({ "cape.png", 32, 32 });
    EXPECT_EQ(beforeLogin.failed.count(), 1);
}

TEST_F(DynamicallyLoadedImages, AddressesJoinOnceAndKeepTheIdentifierInItsSegment)
{
    const TImageRequest request { "banner.png", 64, 64 };
    EXPECT_EQ(TDynamicallyLoadedImageManager::imageUrl(QUrl("http://127.0.0.1:1/store"), request).toString(),
        "http://127.0.0.1:1/store/64/banner.png");
    EXPECT_EQ(TDynamicallyLoadedImageManager::imageUrl(QUrl("http://127.0.0.1:1/store/"), request).toString(),
        "http://127.0.0.1:1/store/64/banner.png");
    const QUrl hostile
        = TDynamicallyLoadedImageManager::imageUrl(QUrl("http://127.0.0.1:1/store"), { "../x?y#z", 13, 13 });
    // The slash, question mark and hash of the identifier are percent-encoded, so the two dots
    // cannot climb out of the 13 segment and no query or fragment splits off.
    EXPECT_EQ(hostile.path(QUrl::FullyEncoded), "/store/13/..%2Fx%3Fy%23z");
    EXPECT_FALSE(hostile.hasQuery());
    EXPECT_FALSE(hostile.hasFragment());
}

TEST_F(DynamicallyLoadedImages, TwoRequestsForOnePictureShareOneDownload)
{
    // The reply is held back by 100 ms so that the second request is made while the first is still
    // in flight; only then is there a download to share.
    server.setReply("/images/32/cape.png", THttpResponse { 200, "image/png", pngOf(32, 32, Qt::red), false, 100 });
    TImageClient client(base);
    client.manager->requestImage({ "cape.png", 32, 32 });
    client.manager->requestImage({ "cape.png", 32, 32 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return client.ready.count() == 1; }));
    // The wait above ends at the first signal; the extra 50 ms gives a second signal or download
    // time to show itself.
    testsupport::settleTimers(50);
    EXPECT_EQ(client.ready.count(), 1);
    EXPECT_EQ(server.requests().size(), 1);
    const auto request = client.ready.at(0).at(0).value<TImageRequest>();
    EXPECT_EQ(request, (TImageRequest { "cape.png", 32, 32 }));
    const auto image = client.ready.at(0).at(1).value<QImage>();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);

    client.manager->requestImage({ "cape.png", 32, 32 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return client.ready.count() == 2; }));
    EXPECT_EQ(server.requests().size(), 2) << "answered requests are not kept";
}

TEST_F(DynamicallyLoadedImages, MissingEmptyAndUndecodablePicturesFail)
{
    server.setReply("/images/13/empty.png", THttpResponse { 200, "image/png", {} });
    server.setReply("/images/13/text.png", THttpResponse { 200, "image/png", "no picture here" });
    TImageClient client(base);
    for (const char* name : { "missing.png", "empty.png", "text.png" })
        client.manager->requestImage({ name, 13, 13 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return client.failed.count() == 3; }));
    EXPECT_EQ(client.ready.count(), 0);
}

TEST_F(DynamicallyLoadedImages, OnlyPngPicturesUpToFourTimesTheAskedSideAreDecoded)
{
    QByteArray bmp;
    QBuffer bmpBuffer(&bmp);
    bmpBuffer.open(QIODevice::WriteOnly);
    // This has the size that is asked for, so only its format can have it refused.
    QImage(32, 32, QImage::Format_RGB32).save(&bmpBuffer, "BMP");
    // A GIF whose header promises a first frame of 10 x 10 on a canvas of 3000 x 3000: read by guessing its format,
    // the whole canvas would be allocated and handed on.
    const QByteArray gif = QByteArray::fromHex("474946383961b80bb80b800000000000ffffff2c000000000a000a000002394488"
                                               "102142840103060c18102142840811060c183060408408112244183060c0800111"
                                               "2244881061c0800103064488102142840103060c1814003b");
    // Qt reads these bytes when it may guess the format, so the refusal below is due to the
    // manager's rule and not to a broken picture.
    ASSERT_EQ(QImage::fromData(gif).size(), QSize(3000, 3000)) << "the GIF is what the comment says";
    // At an asked side of 32 the limit is 4 * 32 = 128 for each side: 128 x 128 passes, and 129 x
    // 32 fails on its width alone. Pictures smaller than asked are accepted.
    const struct {
        const char* name;
        QByteArray bytes;
        bool decoded;
    } cases[] = {
        { "exact.png", pngOf(32, 32, Qt::red), true },
        { "smaller.png", pngOf(13, 13, Qt::red), true },
        { "larger.png", pngOf(128, 128, Qt::red), true },
        { "wider.png", pngOf(129, 32, Qt::red), false },
        { "huge.png", pngOf(2000, 2000, Qt::red), false },
        { "bitmap.png", bmp, false },
        { "canvas.png", gif, false },
    };
    TImageClient client(base);
    for (const auto& c : cases) {
        // Every body is served as image/png under a .png name, so neither the type nor the name
        // can give the other formats away.
        server.setReply(QByteArray("/images/32/") + c.name, THttpResponse { 200, "image/png", c.bytes });
        client.manager->requestImage({ c.name, 32, 32 });
    }
    // Each request ends as either ready or failed, in no fixed order. Once all seven are in, a
    // name absent from the failed ones must have been decoded.
    ASSERT_TRUE(testsupport::waitUntil([&] { return client.ready.count() + client.failed.count() == int(std::size(cases)); }));
    QStringList failed;
    for (const QList<QVariant>& arguments : client.failed)
        failed.append(arguments.at(0).value<TImageRequest>().imageIdentifier);
    for (const auto& c : cases)
        EXPECT_EQ(!failed.contains(c.name), c.decoded) << c.name;
}

TEST_F(DynamicallyLoadedImages, AtMostSixDownloadsAreInFlight)
{
    int inFlight = 0;
    int mostInFlight = 0;
    TImageClient client(base);
    for (int index = 0; index < 9; ++index) {
        const QByteArray path = "/images/64/offer" + QByteArray::number(index) + ".png";
        // The server counts up as a request arrives, and the count goes down when the client
        // reports the picture; the 150 ms delay keeps the downloads overlapping long enough for
        // the peak to show.
        server.setHandler(path, [&inFlight, &mostInFlight](const testsupport::THttpRequest&) {
            mostInFlight = std::max(mostInFlight, ++inFlight);
            return THttpResponse { 200, "image/png", pngOf(64, 64, Qt::blue), false, 150 };
        });
        client.manager->requestImage({ QStringLiteral("offer%1.png").arg(index), 64, 64 });
    }
    // Connecting after the requests are made misses nothing, since no reply can arrive until
    // waitUntil() runs the event loop.
    QObject::connect(client.manager.get(), &TDynamicallyLoadedImageManager::imageReady, [&inFlight] { --inFlight; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return client.ready.count() == 9; }, 15000));
    // Exactly 6 of the 9: a lower peak would mean that download slots are left idle.
    EXPECT_EQ(mostInFlight, 6);
    EXPECT_EQ(client.failed.count(), 0);
}

TEST_F(DynamicallyLoadedImages, ACacheablePictureComesFromTheDiskCacheOnTheNextRun)
{
    // The max-age of 86400 seconds, one day, is what lets the disk cache answer later without
    // asking the server again.
    server.setReply("/images/64/mount.png",
        THttpResponse { 200, "image/png", pngOf(64, 64, Qt::green), false, 0, "Cache-Control: max-age=86400\r\n" });
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    {
        // The scope ends the first client, network manager included, before the second starts, so
        // the cache has to come from the directory.
        TImageClient first(base, cache.path());
        first.manager->requestImage({ "mount.png", 64, 64 });
        ASSERT_TRUE(testsupport::waitUntil([&] { return first.ready.count() == 1; }));
    }
    TImageClient second(base, cache.path());
    second.manager->requestImage({ "mount.png", 64, 64 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return second.ready.count() == 1; }));
    EXPECT_EQ(second.ready.at(0).at(1).value<QImage>().pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(server.requests().size(), 1) << "the second run asks no server";
}

class DynamicallyLoadedImageItem : public DynamicallyLoadedImages {
protected:
    TImageClient client { base };
    qmlcomponents::TDynamicallyLoadedImageQuickItem item;

    void place(qreal width, qreal height)
    {
        item.setWidth(width);
        item.setHeight(height);
    }
};

TEST_F(DynamicallyLoadedImageItem, TheItemsWidthChoosesTheSizeAndOnlyServedSizesAreAsked)
{
    // The 600 ms delay outlasts both the 250 ms before the loading icon and the 350 ms wait below,
    // so the icon is seen before the picture comes.
    server.setReply("/images/32/cape.png", THttpResponse { 200, "image/png", pngOf(32, 32, Qt::red), false, 600 });
    place(32, 32);
    item.setDynamicallyLoadedImageManager(client.manager.get());
    item.setImageKey("cape.png");
    EXPECT_EQ(item.pendingRequest(), (TImageRequest { "cape.png", 32, 32 }));
    EXPECT_TRUE(item.image().isNull()) << "no loading icon before 250 ms";
    testsupport::settleTimers(350);
    // QImage equality also compares the format, so the icon is brought to the item's format first.
    EXPECT_EQ(item.image(), QImage(qmlcomponents::dynamicImageLoadingPath).convertToFormat(item.image().format()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return item.image().size() == QSize(32, 32) && item.image().pixelColor(0, 0) == QColor(Qt::red); }));
    EXPECT_TRUE(item.pendingRequest().imageIdentifier.isEmpty());
    EXPECT_EQ(server.requests().size(), 1);

    qmlcomponents::TDynamicallyLoadedImageQuickItem wide;
    wide.setWidth(40);
    wide.setHeight(40);
    wide.setDynamicallyLoadedImageManager(client.manager.get());
    wide.setImageKey("cape.png");
    // A width of 40 is not a served size, so no request is made, yet the loading icon still
    // appears after its delay.
    EXPECT_TRUE(wide.pendingRequest().imageIdentifier.isEmpty());
    testsupport::settleTimers(350);
    EXPECT_EQ(wide.image(), QImage(qmlcomponents::dynamicImageLoadingPath));
    wide.setImageKey("");
    testsupport::settleTimers(350);
    EXPECT_EQ(wide.image(), QImage(qmlcomponents::dynamicImageErrorPath));
    EXPECT_EQ(server.requests().size(), 1);
}

// The store's pictures are deleted after the session that owns the image manager: a picture whose manager has gone
// knows it and asks nothing more.
TEST_F(DynamicallyLoadedImages, APictureWhoseManagerHasGoneAsksNothing)
{
    // Declared outside the scope below so that it outlives the manager; the check inside proves
    // that the pointer was set before it turns null.
    qmlcomponents::TDynamicallyLoadedImageQuickItem picture;
    picture.setWidth(32);
    picture.setHeight(32);
    {
        TImageClient gone(base);
        picture.setDynamicallyLoadedImageManager(gone.manager.get());
        ASSERT_EQ(picture.dynamicallyLoadedImageManager(), gone.manager.get());
    }
    EXPECT_EQ(picture.dynamicallyLoadedImageManager(), nullptr);
    picture.setImageKey("cape.png");
    EXPECT_TRUE(picture.pendingRequest().imageIdentifier.isEmpty());
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(DynamicallyLoadedImageItem, AFailureShowsTheErrorIconOfTheRequestedSize)
{
    place(64, 64);
    // The explicit size of 13 takes precedence over the item's width of 64, both for the request
    // and for the choice of the small error icon. Here the key is set before the manager, unlike
    // in the other tests, and the request still goes out once both are there.
    item.setSourceImageSize(13);
    item.setImageKey("missing.png");
    item.setDynamicallyLoadedImageManager(client.manager.get());
    EXPECT_EQ(item.pendingRequest(), (TImageRequest { "missing.png", 13, 13 }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !item.image().isNull(); }));
    EXPECT_EQ(item.image(), QImage(qmlcomponents::dynamicImageErrorSmallPath));
    EXPECT_EQ(server.requests().at(0).path, "/images/13/missing.png");
}

TEST_F(DynamicallyLoadedImageItem, APictureIsDrawnCentredShrunkToFitOrEnlargedOnRequest)
{
    const auto paint = [this] {
        // The canvas has the item's size and starts transparent, so alpha 0 marks pixels that
        // paint() left alone.
        QImage canvas(static_cast<int>(item.width()), static_cast<int>(item.height()), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        item.paint(&painter);
        return canvas;
    };
    server.setReply("/images/32/big.png", THttpResponse { 200, "image/png", pngOf(64, 64, Qt::red) });
    place(32, 48);
    item.setDynamicallyLoadedImageManager(client.manager.get());
    item.setImageKey("big.png");
    ASSERT_TRUE(testsupport::waitUntil([&] { return item.image().size() == QSize(64, 64); }));
    const QImage shrunk = paint();
    // The picture shrinks to 32 x 32 and is centred in 48 rows: (48 - 32) / 2 = 8, so it covers
    // rows 8 to 39, and rows 7 and 40 stay clear.
    EXPECT_EQ(shrunk.pixelColor(0, 8), QColor(Qt::red));
    EXPECT_EQ(shrunk.pixelColor(31, 39), QColor(Qt::red));
    EXPECT_EQ(shrunk.pixelColor(0, 7).alpha(), 0);
    EXPECT_EQ(shrunk.pixelColor(0, 40).alpha(), 0);

    qmlcomponents::TDynamicallyLoadedImageQuickItem small;
    server.setReply("/images/13/small.png", THttpResponse { 200, "image/png", pngOf(13, 13, Qt::blue) });
    small.setWidth(64);
    small.setHeight(64);
    small.setSourceImageSize(13);
    small.setDynamicallyLoadedImageManager(client.manager.get());
    small.setImageKey("small.png");
    ASSERT_TRUE(testsupport::waitUntil([&] { return small.image().size() == QSize(13, 13); }));
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        small.paint(&painter);
    }
    // Unscaled, 13 pixels in 64 leave 51 over, and half of that, rounded down, is 25: the picture
    // covers 25 to 37 and leaves 24 and 38 clear.
    EXPECT_EQ(canvas.pixelColor(25, 25), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(37, 37), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(24, 24).alpha(), 0);
    EXPECT_EQ(canvas.pixelColor(38, 38).alpha(), 0);
    // The image already held is now stretched from 13 to 64 pixels, so corners that were clear
    // before are covered.
    small.setScaleUp(true);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        small.paint(&painter);
    }
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(63, 63), QColor(Qt::blue));
}

} // namespace
} // namespace quarn::store
