#pragma once
// The effect sounds of one game session: those to play now and those that play on impact, released on the frame
// at or after their due time; the sound controller takes and plays them.

#include "sound/TStoredEffectSound.h"

#include <QObject>

#include <cstdint>
#include <vector>

namespace quarn::effects {
struct TSoundTrigger;
}

namespace quarn::sound {

class TSoundStorage : public QObject {
    Q_OBJECT
public:
    // `delay`: milliseconds between a delayed sound's message and its play.
    explicit TSoundStorage(int64_t delay);

    // The sounds of one graphical-effects message at `now`. Every message of a turn adds to the sounds to play, and
    // delayed ones are queued even when the message has nothing to play at once, so none is lost.
    void addEffectSounds(const std::vector<effects::TSoundTrigger>& immediate,
        const std::vector<effects::TSoundTrigger>& delayed, int64_t now);
    // A frame-update participant of the session: moves the due delayed sounds to the sounds to play.
    void updateWithTimestamp(int64_t now);
    // Empties the sounds to play.
    std::vector<TStoredEffectSound> takeSoundsToPlay();

    const std::vector<TStoredEffectSound>& soundsToPlay() const { return m_soundsToPlay; }
    const std::vector<TStoredEffectSound>& pendingSounds() const { return m_pendingSounds; }
    int64_t delay() const { return m_delay; }

signals:
    void soundsToPlayChanged();

private:
    std::vector<TStoredEffectSound> m_soundsToPlay;
    // In arrival order.
    std::vector<TStoredEffectSound> m_pendingSounds;
    const int64_t m_delay;
};

} // namespace quarn::sound
