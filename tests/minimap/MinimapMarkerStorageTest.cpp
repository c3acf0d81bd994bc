// The minimap markers: one per field, written as a whole file once per burst of changes, loaded from the file without
// a write, placed by the server at the session's time, deleted by the player's action, and what their QML item reads.

#include "input/TGameActionDeleteMinimapMarker.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "support/TFakeClockService.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// The default time is a fixed moment in UTC, so results don't depend on the clock or time zone,
// and two markers made without a time differ only in the values passed in.
TMinimapMarker makeMarker(const TWorldMapCoordinate& coordinate, uint8_t icon, const QString& description,
    qint64 milliseconds = 1609459200000)
{
    return { coordinate, icon, description, QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC) };
}

// Keeps the order of the list, so comparing the result also checks the order in which the storage
// hands out its markers.
std::vector<TWorldMapCoordinate> coordinatesOf(const TMinimapMarkerStorage::TMarkerList& markers)
{
    std::vector<TWorldMapCoordinate> result;
    for (const auto& marker : markers)
        result.push_back(marker->coordinate);
    return result;
}

// The storage wired to a 0 ms single-shot timer as the client wires it, with every file content it hands out.
class MinimapMarkerStorage : public ::testing::Test {
protected:
    // A change makes the storage request a callback, the request starts the timer, and the timeout
    // calls back into the storage, which then emits the file content. Starting a running timer
    // restarts it, so several changes before the event loop runs lead to one timeout. Content is
    // copied into written, where later changes can't alter it.
    MinimapMarkerStorage()
    {
        timer.setSingleShot(true);
        timer.setInterval(0);
        QObject::connect(&storage, &TMinimapMarkerStorage::requestDelayedCallback, &timer, qOverload<>(&QTimer::start));
        QObject::connect(&timer, &QTimer::timeout, &storage, &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
            [this](const std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>& content) {
                written.push_back(*content);
            });
    }

    TMinimapMarkerStorage storage;
    QTimer timer;
    std::vector<protobuf::minimap::MinimapMarkerFileContent> written;
};

// Three changes give three change signals but a single write, because the write waits for the
// timer. The second marker takes the place of the first, so the file holds two records.
TEST_F(MinimapMarkerStorage, ASecondMarkerOnAFieldReplacesTheFirstAndOnePassWritesOnce)
{
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    storage.setMarker(makeMarker({ 32100, 31950, 7 }, 3, "Brackenford well"));
    storage.setMarker(makeMarker({ 32100, 31950, 7 }, 9, "Brackenford well, dry"));
    storage.setMarker(makeMarker({ 32000, 31990, 7 }, 1, "Tollgate"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(storage.isDirty());
    EXPECT_TRUE(written.empty()) << "nothing before the event loop runs";

    // Lets the 0 ms timer fire, which triggers the write and clears the dirty flag. "Tollgate" was
    // set last but comes first in the file, as 32000 sorts before 32100.
    QCoreApplication::processEvents();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_FALSE(storage.isDirty());
    const auto& file = written.front();
    ASSERT_EQ(file.markers_size(), 2);
    // In coordinate order, every field set.
    EXPECT_EQ(file.markers(0).coordinate().x(), 32000u);
    EXPECT_EQ(file.markers(1).coordinate().x(), 32100u);
    EXPECT_EQ(file.markers(1).coordinate().y(), 31950u);
    EXPECT_EQ(file.markers(1).coordinate().z(), 7u);
    EXPECT_EQ(file.markers(1).icon(), 9u);
    EXPECT_EQ(file.markers(1).description(), "Brackenford well, dry");
    EXPECT_EQ(file.markers(1).last_modified_timestamp(), 1609459200000ull);
    EXPECT_EQ(storage.getMarker({ 32100, 31950, 7 })->icon, 9);
    EXPECT_EQ(storage.getMarker({ 32100, 31951, 7 }), nullptr);

    QCoreApplication::processEvents();
    EXPECT_EQ(written.size(), 1u) << "no change, no write";
}

// Removal marks the storage dirty without regard to whether a marker was there, so the file is
// written again with its one marker. Removing the last marker also writes: without that empty file
// the deleted marker would return at the next load.
TEST_F(MinimapMarkerStorage, RemovingFromAFieldWithoutMarkerStillWritesTheFile)
{
    storage.setMarker(makeMarker({ 32100, 31950, 7 }, 3, "Brackenford well"));
    QCoreApplication::processEvents();
    written.clear();

    storage.removeMarker({ 1, 2, 3 });
    EXPECT_TRUE(storage.isDirty());
    QCoreApplication::processEvents();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().markers_size(), 1);

    storage.removeMarker({ 32100, 31950, 7 });
    QCoreApplication::processEvents();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written.back().markers_size(), 0);
}

// Loading replaces the whole set and leaves the dirty flag as it was. Clearing it would lose a
// change still waiting to be written; setting it would write back what was just read.
TEST_F(MinimapMarkerStorage, LoadingTheFileReplacesTheMarkersKeepsDirtyAndNeverWrites)
{
    protobuf::minimap::MinimapMarkerFileContent file;
    const auto add = [&file](uint32_t x, uint32_t icon, const char* description, uint64_t time) {
        auto* record = file.add_markers();
        record->mutable_coordinate()->set_x(x);
        record->mutable_coordinate()->set_y(500);
        record->mutable_coordinate()->set_z(7);
        record->set_icon(icon);
        record->set_description(description);
        record->set_last_modified_timestamp(time);
    };
    add(700, 300, "Hollow oak", 1000);
    add(600, 4, "Pebble ford", 2000);
    add(700, 5, "Hollow oak, later", 3000);
    // An empty record is not an error: its missing fields read as zero, giving a marker at (0, 0,
    // 0) with time 0.
    file.add_markers(); // every field missing

    storage.setMarker(makeMarker({ 1, 1, 1 }, 1, "Gone after loading"));
    QCoreApplication::processEvents();
    written.clear();
    // Makes the storage dirty without adding a marker. Stopping the timer then holds the write
    // back, so the flag is still set when the file is loaded.
    storage.removeMarker({ 9, 9, 9 });
    ASSERT_TRUE(storage.isDirty());
    timer.stop();

    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    storage.setMarkersFromMinimapMarkerFile(file);
    // One signal for the whole load, not one per record.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.isDirty()) << "a change not yet written stays to be written";
    // Four records give three markers, because two share field (700, 500, 7) and the later one
    // replaces the earlier. The marker set before loading is gone.
    EXPECT_EQ(coordinatesOf(storage.getAllMarkers()),
        (std::vector<TWorldMapCoordinate> { { 0, 0, 0 }, { 600, 500, 7 }, { 700, 500, 7 } }));
    const auto oak = storage.getMarker({ 700, 500, 7 });
    EXPECT_EQ(oak->icon, 5) << "the later record of a field wins";
    EXPECT_EQ(oak->description, QStringLiteral("Hollow oak, later"));
    EXPECT_EQ(oak->lastModified.toMSecsSinceEpoch(), 3000);
    EXPECT_EQ(storage.getMarker({ 0, 0, 0 })->lastModified.toMSecsSinceEpoch(), 0);

    // A storage without any change and without a timer. Loading requests no callback, and calling
    // onDelayedCallback by hand saves nothing, since the dirty flag is not set.
    TMinimapMarkerStorage fresh;
    QSignalSpy freshSaves(&fresh, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
    QSignalSpy freshRequests(&fresh, &TMinimapMarkerStorage::requestDelayedCallback);
    fresh.setMarkersFromMinimapMarkerFile(file);
    fresh.onDelayedCallback();
    EXPECT_FALSE(fresh.isDirty());
    EXPECT_EQ(freshSaves.count(), 0);
    EXPECT_EQ(freshRequests.count(), 0);
}

// The file's icon field is wider than the marker's uint8_t: 300 = 256 + 44, so 44 remains. The
// record has no coordinate and is therefore found at (0, 0, 0).
TEST_F(MinimapMarkerStorage, IconsAboveAByteKeepTheirLowBitsFromTheFile)
{
    protobuf::minimap::MinimapMarkerFileContent file;
    file.add_markers()->set_icon(300);
    storage.setMarkersFromMinimapMarkerFile(file);
    EXPECT_EQ(storage.getMarker({ 0, 0, 0 })->icon, 44);
}

// The accepted range is 0 to 65535 for x and y and 0 to 15 for the floor, limits included. The
// rows with 65536 and 16 are the first values beyond it. One coordinate out of range is enough to
// drop a record, with one warning for it.
TEST_F(MinimapMarkerStorage, MarkersOffTheMapAreLeftOutOfTheFileWithAWarning)
{
    const struct {
        uint32_t x, y, z;
        bool kept;
    } cases[] = {
        { 65535, 65535, 15, true },
        { 65536, 500, 7, false },
        { 500, 65536, 7, false },
        { 500, 500, 16, false },
        { 2147483647, 500, 7, false },
        { 4294967295u, 4294967295u, 4294967295u, false },
        { 0, 0, 0, true },
    };
    protobuf::minimap::MinimapMarkerFileContent file;
    std::vector<TWorldMapCoordinate> kept;
    for (const auto& c : cases) {
        auto* record = file.add_markers();
        record->mutable_coordinate()->set_x(c.x);
        record->mutable_coordinate()->set_y(c.y);
        record->mutable_coordinate()->set_z(c.z);
        record->set_description("Far cairn");
        if (c.kept)
            kept.push_back({ static_cast<int32_t>(c.x), static_cast<int32_t>(c.y), static_cast<int32_t>(c.z) });
    }
    // The rows start with the highest valid coordinate and end with the lowest, while the storage
    // returns coordinate order, so the expected list has to be sorted first.
    std::sort(kept.begin(), kept.end());
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    storage.setMarkersFromMinimapMarkerFile(file);
    EXPECT_EQ(coordinatesOf(storage.getAllMarkers()), kept);
    // Five of the seven rows are off the map. The warning text contains the coordinate as a
    // number, which helps to find the record in the file.
    EXPECT_EQ(warnings.messages().size(), 5) << warnings.text().toStdString();
    EXPECT_TRUE(warnings.text().contains("2147483647")) << warnings.text().toStdString();
}

// The filter keeps x values that are not multiples of 20: 10 and 30 stay, 20 and 40 go. They were
// inserted as 30 before 10 and must come out the other way round.
TEST_F(MinimapMarkerStorage, FilteredMarkersComeInCoordinateOrder)
{
    for (const int x : { 30, 10, 20, 40 })
        storage.setMarker(makeMarker({ x, 5, 7 }, 0, "Cairn"));
    const auto matching
        = storage.getMarkersMatching([](const TWorldMapCoordinate& coordinate) { return coordinate.x % 20 != 0; });
    EXPECT_EQ(coordinatesOf(matching), (std::vector<TWorldMapCoordinate> { { 10, 5, 7 }, { 30, 5, 7 } }));
}

// Uses its own storage, which has no timer attached, so the marker stays unsaved and the dirty
// flag can be checked at the end.
TEST_F(MinimapMarkerStorage, TheServersMarkerIsSetAtTheSessionsTime)
{
    auto markers = std::make_shared<TMinimapMarkerStorage>();
    // The fake clock is given nanoseconds: 1700000000123 ms * 1000000. The marker has to come back
    // with the same milliseconds, so the odd 123 at the end would reveal rounding to seconds.
    auto clock = std::make_shared<testsupport::TFakeClockService>(1700000000123LL * 1000000);
    TMinimapProtocolMessageHandler handler(markers, clock);

    // Map data without a static marker must not create one; reading the absent field would
    // otherwise yield a marker at (0, 0, 0).
    protobuf::protocol::GameserverMessageCyclopediaMapData withoutMarker;
    withoutMarker.mutable_area_unlock();
    handler.handleCyclopediaMapDataMessage(withoutMarker);
    EXPECT_TRUE(markers->getAllMarkers().empty());

    protobuf::protocol::GameserverMessageCyclopediaMapData message;
    auto* staticMarker = message.mutable_static_marker();
    staticMarker->mutable_position()->set_x(32200);
    staticMarker->mutable_position()->set_y(31800);
    staticMarker->mutable_position()->set_z(6);
    // 263 doesn't fit the marker's byte and is kept as 263 - 256 = 7. The description is UTF-8,
    // its three escaped bytes forming one character, so decoding it as Latin-1 would fail the
    // comparison below.
    staticMarker->set_icon(263);
    staticMarker->set_description("Wardens\xe2\x80\x99 camp");
    handler.handleCyclopediaMapDataMessage(message);

    const auto marker = markers->getMarker({ 32200, 31800, 6 });
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->icon, 7);
    EXPECT_EQ(marker->description, QString::fromUtf8("Wardens\xe2\x80\x99 camp"));
    EXPECT_EQ(marker->lastModified.toMSecsSinceEpoch(), 1700000000123LL);
    EXPECT_TRUE(markers->isDirty());
}

// The handler sees game actions of other kinds too. An action for creating a marker on the very
// same field and a null action must both leave the marker alone; the delete action for that field
// removes it.
TEST_F(MinimapMarkerStorage, TheDeleteActionRemovesTheMarkerAndOtherActionsDoNothing)
{
    auto markers = std::make_shared<TMinimapMarkerStorage>();
    markers->setMarker(makeMarker({ 5, 6, 7 }, 2, "Lantern post"));
    TMinimapMarkerGameActionHandler handler(markers);

    handler.handleGameAction(
        std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(TWorldMapCoordinate(5, 6, 7)));
    handler.handleGameAction(nullptr);
    EXPECT_NE(markers->getMarker({ 5, 6, 7 }), nullptr);

    handler.handleGameAction(std::make_shared<input::TGameActionDeleteMinimapMarker>(TWorldMapCoordinate(5, 6, 7)));
    EXPECT_EQ(markers->getMarker({ 5, 6, 7 }), nullptr);
}

// The rows cover both ends of the icon's range. The icon is a uint8_t, a character type in C++, so
// it has to be turned into digits as a number: 17 must give "17" and not the character with that
// code.
TEST(MinimapMarkerQmlRenderInfo, TheSymbolNamesTheMarkerImageProviderAndTheIcon)
{
    struct TRow {
        uint8_t icon;
        const char* symbol;
    };
    for (const TRow& row : { TRow { 17, "image://minimap-markers/17" }, TRow { 0, "image://minimap-markers/0" },
             TRow { 255, "image://minimap-markers/255" } }) {
        TMinimapMarkerQmlRenderInfo info;
        info.setMarker(makeMarker({ 1, 2, 3 }, row.icon, "Signpost"));
        EXPECT_EQ(info.symbol(), QString::fromLatin1(row.symbol));
    }
}

// Bindings in QML re-evaluate on a property's signal, so setMarker compares old and new values and
// announces only what differs.
TEST(MinimapMarkerQmlRenderInfo, EachChangedValueAnnouncesOnlyItsOwnProperty)
{
    TMinimapMarkerQmlRenderInfo info;
    EXPECT_EQ(info.lastModifiedTimestamp().toMSecsSinceEpoch(), 0);
    info.setMarker(makeMarker({ 1, 2, 3 }, 4, "Signpost"));
    // The spies are attached after the first marker was set, so the signals from filling the empty
    // object are not counted.
    QSignalSpy tooltip(&info, &TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy symbol(&info, &TMinimapMarkerQmlRenderInfo::symbolChanged);
    QSignalSpy time(&info, &TMinimapMarkerQmlRenderInfo::lastModifiedTimestampChanged);

    info.setMarker(makeMarker({ 1, 2, 3 }, 4, "Signpost at the fork"));
    EXPECT_EQ(std::make_tuple(tooltip.count(), symbol.count(), time.count()), std::make_tuple(1, 0, 0));
    EXPECT_EQ(info.tooltiptext(), QStringLiteral("Signpost at the fork"));

    // The counts add up over both calls. This marker changes the icon and the time but repeats the
    // text, so the tooltip count stays at 1 while the other two rise from 0 to 1.
    info.setMarker(makeMarker({ 1, 2, 3 }, 5, "Signpost at the fork", 5));
    EXPECT_EQ(std::make_tuple(tooltip.count(), symbol.count(), time.count()), std::make_tuple(1, 1, 1));
}

} // namespace
} // namespace quarn::minimap
