#pragma once
// Converts sound data forward (file, bytes, decoded samples, playable buffer): at once where that is cheap, else
// on Qt's global thread pool, reporting the result on the GUI thread.

#include "sound/TSoundData.h"
#include "sound/TSoundMetadata.h"

#include <QObject>

#include <optional>

namespace quarn::sound {

class TSoundDecompressorThreadpool : public QObject {
    Q_OBJECT
public:
    // A file claiming more samples than this many per byte of it, or more than the cap, is refused before any
    // sample is read, so a forged header cannot make the decoder allocate gigabytes.
    static constexpr uint64_t maximumSamplesPerByte = 256;
    static constexpr uint64_t maximumSampleCount = 64ull * 1024 * 1024;

    explicit TSoundDecompressorThreadpool(QObject* parent = nullptr);

    // The samples of a sound file's bytes; nothing for bytes that are no sound file, or a damaged one (logged).
    static std::optional<TRawSoundSamples> decodeSamples(const QByteArray& bytes);
    ~TSoundDecompressorThreadpool() override;

    // A copy when the source already has the target form; a buffer from samples at once; otherwise `Loading`
    // until the background job reports. Samples are never playable: they give `Unavailable`.
    TSoundPlayableData convertToPlayable(uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target);
    TSoundPreprocessingData convertPreprocessingData(
        uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target);

signals:
    void convertingToPlayableSoundDataFinished(uint16_t soundId, const quarn::sound::TSoundPlayableData& data);
    void convertingSoundDataFinished(uint16_t soundId, const quarn::sound::TSoundPreprocessingData& data);

protected:
    virtual void convertToPlayableAsync(uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target);
    virtual void convertPreprocessingDataAsync(
        uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target);
};

} // namespace quarn::sound
