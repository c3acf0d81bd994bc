#pragma once
// The forms a sound's data takes on its way from the loaded file to a player: a file on disk, compressed bytes,
// decoded samples or a playable buffer, or a state when there is no data.

#include <QByteArray>
#include <QFileInfo>
#include <QMetaType>

#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace quarn::sound {

enum class ESoundDataState : int32_t {
    // Nothing is there; a request starts the conversion.
    NotLoaded = 0,
    // A conversion runs on the thread pool.
    Loading = 1,
    // No data could be produced: no source yet, or the conversion failed.
    Unavailable = 2,
};

struct TRawSoundSamples {
    std::vector<int16_t> samples;
    uint32_t channelCount = 0;
    uint32_t sampleRate = 0;
};

using TSoundBufferPointer = std::shared_ptr<const sf::SoundBuffer>;
using TSoundPreprocessingData = std::variant<ESoundDataState, QFileInfo, QByteArray, TRawSoundSamples>;
using TSoundPlayableData = std::variant<ESoundDataState, QFileInfo, QByteArray, TSoundBufferPointer>;

} // namespace quarn::sound

Q_DECLARE_METATYPE(quarn::sound::TSoundPreprocessingData)
Q_DECLARE_METATYPE(quarn::sound::TSoundPlayableData)
