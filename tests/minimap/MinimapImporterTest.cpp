// The import of an older client's explored map: both file formats with their byte orders, short and damaged files,
// marker sections that end early, unpacking to the wrong size; and the import itself, which returns at once, reports
// its counts, keeps this client's own exploration on disk and merges into a tile the minimap holds.

#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapImporter.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QDataStream>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// Packs bytes as a raw deflate stream: negative window bits make zlib leave out its header and
// checksum, which is the form the browser lines carry inside their base64 text. The output buffer
// is sized with deflateBound for this very stream, so one deflate call with Z_FINISH can complete
// the stream and no loop is needed.
QByteArray rawDeflate(const QByteArray& bytes)
{
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(static_cast<int>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), Qt::Uninitialized);
    // zlib declares next_in as a pointer to non-const bytes but doesn't write through it, so the
    // cast leaves the caller's array unchanged.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // The buffer was allocated at its upper bound. Cutting it to total_out drops the uninitialized
    // tail, which would otherwise follow the stream as garbage.
    packed.truncate(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// One marker as automapFile writes it. The icon is held in 32 bits, wider than the importer keeps,
// so that a value such as 300 can be put into a file.
struct TAutomapMarker {
    quint32 x;
    quint32 y;
    quint32 icon;
    QByteArray description;
};

// A stand-alone automap file: colours and costs (65536 bytes each unless cut), an optional marker count and markers.
QByteArray automapFile(const QByteArray& colours, const QByteArray& costs, std::optional<quint32> count = std::nullopt,
    const std::vector<TAutomapMarker>& markers = {})
{
    // The stream below opens this array with Append, so whatever it writes lands behind the
    // colours and costs. Cut areas passed by a caller are joined as they are, without padding.
    QByteArray bytes = colours + costs;
    QDataStream stream(&bytes, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    // Without a count the file ends after the costs. The count is written as given and is
    // independent of the number of markers, which lets a test claim more or fewer than follow.
    if (count)
        stream << *count;
    for (const TAutomapMarker& marker : markers) {
        // A marker takes 14 bytes before its text: three 4-byte numbers and a 2-byte length. "Old
        // mill" therefore takes 22 bytes and "Weir" 18.
        stream << marker.x << marker.y << marker.icon << static_cast<quint16>(marker.description.size());
        // Raw bytes are needed here, because streaming a QByteArray with << would put a second,
        // 4-byte length in front of the text.
        stream.writeRawData(marker.description.constData(), marker.description.size());
    }
    return bytes;
}

// One full block of colours or costs with the same value in all 65536 fields; a test then
// overwrites the few fields it looks at.
QByteArray area(char fill = 0)
{
    return QByteArray(TMinimapImporter::areaBytes, fill);
}

// Opening with WriteOnly truncates, so a test may write the same name again for its next case. The
// file is closed when the function returns, hence its content is complete before a caller reads
// the path.
QString writeFile(const QTemporaryDir& directory, const QString& name, const QByteArray& bytes)
{
    QFile file(directory.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Compact JSON has no line breaks, which keeps the object on a single line; the browser file holds
// one object per line. The two blocks are passed in already packed, so a caller can hand over
// damaged or wrongly sized data.
QByteArray browserLine(
    int x, int y, int z, const QByteArray& packedColours, const QByteArray& packedCosts, const QJsonArray& markers = {})
{
    const QJsonObject object { { "x", x }, { "y", y }, { "z", z },
        { "colordata", QString::fromLatin1(packedColours.toBase64()) },
        { "waypoints", QString::fromLatin1(packedCosts.toBase64()) }, { "mapmarkers", markers } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(MinimapImporter, AnAutomapFilesNameGivesItsArea)
{
    struct TRow {
        const char* name;
        std::optional<TMinimapTileID> origin;
    };
    // The digits split 3-3-2 into x, y and floor, with x and y counted in areas of 256 fields: 126
    // * 256 = 32256, 124 * 256 = 31744, floor 7. The extension may be absent. Rejected are a
    // letter among the digits, a ninth digit, floor 16, and a sign, which has the right length and
    // would pass a plain number conversion.
    for (const TRow& row : { TRow { "12612407.map", TMinimapTileID(32256, 31744, 7) },
             TRow { "00000000", TMinimapTileID(0, 0, 0) }, TRow { "notes.txt", std::nullopt },
             TRow { "1261240x.map", std::nullopt }, TRow { "126124070.map", std::nullopt },
             TRow { "12612416.map", std::nullopt }, TRow { "+1261240.map", std::nullopt } }) {
        EXPECT_EQ(TMinimapImporter::automapAreaOfFileName(QString::fromLatin1(row.name)), row.origin) << row.name;
    }
}

// Index = (x - origin x) * 256 + (y - origin y), so index 1 is a step in y and index 256 a step in
// x. The two fields get different colours and costs, so swapped axes would fail the checks.
TEST(MinimapImporter, AStandaloneFileIsReadFieldByFieldInXMajorOrder)
{
    QTemporaryDir directory;
    QByteArray colours = area();
    QByteArray costs = area(char(100));
    colours[1] = char(180); // (origin x, origin y + 1)
    colours[256] = char(5); // (origin x + 1, origin y)
    costs[1] = char(252);
    costs[256] = char(255);
    const auto read = TMinimapImporter::readStandaloneAutomapFile(
        QFileInfo(writeFile(directory, "12612407.map", automapFile(colours, costs))));
    ASSERT_TRUE(read && read->tile);
    const TMinimapTile& tile = *read->tile;
    EXPECT_EQ(tile.origin(), TMinimapTileID(32256, 31744, 7));
    EXPECT_EQ(tile.getColor({ 32256, 31745, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(tile.getColor({ 32257, 31744, 7 }), QColor(0, 0, 255));
    // Cost 252 comes back as 250, while 255 has to stay 255. Rounding down everything above 250
    // would lose that distinction.
    EXPECT_EQ(tile.getWaypointCost({ 32256, 31745, 7 }), 250) << "251 to 254 are stored as 250";
    EXPECT_EQ(tile.getWaypointCost({ 32257, 31744, 7 }), 255);
    // Offset (44, 56) was not overwritten and shows the fill value, so the block as a whole was
    // read and not just its start.
    EXPECT_EQ(tile.getWaypointCost({ 32300, 31800, 7 }), 100);
    EXPECT_TRUE(tile.isLoaded());
    EXPECT_TRUE(read->markers.empty()) << "a file that ends after the costs has no markers";
}

// A tile needs both complete blocks, whereas the marker section is optional and may stop early.
// Ending between two markers is quiet; ending inside one gives a warning, and the markers read
// before it are kept.
TEST(MinimapImporter, ShortFilesAndMarkerSectionsEndWhereTheFileEnds)
{
    QTemporaryDir directory;
    const std::vector<TAutomapMarker> markers { { 32300, 31800, 300, "Old mill" }, { 32301, 31800, 2, "Weir" } };
    struct TRow {
        const char* name;
        QByteArray bytes;
        bool tile;
        std::vector<QString> descriptions;
        const char* warning;
    };
    // Chopping two bytes leaves "We" behind a length that still says 4, so the second marker
    // breaks off inside its description.
    QByteArray cutDescription = automapFile(area(), area(), 2u, markers);
    cutDescription.chop(2);
    // 100000 bytes are the full 65536 of colours and 34464 of costs, hence the complaint about
    // costs. In the last row the count claims 4294967295 markers: the reader has to stop at the
    // end of the file and must not take the count as a size to rely on.
    const std::vector<TRow> rows {
        { "short costs", automapFile(area(), area()).left(100000), false, {}, "Failed to read all waypointcost data" },
        { "short colours", area().left(1000), false, {}, "Failed to read all color data" },
        { "count only", automapFile(area(), area(), 5u), true, {}, nullptr },
        { "count beyond the markers", automapFile(area(), area(), 9u, markers), true, { "Old mill", "Weir" }, nullptr },
        { "count below the markers", automapFile(area(), area(), 1u, markers), true, { "Old mill" }, nullptr },
        { "description cut short", cutDescription, true, { "Old mill" }, "Failed to read all marker data" },
        { "a huge count and nothing", automapFile(area(), area(), 0xFFFFFFFFu), true, {}, nullptr },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new collector per row keeps the warnings of one case from satisfying or failing the
        // next.
        testsupport::TLogMessageCollector log(QtWarningMsg);
        const auto read
            = TMinimapImporter::readStandaloneAutomapFile(QFileInfo(writeFile(directory, "12612407.map", row.bytes)));
        // Both no result and a result without a tile count as "no tile" here; the row doesn't tell
        // them apart.
        EXPECT_EQ(read && read->tile, row.tile);
        std::vector<QString> descriptions;
        if (read)
            for (const auto& marker : read->markers)
                descriptions.push_back(marker.description);
        EXPECT_EQ(descriptions, row.descriptions);
        if (row.warning)
            EXPECT_TRUE(log.text().contains(QLatin1String(row.warning))) << log.text().toStdString();
        else
            EXPECT_TRUE(log.text().isEmpty()) << log.text().toStdString();
    }
    const auto read = TMinimapImporter::readStandaloneAutomapFile(
        QFileInfo(writeFile(directory, "12612407.map", automapFile(area(), area(), 2u, markers))));
    // Markers in the file have no floor, so it comes from the file name. The icon keeps its low
    // byte, 300 - 256 = 44, and the time is set to 0 because the format stores none.
    ASSERT_EQ(read->markers.size(), 2u);
    EXPECT_EQ(read->markers[0].coordinate, TWorldMapCoordinate(32300, 31800, 7)) << "the floor is the area's";
    EXPECT_EQ(read->markers[0].icon, 44);
    EXPECT_EQ(read->markers[0].lastModified.toSecsSinceEpoch(), 0);
}

// The content has the full 131072 bytes and would read as a tile, but without an area name there
// is no origin to place it at. The file gives no result and a warning says why.
TEST(MinimapImporter, ALargeFileWithoutAnAreaNameIsSkipped)
{
    QTemporaryDir directory;
    testsupport::TLogMessageCollector log(QtWarningMsg);
    EXPECT_FALSE(TMinimapImporter::readStandaloneAutomapFile(
        QFileInfo(writeFile(directory, "notes.txt", automapFile(area(char(7)), area())))));
    EXPECT_TRUE(log.text().contains(QStringLiteral("is not named after an automap area")));
}

// Here the index is (y - origin y) * 256 + (x - origin x), the transpose of the stand-alone
// format: index 1 is now a step in x and 256 a step in y. Using one format's order for the other
// would mirror the map along its diagonal.
TEST(MinimapImporter, ABrowserLineIsReadInYMajorOrderWithItsMarkers)
{
    QByteArray colours = area();
    QByteArray costs = area(char(30));
    colours[1] = char(180); // (x + 1, y)
    colours[256] = char(5); // (x, y + 1)
    costs[1] = char(255);
    // Four markers, of which two survive. The first has icon 263, kept as 263 - 256 = 7; the
    // second has a number as description and is kept with empty text; the third has no description
    // and the fourth lies on floor 99, so both are dropped.
    const QJsonArray markers { QJsonObject { { "x", 1000 }, { "y", 1001 }, { "z", 7 }, { "type", 263 },
                                   { "description", "Toll bridge" } },
        QJsonObject { { "x", 1002 }, { "y", 1001 }, { "z", 7 }, { "type", 1 }, { "description", 5 } },
        QJsonObject { { "x", 1003 }, { "y", 1001 }, { "z", 7 }, { "type", 1 } },
        QJsonObject { { "x", 1004 }, { "y", 1001 }, { "z", 99 }, { "type", 1 }, { "description", "Deep" } } };
    const auto read = TMinimapImporter::readBrowserMinimapLine(
        browserLine(768, 768, 7, rawDeflate(colours), rawDeflate(costs), markers));
    ASSERT_TRUE(read && read->tile);
    EXPECT_EQ(read->tile->getColor({ 769, 768, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(read->tile->getColor({ 768, 769, 7 }), QColor(0, 0, 255));
    EXPECT_EQ(read->tile->getWaypointCost({ 769, 768, 7 }), 255);
    EXPECT_EQ(read->tile->getWaypointCost({ 800, 800, 7 }), 30);
    ASSERT_EQ(read->markers.size(), 2u) << "a marker without description or off the floors is left out";
    EXPECT_EQ(read->markers[0].icon, 7);
    EXPECT_EQ(read->markers[0].description, QStringLiteral("Toll bridge"));
    EXPECT_TRUE(read->markers[1].description.isEmpty()) << "a description that is no text reads as empty";

    // These give no result at all, not merely one without a tile: text that isn't JSON, an array
    // in place of an object, an object without mapmarkers, and one whose x is a string.
    for (const QByteArray& wrongShape : { QByteArray("not json"), QByteArray("[1,2]"),
             QByteArray(R"({"x":0,"y":0,"z":7,"colordata":"","waypoints":""})"),
             QByteArray(R"({"x":"0","y":0,"z":7,"colordata":"","waypoints":"","mapmarkers":[]})") })
        EXPECT_FALSE(TMinimapImporter::readBrowserMinimapLine(wrongShape)) << wrongShape.toStdString();
}

// A bad colour block costs the line its tile but not its markers, since they come from a separate
// JSON field. The size must be exactly 65536: one byte less and one byte more are both refused,
// and the log names the size found.
TEST(MinimapImporter, DataOfTheWrongSizeOrMalformedGivesNoTileButKeepsTheMarkers)
{
    const QJsonArray markers { QJsonObject {
        { "x", 10 }, { "y", 10 }, { "z", 7 }, { "type", 1 }, { "description", "Ford" } } };
    struct TRow {
        const char* name;
        QByteArray packedColours;
        const char* logged;
    };
    QByteArray malformed = rawDeflate(area(char(3)));
    // In raw deflate the low three bits of the first byte hold the last-block flag and the block
    // type. 0xFF sets the type to 3, which is reserved, so unpacking fails at the very first
    // block.
    malformed[0] = char(0xFF);
    // The last row feeds 20 plain bytes to the unpacker and checks only the start of the message,
    // leaving open whether a number or "malformed" follows.
    for (const TRow& row : { TRow { "65535 bytes", rawDeflate(area().left(65535)), "size: 65535" },
             TRow { "65537 bytes", rawDeflate(area() + "x"), "size: 65537" },
             TRow { "malformed", malformed, "size: malformed" },
             TRow { "not packed at all", area().left(20), "size:" } }) {
        SCOPED_TRACE(row.name);
        testsupport::TLogMessageCollector log(QtWarningMsg);
        const auto read = TMinimapImporter::readBrowserMinimapLine(
            browserLine(0, 0, 7, row.packedColours, rawDeflate(area()), markers));
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->tile);
        EXPECT_EQ(read->markers.size(), 1u);
        EXPECT_TRUE(log.text().contains(QLatin1String("Minimap data did not decompress into expected size")));
        EXPECT_TRUE(log.text().contains(QLatin1String(row.logged))) << log.text().toStdString();
    }
    // The good case, for contrast: exactly 65536 bytes go through packing and unpacking unchanged.
    EXPECT_EQ(TMinimapImporter::inflateMinimapData(rawDeflate(area(char(9)))), area(char(9)));
}

// The importer on a real installation's minimap directory and the client's three minimap services.
class MinimapImport : public ::testing::Test {
protected:
    // Wires storage and disk as a loop: the storage asks for a tile, the disk side answers with
    // success or failure. Success is queued, so a loaded tile reaches the storage only once the
    // event loop runs, and a test has to wait for it. The members exist by now, because their
    // initialisers run before this body.
    MinimapImport()
    {
        QObject::connect(tiles.get(), &minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk, diskIO.get(),
            &minimap::TMinimapDiskIO::loadTileFromFileSystemIfItExists);
        QObject::connect(diskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapTileSucceeded, tiles.get(),
            &minimap::TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
        QObject::connect(diskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapTileFailed, tiles.get(),
            &minimap::TMinimapTileStorage::loadingMinimapTileFailed);
    }

    // Reads a tile back through a separate reader on the same directory. Using diskIO would also
    // deliver the tile to the storage through the fixture's connections. An empty result means the
    // load failed, as for a tile without a file; if no answer comes in time, the expectation fails
    // as well.
    std::optional<TMinimapTile> loadFromDisk(const TMinimapTileID& tileId)
    {
        std::optional<TMinimapTile> loaded;
        bool answered = false;
        minimap::TMinimapDiskIOAsync reader(files);
        QObject::connect(&reader, &minimap::TMinimapDiskIO::loadingMinimapTileSucceeded, [&](const TMinimapTile& tile) {
            loaded = tile;
            answered = true;
        });
        QObject::connect(&reader, &minimap::TMinimapDiskIO::loadingMinimapTileFailed, [&] { answered = true; });
        reader.loadTileFromFileSystemIfItExists(tileId);
        EXPECT_TRUE(testsupport::waitUntil([&] { return answered; }));
        return loaded;
    }

    // Declared first and so destroyed last: the directory outlives the services working in it. The
    // importer comes after the three services it is given, and the spy after the importer it
    // watches.
    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<shared::TQuarnFileSystemHelper> files = std::make_shared<shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<minimap::TMinimapDiskIOAsync> diskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(files);
    std::shared_ptr<minimap::TMinimapTileStorage> tiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    TMinimapImporter importer { tiles, markers, diskIO };
    QSignalSpy finished { &importer, &TMinimapImporter::finished };
};

// Two of the three files are named after an area, which gives 2 tiles and 1 marker. Where both
// clients know a field, this client's colour and cost win; a marker on an occupied field is
// replaced by the imported one.
TEST_F(MinimapImport, ADirectoryImportReturnsAtOnceKeepsOwnExplorationAndReportsItsCounts)
{
    // This client explored (1, 1) of area (256, 0, 7) already; the older client saw (1, 1) and (2, 2) otherwise.
    auto own = std::make_shared<TMinimapTile>(TMinimapTileID(256, 0, 7));
    own->setColorAndWaypointCost({ 257, 1, 7 }, QColor(0, 255, 0), 40, false);
    diskIO->saveTileToFileSystemIfPossible(own);
    // The save runs in the background. Without this wait the import could look for the tile before
    // its file exists and find nothing to merge with.
    ASSERT_TRUE(diskIO->waitForDone());

    QTemporaryDir directory;
    QByteArray colours = area();
    // Offsets (1, 1) and (2, 2) are fields (257, 1) and (258, 2), since 001 in the name gives
    // origin x 1 * 256 = 256. The first collides with the field explored above, the second is new.
    colours[1 * 256 + 1] = char(180);
    colours[2 * 256 + 2] = char(5);
    writeFile(directory, "00100007.map", automapFile(colours, area(char(60)), 1u, { { 300, 20, 9, "Hay barn" } }));
    writeFile(directory, "00200007.map", automapFile(area(char(5)), area(char(60))));
    writeFile(directory, "readme.txt", automapFile(area(char(5)), area(char(60))));
    markers->setMarker({ { 300, 20, 7 }, 1, QStringLiteral("Replaced by the import"), QDateTime() });

    ASSERT_TRUE(importer.importStandaloneAutomapDirectory(directory.path()));
    // The spy is still empty because no event loop has run since the call. The second call must be
    // refused while the first import is under way, and isRunning is false again once finished has
    // arrived.
    EXPECT_EQ(finished.count(), 0) << "the work goes on after the call";
    EXPECT_FALSE(importer.importStandaloneAutomapDirectory(directory.path())) << "one import at a time";
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 1);
    EXPECT_FALSE(importer.isRunning());

    const auto merged = loadFromDisk({ 256, 0, 7 });
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->getColor({ 257, 1, 7 }), QColor(0, 255, 0)) << "this client's exploration stays";
    EXPECT_EQ(merged->getWaypointCost({ 257, 1, 7 }), 40);
    EXPECT_EQ(merged->getColor({ 258, 2, 7 }), QColor(0, 0, 255)) << "the older client's fills the rest";
    const auto second = loadFromDisk({ 512, 0, 7 });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getColor({ 600, 100, 7 }), QColor(0, 0, 255));
    EXPECT_FALSE(loadFromDisk({ 0, 0, 0 })) << "the file without an area name is left alone";
    const auto marker = markers->getMarker({ 300, 20, 7 });
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->description, QStringLiteral("Hay barn"));
    EXPECT_EQ(marker->icon, 9);
}

// The tile is held in memory this time, so the import has to merge into that object and not just
// into a file. A line that can't be read is passed over and the lines after it still count.
TEST_F(MinimapImport, ABrowserImportMergesIntoAHeldTileWhereTheLiveFieldsWin)
{
    tiles->setFieldData({ 1, 1, 7 }, QColor(0, 255, 0), 40, false, false);
    // The load must have been answered before the import starts, so that the import meets a
    // settled tile and not one still waiting for the disk.
    ASSERT_TRUE(testsupport::waitUntil([&] { return tiles->getTiles().at({ 0, 0, 7 })->isLoaded(); }));
    QByteArray colours = area(char(5));
    QTemporaryDir directory;
    // Three lines: a good tile, text that isn't JSON, and a line with a 5-byte colour block that
    // gives no tile but does give its marker. That makes the reported counts 1 and 1.
    const QString file = writeFile(directory, "minimap.txt",
        browserLine(0, 0, 7, rawDeflate(colours), rawDeflate(area(char(60)))) + "\nnot a line of the map\n"
            + browserLine(0, 0, 8, rawDeflate(area().left(5)), rawDeflate(area()),
                QJsonArray {
                    QJsonObject { { "x", 5 }, { "y", 6 }, { "z", 8 }, { "type", 3 }, { "description", "Well" } } }));
    ASSERT_TRUE(importer.importBrowserMinimapFile(file));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 1);
    const auto held = tiles->getTiles().at({ 0, 0, 7 });
    EXPECT_EQ(held->getColor({ 1, 1, 7 }), QColor(0, 255, 0));
    EXPECT_EQ(held->getColor({ 2, 2, 7 }), QColor(0, 0, 255));
    EXPECT_NE(markers->getMarker({ 5, 6, 8 }), nullptr);
}

// Destroys the importer right after it started on 30 files, named 00000107.map to 02900107.map, so
// that work is likely still pending. The disk service belongs to the fixture and lives on.
TEST_F(MinimapImport, AnImporterGoneBeforeItsWorkEndedLeavesNothingBehind)
{
    QTemporaryDir directory;
    for (int i = 0; i < 30; ++i)
        writeFile(directory,
            QStringLiteral("%1%2%3.map")
                .arg(i, 3, 10, QLatin1Char('0'))
                .arg(1, 3, 10, QLatin1Char('0'))
                .arg(7, 2, 10, QLatin1Char('0')),
            automapFile(area(char(5)), area()));
    {
        TMinimapImporter shortLived(tiles, markers, diskIO);
        ASSERT_TRUE(shortLived.importStandaloneAutomapDirectory(directory.path()));
    }
    // Gives calls already queued by the background work a chance to run; one that still reached
    // for the destroyed importer would show up here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(diskIO->waitForDone());
}

} // namespace
} // namespace quarn::minimap
