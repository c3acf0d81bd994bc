#pragma once
// Plays the ambience of the player's area: the stream's looping sound, cross-faded between streams, and its
// single sounds recurring at random intervals on the frame clock.

#include "sound/TSoundControllerBase.h"
#include "sound/TSoundMetadata.h"

#include <map>
#include <memory>

namespace quarn::sound {

class TSoundControllerAmbienceStream : public TSoundControllerBase {
    Q_OBJECT
public:
    struct TFutureAmbienceSound {
        int64_t dueTime = 0;
        uint16_t numericSoundEffectId = 0;
        TDelayedSoundEffect effect;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceStream() override;

    void updateWithTimestamp(const ::shared::TMilliseconds& timestamp) override;
    void setGameWindowState(bool titleScreenShown) override;
    void onSoundOptionsChanged() override;

    void startAmbienceStream(bool withUpdate);
    void stopAmbienceStream(bool immediately);

    // Set by the sound trigger handler before it starts or stops the stream.
    uint16_t requestedStreamId = 0;

    uint16_t currentStreamId() const { return m_currentStream.id; }
    const TActiveSoundPlayer* streamPlayer() const { return m_streamPlayer.get(); }
    const std::map<int64_t, TFutureAmbienceSound>& futureSounds() const { return m_futureSounds; }

private:
    // The effect's delay, give or take half of it.
    int64_t randomizedDelay(const TDelayedSoundEffect& effect) const;
    bool isAudible() const;
    void schedule(const TDelayedSoundEffect& effect, int64_t offsetMs, const char* text);

    TAmbienceStreamMetadata m_currentStream;
    std::unique_ptr<TActiveSoundPlayer> m_streamPlayer;
    // One sound per due time: a sound whose time is taken drops out.
    std::map<int64_t, TFutureAmbienceSound> m_futureSounds;
};

} // namespace quarn::sound
