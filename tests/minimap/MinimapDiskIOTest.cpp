// The minimap's files through the disk thread: tiles round trip as two palette PNGs, a missing, damaged or foreign
// file is reported as no tile (never a crash), only changed tiles are written, the marker file reads back, a damaged
// marker file is kept aside, and a tile whose saved state never arrived is merged with it on disk.

#include "minimap/TMinimapDiskIOAsync.h"

#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// A tile is named by its lowest corner and spans 256 by 256 fields: this one covers x 32000 to
// 32255 and y 31744 to 31999. Pixel positions in the tests are coordinates minus this corner.
const TMinimapTileID diskTestTile(32000, 31744, 7);
const QString diskTestColorFile = QStringLiteral("minimap/Minimap_Color_32000_31744_7.png");
const QString diskTestCostFile = QStringLiteral("minimap/Minimap_WaypointCost_32000_31744_7.png");

// Encodes an image in memory, so that tests can put chosen bytes on disk. The buffer writes into
// the byte array without owning it, so the array is declared first and outlives it.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs the disk thread against a temporary installation and keeps the last answer of each kind.
// Saving is awaited with waitForDone; loading ends with a signal, so a test waits for the matching
// optional to be filled.
class MinimapDiskIO : public ::testing::Test {
protected:
    MinimapDiskIO()
    {
        QObject::connect(diskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded,
            [this](const TMinimapTile& tile) { loaded = tile; });
        QObject::connect(diskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed,
            [this](const TMinimapTileID& tileId) { failed = tileId; });
        QObject::connect(diskIO.get(), &TMinimapDiskIO::loadingMinimapMarkersSucceeded,
            [this](const protobuf::minimap::MinimapMarkerFileContent& content) { markers = content; });
    }

    // Asks for the test tile and waits for the answer.
    void load()
    {
        // Both answers are cleared before asking. One left from an earlier load would end the wait
        // at once and be taken for the new result.
        loaded.reset();
        failed.reset();
        diskIO->loadTileFromFileSystemIfItExists(diskTestTile);
        // A failed assertion leaves just this function, not the test. Callers therefore wrap
        // load() and save() in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(testsupport::waitUntil([this] { return loaded || failed; }));
    }

    void save(const std::shared_ptr<TMinimapTile>& tile)
    {
        diskIO->saveTileToFileSystemIfPossible(tile);
        // Waits until the disk thread has finished, so the files can be inspected as soon as
        // save() returns.
        ASSERT_TRUE(diskIO->waitForDone());
    }

    // Declared first and so destroyed last: the directory still exists while the disk object and
    // its thread are taken down.
    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<shared::TQuarnFileSystemHelper> files = std::make_shared<shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<TMinimapDiskIOAsync> diskIO = std::make_shared<TMinimapDiskIOAsync>(files);
    std::optional<TMinimapTile> loaded;
    std::optional<TMinimapTileID> failed;
    std::optional<protobuf::minimap::MinimapMarkerFileContent> markers;
};

TEST_F(MinimapDiskIO, AChangedTileRoundTripsAsTwoPalettePngs)
{
    auto tile = std::make_shared<TMinimapTile>(diskTestTile);
    // The colour components are multiples of 51 and fit the palette exactly: 51, 102 and 153 are
    // steps 1, 2 and 3, giving the index 1 * 36 + 2 * 6 + 3 = 51. The field lies at pixel (32100 -
    // 32000, 31950 - 31744) = (100, 206).
    tile->setColorAndWaypointCost({ 32100, 31950, 7 }, QColor(51, 102, 153), 120, false);
    // The last field of the tile, pixel (255, 255), in white: 5 * 36 + 5 * 6 + 5 = 215. The final
    // argument true makes the cost read back as 255, whatever cost is passed with it.
    tile->setColorAndWaypointCost({ 32255, 31999, 7 }, QColor(255, 255, 255), 0, true);
    ASSERT_NO_FATAL_FAILURE(save(tile));

    const QImage colorFile = QImage::fromData(installation.readFile(diskTestColorFile), "PNG");
    const QImage costFile = QImage::fromData(installation.readFile(diskTestCostFile), "PNG");
    EXPECT_TRUE(TMinimapTile::isTileImage(colorFile));
    EXPECT_TRUE(TMinimapTile::isTileImage(costFile));
    EXPECT_EQ(costFile.color(255), qRgba(255, 255, 0, 255)) << "the cost palette is written with the file";

    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->origin(), diskTestTile);
    EXPECT_TRUE(loaded->isLoaded());
    // Loading must not count as a change, or each tile that was merely looked at would be written
    // again.
    EXPECT_FALSE(loaded->isDirty());
    EXPECT_EQ(loaded->getColorImage().pixelIndex(100, 206), 51);
    EXPECT_EQ(loaded->getColorImage().pixelIndex(255, 255), 215);
    EXPECT_EQ(loaded->getColorImage().pixelIndex(0, 0), 0);
    EXPECT_EQ(loaded->getWaypointCost({ 32100, 31950, 7 }), 120);
    EXPECT_EQ(loaded->getWaypointCost({ 32255, 31999, 7 }), 255);
    // A field that was never set reads back as 254, different from the 255 of the field set with
    // true.
    EXPECT_EQ(loaded->getWaypointCost({ 32000, 31744, 7 }), 254);
}

TEST_F(MinimapDiskIO, OnlyAChangedTileIsWritten)
{
    // A new tile without any change is not dirty, so saving it creates no file.
    ASSERT_NO_FATAL_FAILURE(save(std::make_shared<TMinimapTile>(diskTestTile)));
    EXPECT_FALSE(QFileInfo::exists(installation.path(diskTestColorFile)));

    // A tile read from disk and merged with live data is written again.
    auto first = std::make_shared<TMinimapTile>(diskTestTile);
    first->setColorIndex({ 32000, 31744, 7 }, 9);
    ASSERT_NO_FATAL_FAILURE(save(first));
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(loaded);
    // Saves an unchanged copy of the loaded tile, which has nothing to write. The files must still
    // serve the later load.
    ASSERT_NO_FATAL_FAILURE(save(std::make_shared<TMinimapTile>(*loaded)));
    auto live = std::make_shared<TMinimapTile>(diskTestTile);
    live->setColorIndex({ 32001, 31744, 7 }, 10);
    // Takes over the loaded pixel (0, 0) while the live pixel (1, 0) stays. The result is dirty,
    // so the save below writes both.
    live->merge(*loaded);
    ASSERT_NO_FATAL_FAILURE(save(live));
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getColorImage().pixelIndex(0, 0), 9);
    EXPECT_EQ(loaded->getColorImage().pixelIndex(1, 0), 10);
}

TEST_F(MinimapDiskIO, AnyUnusablePairOfFilesIsNoTile)
{
    // A valid image of an empty tile, used for either file. A row then fails because of its other
    // half and not because of this one.
    const QByteArray goodPng = pngOf(TMinimapTile(diskTestTile).getColorImage());
    // Has the right size but no palette. The small image below has the right palette but the wrong
    // size, so format and size are refused independently.
    QImage rgb(256, 256, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    QImage small(16, 16, QImage::Format_Indexed8);
    small.setColorTable(TMinimapTile(diskTestTile).getColorImage().colorTable());
    small.fill(3);
    struct TRow {
        const char* name;
        // No value means that the file does not exist; an empty byte array means that it exists
        // with no content. Both have to end as no tile.
        std::optional<QByteArray> color;
        std::optional<QByteArray> cost;
    };
    const TRow rows[] = {
        { "no files", std::nullopt, std::nullopt },
        { "colour without cost", goodPng, std::nullopt },
        { "cost without colour", std::nullopt, goodPng },
        { "empty cost file", goodPng, QByteArray() },
        { "damaged cost file", goodPng, goodPng.left(goodPng.size() / 2) },
        { "not an image", QByteArray("Vellmoor was here"), goodPng },
        { "a true-colour image", goodPng, pngOf(rgb) },
        { "a 16 by 16 tile", pngOf(small), goodPng },
    };
    for (const TRow& row : rows) {
        // Removes what the previous row wrote, since a row without a value relies on the file
        // being absent.
        QFile::remove(installation.path(diskTestColorFile));
        QFile::remove(installation.path(diskTestCostFile));
        if (row.color)
            installation.writeFile(diskTestColorFile, *row.color);
        if (row.cost)
            installation.writeFile(diskTestCostFile, *row.cost);
        ASSERT_NO_FATAL_FAILURE(load()) << row.name;
        EXPECT_FALSE(loaded) << row.name;
        ASSERT_TRUE(failed) << row.name;
        // The failure names the tile that was asked for, so the caller can tell which request is
        // answered.
        EXPECT_EQ(*failed, diskTestTile) << row.name;
        // Nothing on disk was touched by reading.
        if (row.cost) {
            EXPECT_EQ(installation.readFile(diskTestCostFile), *row.cost) << row.name;
        }
    }
}

TEST_F(MinimapDiskIO, AFailedWriteIsLoggedAndLeavesTheOldFiles)
{
    auto first = std::make_shared<TMinimapTile>(diskTestTile);
    first->setColorIndex({ 32000, 31744, 7 }, 9);
    ASSERT_NO_FATAL_FAILURE(save(first));
    // A directory where the colour file should go makes the write fail.
    const QString blocked = installation.path("minimap/Minimap_Color_0_0_7.png");
    // A directory already holding the file's name cannot be replaced by a file, which makes the
    // write fail without depending on access rights.
    ASSERT_TRUE(QDir().mkpath(blocked));
    auto other = std::make_shared<TMinimapTile>(TMinimapTileID(0, 0, 7));
    other->setColorIndex({ 1, 1, 7 }, 9);
    // Set up before the save, because the warning is logged while the disk thread works on it.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    ASSERT_NO_FATAL_FAILURE(save(other));
    EXPECT_TRUE(warnings.text().contains("Failed to write minimap tile at coordinate 0,0,7 to disk due to:"))
        << warnings.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(installation.path("minimap/Minimap_WaypointCost_0_0_7.png")))
        << "the second file is not written after the first failed";
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_TRUE(loaded) << "the other tile's files are intact";
}

TEST_F(MinimapDiskIO, TheMarkerFileReadsBackAsWrittenAndMissingOrEmptyGiveNoMarkers)
{
    // A file that does not exist is an answer too: empty content arrives through the success
    // signal, so the caller is not left waiting.
    diskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(testsupport::waitUntil([this] { return markers.has_value(); }));
    EXPECT_EQ(markers->markers_size(), 0);

    installation.writeFile("minimap/minimapmarkers.bin", QByteArray());
    // Without this reset the wait would accept the previous answer.
    markers.reset();
    diskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(testsupport::waitUntil([this] { return markers.has_value(); }));
    EXPECT_EQ(markers->markers_size(), 0);

    auto content = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
    auto* marker = content->add_markers();
    marker->mutable_coordinate()->set_x(32100);
    marker->mutable_coordinate()->set_y(31950);
    marker->mutable_coordinate()->set_z(7);
    // Above 255, so an icon cut down to one byte would be noticed.
    marker->set_icon(300);
    marker->set_description("Brackenford well");
    // Midnight UTC on 1 January 2021.
    marker->set_last_modified_timestamp(1609459200000ull);
    diskIO->saveMinimapMarkerFileContentToDiskIfPossible(content);
    ASSERT_TRUE(diskIO->waitForDone());
    const QByteArray bytes = installation.readFile("minimap/minimapmarkers.bin");
    // 0x20 is the tag of field 4 with wire type 0 (4 << 3 | 0). The six bytes after it are
    // 1609459200000 in groups of seven bits, lowest first, so the timestamp is stored in
    // milliseconds and needs more than 32 bits.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("2080e0f9d9eb2e"))) << "field 4 as a varint";

    markers.reset();
    diskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(testsupport::waitUntil([this] { return markers.has_value(); }));
    ASSERT_EQ(markers->markers_size(), 1);
    EXPECT_EQ(markers->markers(0).icon(), 300u);
    EXPECT_EQ(markers->markers(0).description(), "Brackenford well");
    EXPECT_EQ(markers->markers(0).coordinate().x(), 32100u);
}

// The files kept aside as damaged, by name.
QStringList damagedMarkerFiles(const testsupport::TTemporaryInstallation& installation)
{
    // Returns bare file names, so callers put the directory in front. The pattern leaves the
    // middle part open and does not match minimapmarkers.bin itself.
    return QDir(installation.basePath() + QStringLiteral("/minimap"))
        .entryList({ QStringLiteral("minimapmarkers.damaged-*.bin") }, QDir::Files);
}

TEST_F(MinimapDiskIO, ADamagedMarkerFileLoadsNothingAndIsKeptAsideBeforeTheNextSave)
{
    auto content = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
    // Two markers are needed so that a cut can hit the second one while the first is still whole.
    // The size is read after adding, so the y values are 31951 and 31952.
    for (const char* description : { "Brackenford well", "Old Mossgate ferry" }) {
        auto* marker = content->add_markers();
        marker->mutable_coordinate()->set_x(32100);
        marker->mutable_coordinate()->set_y(31950 + content->markers_size());
        marker->mutable_coordinate()->set_z(7);
        marker->set_description(description);
    }
    diskIO->saveMinimapMarkerFileContentToDiskIfPossible(content);
    ASSERT_TRUE(diskIO->waitForDone());
    const QByteArray whole = installation.readFile("minimap/minimapmarkers.bin");

    struct TRow {
        const char* name;
        QByteArray bytes;
    };
    // The second row appends the start of another marker: 0x0a is field 1 with a length, and 0x50
    // announces 80 bytes that do not follow. In the third, eleven bytes of 0xff never end a
    // varint, which may have ten bytes at most. The lengths are passed explicitly, so the arrays
    // do not depend on a terminator.
    const std::vector<TRow> rows {
        { "truncated in the second marker", whole.left(whole.size() - 5) },
        { "a record that claims more bytes than follow", whole + QByteArray("\x0a\x50", 2) },
        { "garbage", QByteArray("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 11) },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the files kept by earlier rows, so that the count of exactly one below belongs to
        // this row.
        for (const QString& kept : damagedMarkerFiles(installation))
            QFile::remove(installation.basePath() + QStringLiteral("/minimap/") + kept);
        installation.writeFile("minimap/minimapmarkers.bin", row.bytes);
        testsupport::TLogMessageCollector log(QtWarningMsg);
        markers.reset();
        diskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        ASSERT_TRUE(diskIO->waitForDone());
        // No answer is expected here, so there is none to wait for. The disk thread finishes
        // first, then pending events are delivered; a wrong success signal would have arrived by
        // the check below.
        QCoreApplication::processEvents();
        EXPECT_FALSE(markers.has_value()) << "half a file's markers are never handed out";
        const QStringList kept = damagedMarkerFiles(installation);
        ASSERT_EQ(kept.size(), 1);
        // The damaged file is kept byte for byte, so markers that can still be recovered from it
        // are not lost when the next save writes a new file.
        EXPECT_EQ(installation.readFile(QStringLiteral("minimap/") + kept.front()), row.bytes);
        EXPECT_TRUE(log.text().contains(QStringLiteral("minimap marker file is damaged")));

        // The next save writes a fresh file; the damaged one stays as it was.
        diskIO->saveMinimapMarkerFileContentToDiskIfPossible(content);
        ASSERT_TRUE(diskIO->waitForDone());
        EXPECT_EQ(installation.readFile("minimap/minimapmarkers.bin"), whole);
        EXPECT_EQ(installation.readFile(QStringLiteral("minimap/") + kept.front()), row.bytes);
    }
}

TEST_F(MinimapDiskIO, ATileStillWaitingForItsSavedStateIsMergedWithItOnDisk)
{
    auto saved = std::make_shared<TMinimapTile>(diskTestTile);
    saved->setColorAndWaypointCost({ 32100, 31950, 7 }, QColor(0, 204, 0), 90, false);
    // This field is also set by the live tile and the one before it is not, so the test covers a
    // field known to the disk alone, to both, and to the live tile alone.
    saved->setColorAndWaypointCost({ 32101, 31950, 7 }, QColor(0, 204, 0), 90, false);
    ASSERT_NO_FATAL_FAILURE(save(saved));

    // Seen live this run, its saved state not yet merged.
    auto live = std::make_shared<TMinimapTile>(diskTestTile);
    live->setColorAndWaypointCost({ 32101, 31950, 7 }, QColor(255, 0, 0), 40, false);
    live->setColorAndWaypointCost({ 32102, 31950, 7 }, QColor(255, 0, 0), 40, false);
    // The precondition of the merge: a tile that is not loaded does not yet contain its saved
    // state, and saving it plainly would overwrite the fields that exist only on disk.
    ASSERT_FALSE(live->isLoaded());
    diskIO->mergeTileIntoFileSystemIfPossible(live);
    ASSERT_TRUE(diskIO->waitForDone());

    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->getColor({ 32100, 31950, 7 }), QColor(0, 204, 0)) << "saved exploration kept";
    // Where both know a field, the live value is newer and replaces the saved one. The colours
    // used fit the palette exactly, so they can be compared without rounding.
    EXPECT_EQ(loaded->getColor({ 32101, 31950, 7 }), QColor(255, 0, 0)) << "live wins";
    EXPECT_EQ(loaded->getColor({ 32102, 31950, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(loaded->getWaypointCost({ 32100, 31950, 7 }), 90);
    EXPECT_EQ(loaded->getWaypointCost({ 32102, 31950, 7 }), 40);
}

TEST_F(MinimapDiskIO, ATileWaitingForASavedStateThatDoesNotExistIsWrittenAsItIs)
{
    auto live = std::make_shared<TMinimapTile>(diskTestTile);
    live->setColorAndWaypointCost({ 32102, 31950, 7 }, QColor(255, 0, 0), 40, false);
    diskIO->mergeTileIntoFileSystemIfPossible(live);
    // A second tile, which was never changed, goes through the same call. Having no saved state
    // must not be a reason to write an empty tile.
    diskIO->mergeTileIntoFileSystemIfPossible(std::make_shared<TMinimapTile>(TMinimapTileID(0, 0, 7)));
    // One wait covers both requests, since it ends when the disk thread has no work left.
    ASSERT_TRUE(diskIO->waitForDone());
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->getColor({ 32102, 31950, 7 }), QColor(255, 0, 0));
    EXPECT_FALSE(QFileInfo::exists(installation.basePath() + QStringLiteral("/minimap/Minimap_Color_0_0_7.png")))
        << "an unchanged tile is not written";
}

} // namespace
} // namespace quarn::minimap
