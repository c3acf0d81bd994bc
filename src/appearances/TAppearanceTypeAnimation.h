#pragma once
// The animation of one frame group of an appearance type: its phases with their
// duration ranges and how the phases loop.

#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::appearances {

struct TAppearanceTypeAnimation {
    // Loop types: endless, back and forth, a fixed number of times.
    static constexpr int32_t LoopEndless = 0;
    static constexpr int32_t LoopPingPong = 1;
    static constexpr int32_t LoopCounted = 2;

    // (minimum, maximum) milliseconds per phase.
    std::vector<std::pair<uint32_t, uint32_t>> phases;
    int32_t loopType = LoopEndless;
    uint32_t loopCount = 0;
    uint32_t defaultStartPhase = 0;
    bool randomStartPhase = false;
    bool synchronized = false;
    bool fixedPhaseDurations = true;
    int64_t totalMinimumDuration = 0;
    int64_t totalMaximumDuration = 0;

    bool operator==(const TAppearanceTypeAnimation& other) const;
};

} // namespace quarn::appearances
