#pragma once
// Whether a sound of one category may play and how loud (0 to 100), as the sound configuration answers it.

#include <cstdint>

namespace quarn::sound {

struct TSoundCategorySettings {
    bool enabled = false;
    uint8_t volume = 0;

    bool operator==(const TSoundCategorySettings& other) const
    {
        return enabled == other.enabled && volume == other.volume;
    }
};

} // namespace quarn::sound
