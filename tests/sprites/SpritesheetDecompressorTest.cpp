/*
 * Checks the threadpool and the synchronous spritesheet decompressor with generated sheets, wrong
 * formats, excessive sizes and damaged data. A test wraps bytes in a blob, passes it to decode
 * with the accepted format and largest size, and looks at what decompressingSpritesheetFinished
 * delivered. The parameterised tests hold both kinds to the same results, and the tests after them
 * cover what is particular to one kind. On data that cannot be unpacked, the threadpool kind logs
 * and announces a null pointer, while the synchronous kind throws and announces nothing.
 */
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "support/EventLoopWait.h"
#include "support/HostileAssetFiles.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quarn::sprites {
namespace {

using syntheticassets::TSyntheticInstallation;
using testsupport::TLogMessageCollector;
using testsupport::waitUntil;

// One announcement. The image can be a decoded sheet, a pointer to a null QImage when the bytes
// were read but refused as a picture, or a null pointer when the blob itself could not be read or
// unpacked. Tests therefore check the pointer before they ask isNull.
struct TFinished {
    TSpritesheetID id;
    TSpritesheetPointer image;
};

// Only the suffix of the name matters here; no such file has to exist.
const TSpritesheetDecompressor::TAcceptedImage anyPngSheet
    = TSpritesheetDecompressor::acceptedSheetImage(QStringLiteral("sheet.png"));

// Runs one decode and returns what the decompressor announced.
std::vector<TFinished> decode(TSpritesheetDecompressor& decompressor, const TSpritesheetID& id,
    const TCompressedSpritesheetPointer& blob, const TSpritesheetDecompressor::TAcceptedImage& accepted = anyPngSheet,
    size_t expectedSignals = 1)
{
    std::vector<TFinished> finished;
    // The connection lasts as long as the decompressor, but the vector it fills is local to this
    // call. Each decompressor is therefore used for a single decode and must announce nothing
    // after decode has returned.
    QObject::connect(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished, &decompressor,
        [&](const TSpritesheetID& id, const TSpritesheetPointer& image) { finished.push_back({ id, image }); });
    decompressor.decompressSpritesheet(id, blob, accepted);
    // The synchronous kind has announced by now, so the condition holds at once; the threadpool
    // kind needs the wait. Testing for at least the expected number leaves a surplus signal in the
    // result, where the callers' check for exactly one finds it.
    EXPECT_TRUE(waitUntil([&] { return finished.size() >= expectedSignals; }));
    return finished;
}

// A codec of 0 means that the file is not packed. Any other value needs the unpacking blob, since
// a plain one would hand the packed bytes to the image reader.
TCompressedSpritesheetPointer blobOf(const TSyntheticInstallation::TSpritesheet& sheet)
{
    const QByteArray bytes = TSyntheticInstallation::spritesheetFile(sheet);
    if (sheet.packedCodec)
        return std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(bytes);
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes);
}

TSpritesheetDecompressor::TAcceptedImage acceptedFor(const TSyntheticInstallation::TSpritesheet& sheet)
{
    return TSpritesheetDecompressor::acceptedSheetImage(sheet.bmp ? "sheet.bmp" : "sheet.png");
}

// Describes a sheet without making its bytes; blobOf does that. The id range includes both ends:
// 1000 to 1140 is 141 ids, and 1000 to 1030, for sprite type 3, is 31.
TSyntheticInstallation::TSpritesheet sheetOf(bool bmp, int packedCodec, int32_t spriteType = 0)
{
    TSyntheticInstallation::TSpritesheet sheet;
    sheet.fileName = "sheet";
    sheet.firstSpriteId = 1000;
    sheet.lastSpriteId = spriteType == 3 ? 1030 : 1140;
    sheet.spriteType = spriteType;
    sheet.bmp = bmp;
    sheet.packedCodec = packedCodec;
    return sheet;
}

// Runs each TEST_P below once for either kind, so a difference in behaviour between the two shows
// up as a failure of one variant.
class TSpritesheetDecompressorKinds : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<TSpritesheetDecompressor> make() const
    {
        if (GetParam())
            return std::make_unique<TSpritesheetDecompressorThreadpool>();
        return std::make_unique<TSpritesheetDecompressorSynchronous>();
    }
};

TEST_P(TSpritesheetDecompressorKinds, DecodesPlainAndPackedSheetsToTheirColours)
{
    // Covers PNG and BMP, each once plain and once packed, with two different codecs and a second
    // sprite type among the packed ones.
    const TSyntheticInstallation::TSpritesheet sheets[] = {
        sheetOf(false, 0),
        sheetOf(true, 0),
        sheetOf(false, 4, 3),
        sheetOf(true, 5),
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(QString("bmp %1, codec %2").arg(sheet.bmp).arg(sheet.packedCodec).toStdString());
        const auto decompressor = make();
        const auto finished = decode(*decompressor, "sheet", blobOf(sheet), acceptedFor(sheet));
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].id, "sheet");
        ASSERT_TRUE(finished[0].image);
        EXPECT_EQ(finished[0].image->format(), QImage::Format_ARGB32_Premultiplied);
        // The comparison answers with a description of the first problem or an empty string, so a
        // failure prints its own reason.
        EXPECT_EQ(TSyntheticInstallation::compareDecodedSpritesheet(*finished[0].image, sheet), QString());
    }
}

TEST_P(TSpritesheetDecompressorKinds, BytesThatAreNoImageGiveANullImageWithoutALogLine)
{
    // Created before the decode, so that it is listening when a message could be logged.
    TLogMessageCollector critical;
    const auto decompressor = make();
    const auto finished
        = decode(*decompressor, "noise", std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("not an image")));
    ASSERT_EQ(finished.size(), 1u);
    // The bytes could be read, so the pointer is set; it is the image inside that is null. The
    // manager tells this apart from a sheet that is still being decoded.
    ASSERT_TRUE(finished[0].image);
    EXPECT_TRUE(finished[0].image->isNull());
    EXPECT_TRUE(critical.messages().isEmpty());
}

TEST_P(TSpritesheetDecompressorKinds, AnImageLargerThanTheBoundIsRefusedBeforeItsPixelsAreRead)
{
    const QByteArray png = TSyntheticInstallation::spritesheetFile(sheetOf(false, 0));
    TLogMessageCollector critical;
    const auto decompressor = make();
    // The claimed size stands only in the header of an otherwise small file. At four bytes a
    // pixel, 60000 x 60000 would take 14.4 GB, so the refusal has to come from the header alone.
    const auto finished = decode(*decompressor, "huge",
        std::make_shared<::shared::TReadOnlyMemoryBlob>(testsupport::pngClaimingSize(png, 60000, 60000)));
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(finished[0].image);
    EXPECT_TRUE(finished[0].image->isNull());
    // Unlike bytes that are no image, an excessive size is logged, with the size that was claimed.
    EXPECT_TRUE(critical.text().contains("60000x60000")) << critical.text().toStdString();
}

TEST_P(TSpritesheetDecompressorKinds, OnlyTheNamedFormatOfAtMostTheAcceptedSizeIsDecoded)
{
    const QByteArray png = TSyntheticInstallation::spritesheetFile(sheetOf(false, 0));
    const QByteArray bmp = TSyntheticInstallation::spritesheetFile(sheetOf(true, 0));
    // A GIF whose header promises a first frame of 10 x 10 on a canvas of 3000 x 3000: read by guessing its format,
    // the whole canvas would be allocated and converted once more.
    const QByteArray gif = QByteArray::fromHex("474946383961b80bb80b800000000000ffffff2c000000000a000a000002394488"
                                               "102142840103060c18102142840811060c183060408408112244183060c0800111"
                                               "2244881061c0800103064488102142840103060c1814003b");
    // fromData guesses the format, which the decompressor must not do. Passing here also proves
    // that a GIF reader is available, so the GIF cases below cannot succeed merely for the lack of
    // one.
    ASSERT_EQ(QImage::fromData(gif).size(), QSize(3000, 3000)) << "the GIF is what the comment says";
    // Taken from the generator, so that the bounds in the table follow the real sheet size. The
    // bound is inclusive: for a sheet 384 wide, a largest width of 384 is accepted and 383 is
    // refused.
    const QSize sheetSize = TSyntheticInstallation::spritesheetImage(sheetOf(false, 0)).size();
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray format;
        QSize largest;
        QSize decoded; // invalid: a null image
        const char* logged;
    } cases[] = {
        { "PNG as PNG", png, "PNG", QSize(4096, 4096), sheetSize, nullptr },
        { "BMP as BMP", bmp, "BMP", QSize(4096, 4096), sheetSize, nullptr },
        { "PNG of exactly the largest size", png, "PNG", sheetSize, sheetSize, nullptr },
        { "BMP as PNG", bmp, "PNG", QSize(4096, 4096), QSize(), nullptr },
        { "PNG as BMP", png, "BMP", QSize(4096, 4096), QSize(), nullptr },
        { "GIF as PNG", gif, "PNG", QSize(4096, 4096), QSize(), nullptr },
        { "GIF as a sheet of no format", gif, "", QSize(4096, 4096), QSize(), nullptr },
        { "PNG one pixel too wide", png, "PNG", QSize(sheetSize.width() - 1, 4096), QSize(), "more than" },
        { "PNG larger than a store picture", png, "PNG", QSize(64, 64), QSize(), "more than 64x64" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLogMessageCollector critical;
        const auto decompressor = make();
        // Format and size come straight from the table and not from a file name, which is what
        // allows a PNG to be offered as a BMP.
        const auto finished = decode(*decompressor, "picture",
            std::make_shared<::shared::TReadOnlyMemoryBlob>(c.bytes), { c.format, c.largest });
        ASSERT_EQ(finished.size(), 1u);
        ASSERT_TRUE(finished[0].image);
        // A default QSize is -1 x -1 and thus invalid, which marks the cases that must be refused.
        if (c.decoded.isValid())
            EXPECT_EQ(finished[0].image->size(), c.decoded);
        else
            EXPECT_TRUE(finished[0].image->isNull()) << finished[0].image->width();
        // A null text demands silence: a wrong format gives a null image without a message, and
        // only a size over the bound is logged.
        if (c.logged)
            EXPECT_TRUE(critical.text().contains(c.logged)) << critical.text().toStdString();
        else
            EXPECT_TRUE(critical.messages().isEmpty()) << critical.text().toStdString();
    }
}

// Bool yields false and then true, so variant 0 is the synchronous kind and variant 1 the
// threadpool one.
INSTANTIATE_TEST_SUITE_P(ThreadpoolAndSynchronous, TSpritesheetDecompressorKinds, ::testing::Bool());

// The upper-case name SUBAREA-10.PNG must give the same format as a lower-case one. The size bound
// does not depend on the name and is the same for each row.
TEST(TSpritesheetDecompressor, ASheetFileNamesItsFormatBySuffix)
{
    const struct {
        const char* fileName;
        QByteArray format;
    } cases[] = {
        { "sprites-1-144.png", "PNG" },
        { "sprites-145-288.bmp", "BMP" },
        { "SUBAREA-10.PNG", "PNG" },
        { "sprites-1-144", "" },
        { "satellite.gif", "" },
        { "sprites-1-144.png.lzma", "" },
    };
    for (const auto& c : cases) {
        const auto accepted = TSpritesheetDecompressor::acceptedSheetImage(c.fileName);
        EXPECT_EQ(accepted.format, c.format) << c.fileName;
        EXPECT_EQ(accepted.largestSize,
            QSize(TSpritesheetDecompressor::maximumSpritesheetSide, TSpritesheetDecompressor::maximumSpritesheetSide));
    }
}

TEST(TSpritesheetDecompressorThreadpool, AFileDeletedAfterLoadingIsLoggedAndGivesNoImage)
{
    testsupport::TTemporaryInstallation installation;
    const QString path = installation.writeFile("assets/gone.png", TSyntheticInstallation::spritesheetFile(sheetOf(false, 0)));
    // The blob is made while the file still exists, so the failure has to arise later, when the
    // decode wants the bytes.
    const auto blob = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
    ASSERT_TRUE(QFile::remove(path));

    TLogMessageCollector critical;
    TSpritesheetDecompressorThreadpool decompressor;
    const auto finished = decode(decompressor, "gone.png", blob);
    ASSERT_EQ(finished.size(), 1u);
    // A null pointer and not a null image: nothing was read that could have been judged as a
    // picture.
    EXPECT_EQ(finished[0].image, nullptr);
    ASSERT_EQ(critical.messages().size(), 1);
    EXPECT_EQ(critical.messages()[0],
        QString("I/O error on file '%1': Could not open file. Try to delete this file and restart the client to get "
                "an uncorrupted version. gone.png")
            .arg(path));
}

// Data that fails to unpack must still lead to one announcement, or whoever waits for the sheet
// would wait for ever. The error shows only as a log line and a null pointer.
TEST(TSpritesheetDecompressorThreadpool, HostilePackedSheetsEndWithoutAnImage)
{
    // A good packed sheet is the base of the last two cases, so only the damage done to it can
    // make them fail.
    const QByteArray lzip = TSyntheticInstallation::spritesheetFile(sheetOf(false, 4));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "claims 4 GiB", testsupport::packedBufferClaiming(0xFFFFFFFFu) },
        { "bad CRC", testsupport::withBrokenLzipCrc(lzip) },
        { "truncated", lzip.left(lzip.size() / 2) },
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        TLogMessageCollector critical;
        TSpritesheetDecompressorThreadpool decompressor;
        const auto finished
            = decode(decompressor, "hostile", std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(hostile.bytes));
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].image, nullptr);
        EXPECT_TRUE(critical.text().contains("Packed data cannot be unpacked.")) << critical.text().toStdString();
    }
}

TEST(TSpritesheetDecompressorThreadpool, SeveralDecodesEachAnnounceTheirOwnSheet)
{
    TSpritesheetDecompressorThreadpool decompressor;
    // Keyed by id, because decodes running in parallel may finish in any order.
    std::map<TSpritesheetID, TSpritesheetPointer> finished;
    QObject::connect(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished, &decompressor,
        [&](const TSpritesheetID& id, const TSpritesheetPointer& image) { finished[id] = image; });
    std::map<TSpritesheetID, TSyntheticInstallation::TSpritesheet> sheets;
    for (int i = 0; i < 6; ++i) {
        auto sheet = sheetOf(i % 2 == 1, 0);
        // The ranges follow one another without overlap: sheet 2 holds the ids 388 to 531, sheet 3
        // begins at 532. Odd sheets are BMP, even ones PNG.
        sheet.firstSpriteId = 100 + static_cast<uint32_t>(i) * 144;
        sheet.lastSpriteId = sheet.firstSpriteId + 143;
        sheet.fileName = QString("sheet-%1").arg(i);
        sheets[sheet.fileName] = sheet;
        decompressor.decompressSpritesheet(sheet.fileName, blobOf(sheet), acceptedFor(sheet));
    }
    // The map counts different ids, so a sheet announced twice cannot stand in for one that is
    // missing.
    ASSERT_TRUE(waitUntil([&] { return finished.size() == sheets.size(); }));
    for (const auto& [id, image] : finished) {
        ASSERT_TRUE(image) << id.toStdString();
        EXPECT_EQ(TSyntheticInstallation::compareDecodedSpritesheet(*image, sheets.at(id)), QString());
    }
}

TEST(TSpritesheetDecompressorSynchronous, AnnouncesBeforeReturningAndPassesReadErrorsOn)
{
    TSpritesheetDecompressorSynchronous decompressor;
    int announced = 0;
    // Qt lets a slot take fewer arguments than the signal has, so the counter can ignore both.
    QObject::connect(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished, &decompressor,
        [&] { ++announced; });
    decompressor.decompressSpritesheet("sheet", blobOf(sheetOf(true, 0)), acceptedFor(sheetOf(true, 0)));
    // There is no wait before this check: the signal must have been emitted inside the call.
    EXPECT_EQ(announced, 1);

    const auto hostile = std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(
        testsupport::packedBufferClaiming(0xFFFFFFFFu));
    // The read error reaches the caller as an exception, and the unchanged count below shows that
    // no announcement went with it. Code using this kind has to handle the throw itself.
    EXPECT_THROW(decompressor.decompressSpritesheet("hostile", hostile, anyPngSheet), std::runtime_error);
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace quarn::sprites
