/*
 * Plays one sound at a time through an SFML source, which is an sf::Sound for a decoded buffer or
 * an sf::Music for a stream from memory or a file. A sound is set first and then started with
 * play, which loads it into the fitting kind of source. If its data is still loading, play just
 * notes the wish, and a later call of load starts the sound once the data is there. Pitch, volume
 * and looping are kept in the player, so they carry over when the kind of source changes.
 */
#include "sound/TSoundPlayer.h"

#include "sound/SoundFileCheck.h"
#include "sound/TSoundDataEntry.h"

#include <QtDebug>

namespace quarn::sound {

// Starts with a silent sf::Sound, so that m_source holds an object from the beginning and source()
// can dereference it without a check.
TSoundPlayer::TSoundPlayer()
    : m_source(std::make_unique<sf::Sound>())
{
}

TSoundPlayer::~TSoundPlayer()
{
    // The stream's thread must stop before the bytes it reads go.
    source().stop();
}

bool TSoundPlayer::isSameSound(const TPlayableSound& sound) const
{
    return m_playableSound && m_playableSound->metadata().id == sound.metadata().id;
}

const sf::SoundSource& TSoundPlayer::source() const
{
    return std::visit([](const auto& pointer) -> const sf::SoundSource& { return *pointer; }, m_source);
}

sf::SoundSource& TSoundPlayer::source()
{
    return std::visit([](auto& pointer) -> sf::SoundSource& { return *pointer; }, m_source);
}

void TSoundPlayer::applySourceSettings(sf::SoundSource& source)
{
    source.setVolume(static_cast<float>(modifiers.effectiveVolume()));
    source.setPitch(m_pitch);
}

// Returns the current sf::Sound, or replaces the music with a new one that takes over looping,
// volume and pitch.
sf::Sound& TSoundPlayer::useSound()
{
    if (auto* sound = std::get_if<std::unique_ptr<sf::Sound>>(&m_source))
        return **sound;
    std::get<std::unique_ptr<sf::Music>>(m_source)->stop();
    auto sound = std::make_unique<sf::Sound>();
    sound->setLoop(m_looping);
    applySourceSettings(*sound);
    // Moving the unique_ptr does not move the object, so this reference stays valid after the next
    // line.
    auto& result = *sound;
    m_source = std::move(sound);
    // The bytes go after the music, which was destroyed by the assignment above and read from them
    // until then.
    m_streamBytes.clear();
    return result;
}

sf::Music& TSoundPlayer::useMusic()
{
    if (auto* music = std::get_if<std::unique_ptr<sf::Music>>(&m_source))
        return **music;
    std::get<std::unique_ptr<sf::Sound>>(m_source)->stop();
    auto music = std::make_unique<sf::Music>();
    music->setLoop(m_looping);
    applySourceSettings(*music);
    auto& result = *music;
    m_source = std::move(music);
    return result;
}

// Just stores the sound; the source keeps what it had until load or play is called.
void TSoundPlayer::setPlayableSound(TPlayableSound sound)
{
    m_playableSound.emplace(std::move(sound));
}

bool TSoundPlayer::isDataLoading() const
{
    if (!m_playableSound || !m_playableSound->entry())
        return false;
    const auto* state = std::get_if<ESoundDataState>(&m_playableSound->entry()->playableData);
    return state && *state == ESoundDataState::Loading;
}

bool TSoundPlayer::isPlaying() const
{
    return source().getStatus() == sf::SoundSource::Playing;
}

// The buffer is released so that the sf::Sound no longer points into the sound data. A music
// stream is stopped but stays open, and m_playableSound is kept.
void TSoundPlayer::stopAndDetach()
{
    source().stop();
    if (auto* sound = std::get_if<std::unique_ptr<sf::Sound>>(&m_source))
        (*sound)->resetBuffer();
}

// Clearing the pending flag keeps a later load from starting the sound.
void TSoundPlayer::stopWaiting()
{
    m_pending = false;
    stopAndDetach();
}

// Called by play, and again when data has arrived for a sound that play left pending. While the
// data is still a state and not a sound, the source receives nothing new.
void TSoundPlayer::load()
{
    if (!m_playableSound || !m_playableSound->isValid()) {
        stopAndDetach();
        return;
    }
    if (isPlaying() && !m_pending)
        source().stop();
    const uint16_t id = m_playableSound->metadata().id;
    const TSoundPlayableData& data = m_playableSound->entry()->playableData;
    const auto* bytes = std::get_if<QByteArray>(&data);
    const auto* file = std::get_if<QFileInfo>(&data);
    // A damaged file would crash the sound library, or make it allocate what its header claims: the player stays
    // silent instead, with nothing of the sound before it.
    if (const QString defect = bytes ? soundDataDefect(*bytes) : file ? soundFileDefect(file->absoluteFilePath()) : QString();
        !defect.isEmpty()) {
        qCritical().noquote() << "Sound" << id << "is not played:" << defect;
        // Switching to an sf::Sound also destroys a music stream left from the previous sound.
        useSound().resetBuffer();
    } else if (bytes) {
        sf::Music& music = useMusic();
        // SFML reads the memory during playback without copying it, so the old stream must stop
        // before m_streamBytes changes. The player's own QByteArray keeps the bytes alive even if
        // the entry drops its data.
        music.stop();
        m_streamBytes = *bytes;
        if (!music.openFromMemory(m_streamBytes.constData(), static_cast<std::size_t>(m_streamBytes.size())))
            qDebug() << "Can't load sound stream" << id << "from memory";
    } else if (const auto* buffer = std::get_if<TSoundBufferPointer>(&data)) {
        // sf::Sound points to the buffer without copying it. The player's handle, held in
        // m_playableSound, stops cleanupCache from dropping the buffer meanwhile.
        useSound().setBuffer(**buffer);
    } else if (file) {
        sf::Music& music = useMusic();
        music.stop();
        m_streamBytes.clear();
        if (!music.openFromFile(file->absoluteFilePath().toStdString()))
            qDebug() << "Can't load sound stream" << id << "from" << file->absoluteFilePath();
    }
    // While the state is still Loading the flag stays set, so load may be called early without
    // losing the start.
    if (m_pending && !isDataLoading()) {
        source().play();
        m_pending = false;
    }
}

void TSoundPlayer::play()
{
    // Nothing is started yet, and load has to be called again when the data has arrived.
    if (isDataLoading()) {
        m_pending = true;
        return;
    }
    load();
    source().play();
}

void TSoundPlayer::reset()
{
    m_pending = false;
    source().stop();
    setPitch(1.0f);
    modifiers = TVolumeModifiers {};
    applyVolume();
    // The buffer is detached before m_playableSound is dropped below, since the data may go once
    // the handle is gone.
    if (auto* sound = std::get_if<std::unique_ptr<sf::Sound>>(&m_source))
        (*sound)->resetBuffer();
    setLooping(false);
    m_playableSound.reset();
}

void TSoundPlayer::setLooping(bool looping)
{
    if (looping == m_looping)
        return;
    m_looping = looping;
    // setLoop is not part of sf::SoundSource, so the call goes through the concrete type; the
    // playing offset methods below do the same.
    std::visit([looping](auto& pointer) { pointer->setLoop(looping); }, m_source);
}

void TSoundPlayer::applyVolume()
{
    const auto volume = static_cast<float>(modifiers.effectiveVolume());
    if (source().getVolume() != volume)
        source().setVolume(volume);
}

void TSoundPlayer::setPitch(float pitch)
{
    if (pitch == m_pitch)
        return;
    m_pitch = pitch;
    source().setPitch(pitch);
}

int64_t TSoundPlayer::playingOffsetMs() const
{
    return std::visit([](const auto& pointer) { return pointer->getPlayingOffset().asMilliseconds(); }, m_source);
}

void TSoundPlayer::setPlayingOffsetMs(int64_t offsetMs)
{
    // SFML takes 32-bit milliseconds here, so offsets must stay below about 24 days.
    std::visit([offsetMs](auto& pointer) { pointer->setPlayingOffset(sf::milliseconds(static_cast<sf::Int32>(offsetMs))); },
        m_source);
}

int64_t TSoundPlayer::durationMs() const
{
    if (const auto* music = std::get_if<std::unique_ptr<sf::Music>>(&m_source))
        return (*music)->getDuration().asMilliseconds();
    // An sf::Sound without a buffer, as after reset, has a duration of 0.
    const sf::SoundBuffer* buffer = std::get<std::unique_ptr<sf::Sound>>(m_source)->getBuffer();
    return buffer ? buffer->getDuration().asMilliseconds() : 0;
}

} // namespace quarn::sound
