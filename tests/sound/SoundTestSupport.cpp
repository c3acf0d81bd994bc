/*
 * Builds small sound catalogues in memory and estimates the pitch of samples. addSound and
 * addEffect append to the catalogue they are given, which keeps ownership of the returned
 * messages, so a test can go on editing them until serialized turns the whole catalogue into
 * bytes.
 */
#include "SoundTestSupport.h"

namespace quarn::sound::tests {

namespace {
// Sound tests never need a sound card: OpenAL Soft plays into nothing. Set before the first buffer opens it.
const bool nullAudioDriver = qputenv("ALSOFT_DRIVERS", "null");
} // namespace

protobuf::sound::Sound* addSound(protobuf::sound::Sounds& sounds, uint32_t id, const QString& filename)
{
    auto* sound = sounds.add_sound();
    sound->set_id(id);
    sound->set_filename(filename.toStdString());
    return sound;
}

protobuf::sound::NumericSoundEffect* addEffect(protobuf::sound::Sounds& sounds, uint32_t id,
    protobuf::sound::ENumericSoundType type, const std::vector<uint32_t>& soundIds)
{
    auto* effect = sounds.add_numeric_sound_effect();
    effect->set_id(id);
    effect->set_numeric_sound_type(type);
    // One id makes a simple effect, several make a random one. With an empty list neither branch
    // touches the effect, so it carries no sound at all.
    if (soundIds.size() == 1) {
        effect->mutable_simple_sound_effect()->set_sound_id(soundIds.front());
    } else {
        for (const uint32_t soundId : soundIds)
            effect->mutable_random_sound_effect()->add_random_sound_id(soundId);
    }
    return effect;
}

QByteArray serialized(const protobuf::sound::Sounds& sounds)
{
    const std::string bytes = sounds.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

double estimatedFrequency(const std::vector<int16_t>& samples, unsigned channelCount, unsigned sampleRate)
{
    const std::size_t frames = samples.size() / channelCount;
    std::size_t crossings = 0;
    for (std::size_t frame = 1; frame < frames; ++frame)
        if ((samples[(frame - 1) * channelCount] < 0) != (samples[frame * channelCount] < 0))
            ++crossings;
    // A full wave changes sign twice, hence the halving: 880 crossings in 44100 frames at 44100 Hz
    // give 440. No frames would mean dividing by zero, so that case answers 0.
    return frames == 0 ? 0.0 : crossings / 2.0 / (static_cast<double>(frames) / sampleRate);
}

} // namespace quarn::sound::tests
