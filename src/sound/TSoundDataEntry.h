#pragma once
// The sound manager's record of one sound: what was loaded of its file, what a player can play, and the handles
// that keep it in use.

#include "sound/TSoundData.h"

#include <cstdint>
#include <vector>

namespace quarn::sound {

class TSoundDataHandle;

struct TSoundDataEntry {
    uint16_t id = 0;
    TSoundPreprocessingData preprocessingData = ESoundDataState::NotLoaded;
    TSoundPlayableData playableData = ESoundDataState::NotLoaded;
    // Whole seconds of the frame time stamp of the last request.
    int64_t lastUseSecond = 0;
    // Non-empty while the sound is in use.
    std::vector<TSoundDataHandle*> handles;
};

} // namespace quarn::sound
