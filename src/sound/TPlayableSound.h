#pragma once
// What a player holds of a sound: the handle that keeps its data in use and a copy of its metadata.

#include "sound/TSoundDataHandle.h"
#include "sound/TSoundMetadata.h"

namespace quarn::sound {

struct TSoundDataEntry;

class TPlayableSound {
public:
    TPlayableSound(TSoundDataHandle handle, TSoundMetadata metadata);

    // False for sound id 0; otherwise whether there is something to play: an existing file, non-empty bytes, a
    // buffer with samples, or data still loading. Throws std::logic_error on a moved-from sound.
    bool isValid() const;
    const TSoundMetadata& metadata() const { return m_metadata; }
    const TSoundDataHandle& handle() const { return m_handle; }
    TSoundDataEntry* entry() const { return m_handle.entry(); }

private:
    TSoundDataHandle m_handle;
    TSoundMetadata m_metadata;
};

} // namespace quarn::sound
