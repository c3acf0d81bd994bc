// One frame of the container windows' time left: ten windows of 36 slots, half of them expiring objects, advanced
// through the object lists (which announce the changed rows) beside a bare loop that advances the same objects.
// Goal: at most 0.1 ms per frame and no allocation in a steady frame.

#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quarn;

constexpr int windowCount = 10;
constexpr int slotsPerWindow = 36;
// Each frame lies a second after the one before, so that every expiring object counts down.
constexpr int64_t frameStep = 1'000;

appearances::TAppearanceType benchType(uint16_t id)
{
    appearances::TAppearanceType type;
    type.id = id;
    type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    return type;
}

std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>> windowObjects(const appearances::TAppearanceType& type)
{
    std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>> objects;
    for (int slot = 0; slot < slotsPerWindow; ++slot) {
        if (slot % 2 == 0)
            objects.push_back(std::make_shared<appearances::TExpireObjectAppearanceInstance>(
                type, 1'000'000'000, false, false, appearances::TAnimationInfo {}));
        else
            objects.push_back(
                std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type, 3, appearances::TAnimationInfo {}));
    }
    return objects;
}

void ContainerExpiryTextsFrame(benchmark::State& state)
{
    auto options = std::make_shared<config::TClientOptions>();
    options->setBoolOption(config::EClientOption::ShowExpireInContainers, true);
    const appearances::TAppearanceType type = benchType(4101);
    std::vector<std::unique_ptr<gamewindow::TAppearanceInstanceListModel>> windows;
    int announced = 0;
    for (int window = 0; window < windowCount; ++window) {
        auto model = std::make_unique<gamewindow::TAppearanceInstanceListModel>(options, slotsPerWindow, false);
        model->setElements(windowObjects(type));
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, [&announced] { ++announced; });
        windows.push_back(std::move(model));
    }
    int64_t now = 0;
    const auto figures = bench::runFramesCountingAllocations(state, [&] {
        now += frameStep;
        for (const auto& model : windows)
            model->updateExpiryTexts(now);
    });
    bench::reportGoal(
        { "container windows time left frame", bench::EGoalBound::AtMost, 100, "us" }, figures.microseconds);
    bench::reportGoal({ "container windows time left frame allocations", bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations);
    benchmark::DoNotOptimize(announced);
}
BENCHMARK(ContainerExpiryTextsFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same objects advanced in a plain loop, nothing announced.
void ContainerExpiryBareAdvance(benchmark::State& state)
{
    const appearances::TAppearanceType type = benchType(4101);
    std::vector<std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>> windows;
    for (int window = 0; window < windowCount; ++window)
        windows.push_back(windowObjects(type));
    int64_t now = 0;
    int changed = 0;
    bench::runFramesCountingAllocations(state, [&] {
        now += frameStep;
        for (const auto& objects : windows)
            for (const auto& object : objects)
                changed += object->advance(now) ? 1 : 0;
    });
    benchmark::DoNotOptimize(changed);
}
BENCHMARK(ContainerExpiryBareAdvance)->Unit(benchmark::kMicrosecond);

} // namespace
