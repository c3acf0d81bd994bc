// Decoding one sheet: the synchronous decompressor against its parts measured separately (unpacking
// the packed file, decoding the image bytes and converting them); and a cache hit of the manager.

#include "shared/Bundle.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <benchmark/benchmark.h>

namespace {

using quarn::sprites::TSpritesheetPointer;
using quarn::syntheticassets::TSyntheticInstallation;

// Argument 0: a PNG sheet stored plain; 1: a BMP sheet packed with codec 5.
TSyntheticInstallation::TSpritesheet sheetOf(int64_t kind)
{
    TSyntheticInstallation::TSpritesheet sheet;
    sheet.fileName = kind ? "sheet.bmp" : "sheet.png";
    sheet.firstSpriteId = 1;
    sheet.lastSpriteId = 144;
    sheet.bmp = kind == 1;
    sheet.packedCodec = kind == 1 ? 5 : 0;
    return sheet;
}

// The codec alone picks the blob type: 0 means the file's bytes are the image itself, anything
// else that they have to be unpacked first. Callers see the common base type either way.
std::shared_ptr<shared::TReadOnlyMemoryBlob> blobOf(const TSyntheticInstallation::TSpritesheet& sheet)
{
    const QByteArray file = TSyntheticInstallation::spritesheetFile(sheet);
    if (sheet.packedCodec)
        return std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(file);
    return std::make_shared<shared::TReadOnlyMemoryBlob>(file);
}

void BM_SynchronousDecompressor(benchmark::State& state)
{
    const auto sheet = sheetOf(state.range(0));
    // File and blob are made once, before the loop, so that generating the synthetic sheet is not
    // timed.
    const auto blob = blobOf(sheet);
    quarn::sprites::TSpritesheetDecompressorSynchronous decompressor;
    TSpritesheetPointer image;
    // The decoded sheet comes by signal, not as a return value. With no receiver object given, the
    // lambda runs directly inside the emit, so a decompressor that emits before it returns has set
    // the image by the time the loop reads it.
    QObject::connect(&decompressor, &quarn::sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished,
        [&](const quarn::sprites::TSpritesheetID&, const TSpritesheetPointer& decoded) { image = decoded; });
    for (auto _ : state) {
        decompressor.decompressSpritesheet(
            sheet.fileName, blob, quarn::sprites::TSpritesheetDecompressor::acceptedSheetImage(sheet.fileName));
        benchmark::DoNotOptimize(image);
    }
    // A decoding that fails early would look very fast, so a missing or null image turns the
    // result into an error instead of a time.
    if (!image || image->isNull())
        state.SkipWithError("the sheet did not decode");
}
BENCHMARK(BM_SynchronousDecompressor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first part on its own: only the packed kind is used, since the PNG kind has nothing to
// unpack.
void BM_BundleUnpackString(benchmark::State& state)
{
    const QByteArray file = TSyntheticInstallation::spritesheetFile(sheetOf(1));
    // The size is passed along because packed data can hold zero bytes, at which a plain C string
    // would end. The copy into a std::string happens outside the timed loop.
    const std::string packed(file.constData(), static_cast<size_t>(file.size()));
    std::string unpacked;
    for (auto _ : state) {
        if (!shared::bundleUnpackString(unpacked, packed))
            state.SkipWithError("the sheet did not unpack");
        benchmark::DoNotOptimize(unpacked);
    }
}
BENCHMARK(BM_BundleUnpackString)->Unit(benchmark::kMicrosecond);

void BM_FromDataAndConversion(benchmark::State& state)
{
    auto sheet = sheetOf(state.range(0));
    // Without the codec the file holds the bare image bytes, so for the BMP kind the unpacking
    // stays out of this figure. Added to the unpacking benchmark it gives the parts to hold
    // against the whole decompressor with argument 1.
    sheet.packedCodec = 0;
    const QByteArray image = TSyntheticInstallation::spritesheetFile(sheet);
    for (auto _ : state) {
        // constBits reads the pixels without detaching; asking for writable bits could add a copy
        // of the image to the measurement.
        const QImage decoded = QImage::fromData(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        benchmark::DoNotOptimize(decoded.constBits());
    }
}
BENCHMARK(BM_FromDataAndConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CacheHitThroughGetSpritesheet(benchmark::State& state)
{
    // The cache is given 500 and the loop stores 400 sheets, so the sheet asked for below is meant
    // to be still there. The images are one pixel each, because a hit is a lookup and decodes
    // nothing.
    quarn::sprites::TSpritesheetManager manager(std::make_shared<quarn::sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<quarn::sprites::TSpritesheetCache>(500));
    for (int i = 0; i < 400; ++i)
        manager.storeDecompressedSpritesheet(QString("sheet-%1.png").arg(i), std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied));
    // Built once, so that the loop times the lookup and not the making of a QString.
    const QString id = "sheet-123.png";
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.getSpritesheet(id));
}
BENCHMARK(BM_CacheHitThroughGetSpritesheet);

} // namespace
