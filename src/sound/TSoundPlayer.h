#pragma once
// One audio output of the player pool: an SFML sound for buffers or a music stream for bytes and files, the sound
// it plays (held, so its data stays cached) and the volume modifiers its output volume comes from.

#include "sound/TPlayableSound.h"
#include "sound/TVolumeModifiers.h"

#include <QByteArray>
#include <QObject>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>

#include <memory>
#include <optional>
#include <variant>

namespace quarn::sound {

class TSoundPlayer : public QObject {
    Q_OBJECT
public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    virtual bool isSameSound(const TPlayableSound& sound) const;
    virtual const sf::SoundSource& source() const;
    virtual sf::SoundSource& source();

    void setPlayableSound(TPlayableSound sound);
    const std::optional<TPlayableSound>& playableSound() const { return m_playableSound; }
    // Hands the sound's data to the source; starts it when play was asked for while the data was loading.
    void load();
    // Only marks the player pending while the data is loading.
    void play();
    // Back to the idle state of a free pool player.
    void reset();
    void setLooping(bool looping);
    bool isLooping() const { return m_looping; }
    void applyVolume();
    void setPitch(float pitch);
    float pitch() const { return m_pitch; }

    bool isPending() const { return m_pending; }
    bool isPlaying() const;
    // Stops the source and lets go of its buffer.
    void stopAndDetach();
    // The data it waited for will not come: stopped and no longer pending, so its owner sees it finished.
    void stopWaiting();
    // The playing position in milliseconds, and the length of the data (0 without any).
    int64_t playingOffsetMs() const;
    void setPlayingOffsetMs(int64_t offsetMs);
    int64_t durationMs() const;

    TVolumeModifiers modifiers;

private:
    sf::Sound& useSound();
    sf::Music& useMusic();
    void applySourceSettings(sf::SoundSource& source);
    bool isDataLoading() const;

    std::variant<std::unique_ptr<sf::Sound>, std::unique_ptr<sf::Music>> m_source;
    std::optional<TPlayableSound> m_playableSound;
    // The bytes a stream reads from SFML's thread: kept here so that nothing the cache does can free them under it.
    QByteArray m_streamBytes;
    bool m_pending = false;
    bool m_looping = false;
    float m_pitch = 1.0f;
};

} // namespace quarn::sound
