#pragma once
// Plays one continuous sound (music, an ambience loop, an object loop) for a controller: one current player that
// fades in, older ones that fade out, a cross-fade whenever the requested sound changes.

#include "sound/TSoundPlayerManager.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace quarn::sound {

class TActiveSoundPlayer : public QObject {
    Q_OBJECT
public:
    struct TFadingSoundPlayer {
        enum EDirection : int32_t { In = 0, Out = 1 };

        TSoundPlayerToken token;
        int32_t direction = In;
        int64_t durationMs = 0;
        uint8_t steps = 20;
        int64_t startMs = 0;

        bool isFinished(int64_t nowMs) const { return durationMs == 0 || nowMs > startMs + durationMs; }
        // Sets the player's fade modifier for the time stamp.
        void update(int64_t nowMs);
        void startFadeOut(int64_t nowMs);
    };

    explicit TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> playerManager);
    ~TActiveSoundPlayer() override;

    void setRequestedSound(TPlayableSound sound);
    void playRequestedSound();
    void updateWithTimestamp(int64_t nowMs);
    void fadeOut();
    // Fades out with every fading player at its end at once; they are released at the next update.
    void stopImmediately();
    // Releases every player, drops the request and sets volume and distance modifier back to 100.
    void reset();
    void setVolume(int volume);
    uint8_t setDistanceModifier(uint8_t modifier);
    void setLooping();
    void applyFadeSettings();
    int64_t playingOffset() const;
    void setPlayingOffset(int offsetMs);
    int64_t duration() const;
    bool isPlaying() const;
    uint16_t currentSoundId() const;
    void updateVolume();
    void updateDistanceModifier();

    int64_t fadeDurationMs = 0;
    uint8_t fadeSteps = 20;
    float pitch = 1.0f;
    uint8_t distanceModifier = 100;
    uint8_t volume = 100;

signals:
    void volumeChanged();
    void pitchChanged();
    void loopingChanged();
    void finished();
    void playingOffsetChanged();
    void currentSoundChanged();
    void playingChanged();

private:
    bool isCurrentActive() const;
    template <typename TFunction> void forEachPlayer(TFunction function);

    std::weak_ptr<TSoundPlayerManager> m_playerManager;
    std::optional<TFadingSoundPlayer> m_current;
    std::vector<TFadingSoundPlayer> m_fadingOut;
    std::optional<TPlayableSound> m_requestedSound;
    int64_t m_nowMs = 0;
    bool m_looping = false;
};

} // namespace quarn::sound
