// The cyclopedia map's hot paths. Its draw commands for a view over the eight floors above ground (64 map pictures,
// 2,000 marker icons, 100 highlighted sub-areas): a frame in which the storage is told of a camera signal but the
// view stays, beside a plain loop that fills a reserved vector with as many rectangle-and-id records, and the whole
// tree built anew; a drag of the map, frame by frame. And what lies under the pointer on every mouse move, among
// 4,000 icons and 1,000 sub-areas: the icon index's rebuild and point query beside a scan of the same rectangles with
// the same answers.

#include "MinimapBenchApplication.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/render/MinimapRenderIcons.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "protobuf/map.pb.h"
#include "renderer/TResourceSpritesManager.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"
#include "worldmap/TWorldMapCamera.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace pm = quarn::protobuf::map;
using quarn::minimap::TMinimapRenderInfoStorage;
using quarn::worldmap::TGenericWorldMapAreaData;

constexpr int32_t left = 1000;
constexpr int32_t top = 1000;

void setCoordinate(quarn::protobuf::shared::Coordinate& target, int32_t x, int32_t y, int32_t z)
{
    target.set_x(static_cast<uint32_t>(x));
    target.set_y(static_cast<uint32_t>(y));
    target.set_z(static_cast<uint32_t>(z));
}

class TOpaqueSprite : public quarn::sprites::TSprite {
public:
    explicit TOpaqueSprite(QSize size)
        : TSprite(size, 1.0)
        , m_image(size, QImage::Format_ARGB32)
    {
        m_image.fill(Qt::white);
    }
    QImage getImage() const override { return m_image; }

private:
    QImage m_image;
};

// A map of `subAreaColumns` × `subAreaColumns` sub-areas of `cell` fields on the ground floor (floor 0 here, the
// camera's), each with an opaque mask, one satellite picture per `pictureFields` square on each of the floors 0 to 7
// where the camera sees it, and `markers` minimap markers spread over the view, all of them shown.
struct TMapScene {
    TMapScene(int subAreaColumns, int cell, QSize pictureFields, int markerCount, int viewFields)
    {
        quarn::minimapbench::ensureMinimapBenchApplication();
        pm::Map map;
        for (int index = 0; index < subAreaColumns * subAreaColumns; ++index) {
            const uint32_t id = static_cast<uint32_t>(100 + index);
            auto* subArea = map.add_areas();
            subArea->set_area_id(id);
            subArea->set_name("Quarter " + std::to_string(index));
            subArea->set_area_type(pm::AREA_TYPE_SUBAREA);
            auto* mask = map.add_resource_files();
            mask->set_file_type(pm::MAP_FILE_TYPE_SUBAREA);
            setCoordinate(*mask->mutable_top_left_coordinate(), left + index % subAreaColumns * cell,
                top + index / subAreaColumns * cell, 0);
            mask->set_file_name("mask-" + std::to_string(index) + ".png");
            mask->set_fields_width(static_cast<uint32_t>(cell));
            mask->set_fields_height(static_cast<uint32_t>(cell));
            mask->set_area_id(id);
        }
        // A picture seen from floor 0 lies moved by its floor along the diagonal.
        const int columns = viewFields / pictureFields.width();
        const int rows = viewFields / pictureFields.height();
        for (int z = 0; z <= 7; ++z)
            for (int index = 0; index < columns * rows; ++index) {
                auto* picture = map.add_resource_files();
                picture->set_file_type(pm::MAP_FILE_TYPE_SATELLITE);
                setCoordinate(*picture->mutable_top_left_coordinate(),
                    left - z + index % columns * pictureFields.width(),
                    top - z + index / columns * pictureFields.height(), z);
                picture->set_file_name("satellite-" + std::to_string(z) + "-" + std::to_string(index) + ".png");
                picture->set_fields_width(static_cast<uint32_t>(pictureFields.width()));
                picture->set_fields_height(static_cast<uint32_t>(pictureFields.height()));
                picture->set_scale_factor(1.0);
            }
        setCoordinate(*map.mutable_top_left_tile_coordinate(), left, top, 0);
        setCoordinate(*map.mutable_bottom_right_tile_coordinate(), left + viewFields, top + viewFields, 0);
        staticData->loadMapAsset(QByteArray::fromStdString(map.SerializeAsString()));
        for (int index = 0; index < subAreaColumns * subAreaColumns; ++index)
            staticData->handleGameAction(std::make_shared<quarn::input::TGameActionSpriteResolved>(
                std::make_unique<quarn::sprites::TAssetSpritesheetIdentifier>(
                    QString("mask-%1.png").arg(index), 0.03125F),
                std::make_shared<TOpaqueSprite>(QSize(cell, cell))));
        const int markersPerRow = static_cast<int>(std::ceil(std::sqrt(markerCount)));
        const int spacing = std::max(1, viewFields / markersPerRow);
        for (int index = 0; index < markerCount; ++index)
            markers->setMarker({ { left + index % markersPerRow * spacing, top + index / markersPerRow * spacing, 0 },
                static_cast<uint8_t>(index % 20), QStringLiteral("Waymark"), QDateTime() });

        storage->setCyclopediaMapStaticDataStorage(staticData);
        storage->setResourceSpritesManager(&icons);
        QList<bool> everyIcon;
        for (int icon = 0; icon < TMinimapRenderInfoStorage::markerIconCount; ++icon)
            everyIcon.append(true);
        storage->setMinimapMarkersFilter(everyIcon);
        storage->getCamera()->setSize(QSize(viewFields * 32, viewFields * 32));
        storage->getCamera()->setViewportOrigin({ left * 32, top * 32, 0 });
    }

    std::shared_ptr<quarn::minimap::TMinimapMarkerStorage> markers
        = std::make_shared<quarn::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage> staticData
        = std::make_shared<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>(markers);
    quarn::sprites::TResourceSpritesManager icons;
    std::shared_ptr<TMinimapRenderInfoStorage> storage = std::make_shared<TMinimapRenderInfoStorage>();
};

// 64 pictures over 8 floors, 2,000 markers and 100 highlighted sub-areas in a view of 100 × 100 fields (a smoke run
// keeps the pictures and sub-areas but spreads only 200 markers).
struct TDrawScene : TMapScene {
    TDrawScene()
        : TMapScene(10, 10, QSize(25, 50), quarn::bench::smokeOr(2000, 200), 100)
    {
        std::set<uint16_t> all;
        for (uint16_t id = 100; id < 200; ++id)
            all.insert(id);
        storage->setHighlightedAreaIds(all);
        provider.setShowZones(true);
        provider.setLevelSeparator(0.3F);
    }

    // A frame after the camera's signal: every list of the storage is stale, the view itself has not moved.
    void steadyFrame()
    {
        storage->onCameraViewportChanged();
        provider.updateSpriteDrawCommands();
    }

    void rebuild()
    {
        provider.markStale();
        provider.updateSpriteDrawCommands();
    }

    quarn::minimap::TMinimapRendererScenegraphDrawCommandProvider provider { storage };
};

struct TRectangleRecord {
    QRect rectangle;
    int32_t id;
};

void fillRecords(std::vector<TRectangleRecord>& records, std::size_t count)
{
    records.clear();
    for (std::size_t index = 0; index < count; ++index)
        records.push_back({ QRect(static_cast<int>(index % 100) * 32, static_cast<int>(index / 100) * 32, 32, 32),
            static_cast<int32_t>(index) });
    benchmark::DoNotOptimize(records.data());
}

std::size_t commandCount(const quarn::renderer::IScenegraphDrawCommand& command)
{
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const quarn::renderer::TScenegraphDrawCommandWithChilds*>(&command))
        for (const auto& child : group->getChildren())
            count += commandCount(*child);
    return count;
}

void BM_MinimapRendererDrawCommands(benchmark::State& state)
{
    const int runs = 15;
    TDrawScene scene;
    scene.rebuild();
    const std::size_t commands = commandCount(*scene.provider.getRootDrawCommand());
    const auto figures = quarn::bench::runFramesCountingAllocations(state, [&] { scene.steadyFrame(); });
    std::vector<TRectangleRecord> records;
    records.reserve(commands);
    const double rebuild = quarn::bench::leastThreadCpuMilliseconds([&] { scene.rebuild(); }, runs);
    // The same commands from lists already computed: a redraw without a change of view.
    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        [&] { scene.provider.updateSpriteDrawCommands(); }, [&] { fillRecords(records, commands); });
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["rebuild_ms"] = rebuild;
    state.counters["commands_only_ms"] = ratio.figure;
    state.counters["plain_loop_ms"] = ratio.reference;
    quarn::bench::reportRatios(state, { { "ratio_to_plain_loop", ratio } });
    quarn::bench::reportGoal(
        { "cyclopedia map renderer frame allocations", quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations, quarn::bench::figureText(figures.microseconds, "us") + " a frame");
}
BENCHMARK(BM_MinimapRendererDrawCommands)->Unit(benchmark::kMicrosecond);

// A drag of the map with the middle button: the camera moves 8 × 4 pixels a frame for 300 frames (75 by 37 fields),
// each frame updating the draw commands. A frame that builds the tree anew allocates; one that moves it does not.
void BM_MinimapRendererScroll(benchmark::State& state)
{
    const int frames = quarn::bench::smokeOr(300, 20);
    const QPoint step(8, 4);
    TDrawScene scene;
    const auto camera = scene.storage->getCamera();
    const quarn::worldmap::TWorldMapSubfieldCoordinate start = camera->getViewportOrigin();
    std::vector<int64_t> allocations;
    allocations.reserve(static_cast<std::size_t>(frames));
    const auto drag = [&] {
        camera->setViewportOrigin(start);
        scene.provider.updateSpriteDrawCommands();
        allocations.clear();
        for (int frame = 1; frame <= frames; ++frame) {
            const int64_t before = quarn::bench::countedHeapAllocations();
            camera->setViewportOrigin({ start.x + frame * step.x(), start.y + frame * step.y(), start.z });
            scene.provider.updateSpriteDrawCommands();
            allocations.push_back(quarn::bench::countedHeapAllocations() - before);
        }
    };
    for (auto _ : state)
        drag();
    const double dragMs = quarn::bench::leastThreadCpuMilliseconds(drag, 5);
    std::vector<double> perFrame(allocations.begin(), allocations.end());
    const double building = static_cast<double>(
        std::count_if(allocations.begin(), allocations.end(), [](int64_t count) { return count > 0; }));
    const double mean = std::accumulate(perFrame.begin(), perFrame.end(), 0.0) / static_cast<double>(frames);
    state.counters["frames"] = frames;
    state.counters["frame_us"] = dragMs * 1000 / frames;
    state.counters["building_frames"] = building;
    state.counters["mean_allocations_per_frame"] = mean;
    quarn::bench::reportGoal({ "cyclopedia map renderer scroll frame allocations (median)",
                                 quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        quarn::bench::medianOf(perFrame),
        quarn::bench::figureText(mean, "allocations") + " mean, " + std::to_string(static_cast<int>(building)) + " of "
            + std::to_string(frames) + " frames build anew");
}
BENCHMARK(BM_MinimapRendererScroll)->Unit(benchmark::kMillisecond);

// 4,000 markers and 1,000 sub-areas of 6 × 6 fields in a view of 190 × 190 fields, asked at 1,000 points (a smoke
// run, compiled without optimisation and with the sanitizers, asks 64 sub-areas and 250 markers at 50 points).
struct TPointScene : TMapScene {
    TPointScene()
        : TMapScene(quarn::bench::smokeOr(32, 8), 6, QSize(190, 190), quarn::bench::smokeOr(4000, 250), 190)
    {
    }

    // Every entry of the index in a plain list: its rectangle on screen and its record.
    std::vector<std::pair<QRect, TGenericWorldMapAreaData>> scanList()
    {
        std::vector<std::pair<QRect, TGenericWorldMapAreaData>> list;
        const auto camera = storage->getCamera();
        for (auto& subArea : staticData->getSubAreasInVolume(camera->mapPixelRectToWorld()))
            list.emplace_back(camera->mapWorldRectToPixels(subArea.volume), subArea);
        for (auto& info : storage->getRenderInfos()) {
            const QRect source = quarn::minimap::getRenderIconSource(icons, *quarn::minimap::getRenderInfoIcon(info));
            const QPointF centre = camera->getViewMatrix().map(quarn::minimap::getRenderInfoMapCentre(info));
            list.emplace_back(QRect(QPoint(static_cast<int>(centre.x() - source.width() / 2),
                                        static_cast<int>(centre.y() - source.height() / 2)),
                                  source.size()),
                info);
        }
        return list;
    }

    std::vector<TGenericWorldMapAreaData> scan(
        const std::vector<std::pair<QRect, TGenericWorldMapAreaData>>& list, const QPoint& point) const
    {
        const auto subfield = storage->getCamera()->mapPixelToSubfield(point);
        const quarn::worldmap::TWorldMapCoordinate field(subfield.x / 32, subfield.y / 32, subfield.z);
        std::vector<TGenericWorldMapAreaData> found;
        for (const auto& [rectangle, record] : list) {
            if (!rectangle.contains(point))
                continue;
            const auto* subArea = boost::get<quarn::worldmap::TSubAreaWorldMapAreaData>(&record.data);
            if (!subArea || staticData->isCoordinateInSubArea(subArea->subAreaId, field))
                found.push_back(record);
        }
        return found;
    }

    std::vector<QPoint> points() const
    {
        std::vector<QPoint> list;
        for (int index = 0; index < quarn::bench::smokeOr(1000, 50); ++index)
            list.emplace_back(index * 37 % (190 * 32), index * 53 % (190 * 32));
        return list;
    }
};

using TAnswer = std::vector<std::tuple<int, int32_t, int32_t>>;

TAnswer sortedAnswer(const std::vector<TGenericWorldMapAreaData>& records)
{
    TAnswer answer;
    for (const auto& record : records)
        answer.emplace_back(
            record.data.which(), record.volume.highestTopLeftCoordinate.x, record.volume.highestTopLeftCoordinate.y);
    std::sort(answer.begin(), answer.end());
    return answer;
}

void BM_MinimapRendererIconIndexAgainstScan(benchmark::State& state)
{
    const int runs = quarn::bench::smokeOr(15, 1);
    TPointScene scene;
    const auto list = scene.scanList();
    const auto points = scene.points();
    std::size_t different = 0;
    std::size_t hits = 0;
    for (const QPoint& point : points) {
        const auto indexed = scene.storage->getRenderInfosAt(point);
        hits += indexed.size();
        different += sortedAnswer(indexed) != sortedAnswer(scene.scan(list, point)) ? 1 : 0;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.storage->getRenderInfosAt(points[next]));
        next = (next + 1) % points.size();
    }
    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        [&] {
            for (const QPoint& point : points)
                benchmark::DoNotOptimize(scene.scan(list, point));
        },
        [&] {
            for (const QPoint& point : points)
                benchmark::DoNotOptimize(scene.storage->getRenderInfosAt(point));
        });
    const double rebuild = quarn::bench::leastThreadCpuMilliseconds(
        [&] {
            scene.storage->onMinimapMarkersChanged();
            benchmark::DoNotOptimize(scene.storage->getRenderInfosAt(points[0]));
        },
        runs);
    state.counters["entries"] = static_cast<double>(list.size());
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["different_answers"] = static_cast<double>(different);
    state.counters["query_us"] = ratio.reference * 1000 / static_cast<double>(points.size());
    state.counters["scan_us"] = ratio.figure * 1000 / static_cast<double>(points.size());
    quarn::bench::reportRatios(state, { { "scan_to_query_ratio", ratio } });
    state.counters["rebuild_ms"] = rebuild;
}
BENCHMARK(BM_MinimapRendererIconIndexAgainstScan)->Unit(benchmark::kMicrosecond);

} // namespace
