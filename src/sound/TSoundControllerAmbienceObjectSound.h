#pragma once
// Plays the sounds of objects near the player (fountains, fires, the sea): per ambience object stream one looping
// sound chosen by how many such objects are near, attenuated by the nearest one's distance.

#include "sound/TSoundControllerBase.h"
#include "sound/TSoundMetadata.h"

#include <memory>
#include <unordered_map>

namespace quarn::sound {

class TSoundControllerAmbienceObjectSound : public TSoundControllerBase {
    Q_OBJECT
public:
    struct TAmbienceObjectSoundEntry {
        TAmbienceObjectStreamMetadata stream;
        uint32_t count = 0;
        int32_t nearestDistance = 0;
        std::unique_ptr<TActiveSoundPlayer> player;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceObjectSound() override;

    void updateWithTimestamp(const ::shared::TMilliseconds& timestamp) override;
    void setGameWindowState(bool titleScreenShown) override;
    void onSoundOptionsChanged() override;

    // A stream the catalogue does not know is ignored.
    void ambienceObjectStreamCountChanged(uint16_t streamId, uint32_t count, int32_t nearestDistance);
    void stopAllAmbienceObjectSounds();

    const std::unordered_map<uint16_t, TAmbienceObjectSoundEntry>& objectStreams() const { return m_objectStreams; }

private:
    // The category's volume when object sounds may be heard at all.
    std::optional<uint8_t> audibleVolume() const;

    std::unordered_map<uint16_t, TAmbienceObjectSoundEntry> m_objectStreams;
};

} // namespace quarn::sound
