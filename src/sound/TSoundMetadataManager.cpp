/*
 * Parses the serialized sound catalogue into five tables keyed by 16-bit id and answers lookups
 * with copies from them. Sounds are read first; each later table that refers to a sound marks it
 * with a memory priority, and the last mark wins. assignDataTypes then turns the final priorities
 * into the forms the data is kept and played in. After that metadataChanged is emitted, followed
 * by a load request for each sound whose file is held in memory.
 */
#include "sound/TSoundMetadataManager.h"

#include "protobuf/sounds.pb.h"
#include "sound/SoundLogging.h"

#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace quarn::sound {

namespace {
// Higher bits are dropped without a message: 65537 becomes 1. Ids that agree in their low 16 bits
// therefore share one table key, and the later entry replaces the earlier.
uint16_t low16(uint32_t id)
{
    return static_cast<uint16_t>(id & 0xFFFFu);
}

// The catalogue's range, or 1.0 where it is missing or not a finite number, ordered so that drawing from it
// cannot fail later.
std::optional<TFloatRange> readRange(bool present, const protobuf::sound::MinMaxFloat& range)
{
    // An absent range gives nothing, so the caller keeps the default of 1.0 to 1.0 from the
    // record.
    if (!present)
        return std::nullopt;
    const auto finite = [](bool has, float value) { return has && std::isfinite(value) ? value : 1.0f; };
    const float first = finite(range.has_min(), range.min());
    const float second = finite(range.has_max(), range.max());
    // A minimum of 1.2 with a maximum of 0.8 becomes 0.8 to 1.2; a minimum of 1.5 without a
    // maximum becomes 1.0 to 1.5.
    return TFloatRange { std::min(first, second), std::max(first, second) };
}

// Returns a copy, so a caller's result stays valid when loadSoundsAsset clears the tables.
template <typename T> std::optional<T> lookup(const QHash<uint16_t, T>& table, uint16_t id)
{
    const auto it = table.constFind(id);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}
} // namespace

TSoundMetadataManager::TSoundMetadataManager(float delayMultiplier)
    : m_delayMultiplier(delayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

// Ids without a sound are ignored, so m_sounds has to be filled before a priority is given. A
// later call overrides an earlier one.
void TSoundMetadataManager::setMemoryPriority(uint16_t soundId, ESoundMemoryPriority priority)
{
    const auto it = m_sounds.find(soundId);
    if (it == m_sounds.end())
        return;
    const ESoundMemoryPriority old = it->memoryPriority;
    // Replacing NumericEffect is not logged: effects are read before the ambience streams, which
    // may then mark the same sounds again.
    if (old != ESoundMemoryPriority::None && old != priority && old != ESoundMemoryPriority::NumericEffect)
        qCDebug(soundLog) << "Sound" << soundId << "has already sound memory priority of" << static_cast<int>(old)
                          << ". It will be reset to" << static_cast<int>(priority);
    it->memoryPriority = priority;
}

// An effect that names no sounds holds the empty alternative, matches neither branch and changes
// nothing.
void TSoundMetadataManager::setEffectSoundsPriority(
    const TNumericSoundEffectMetadata& effect, ESoundMemoryPriority priority)
{
    if (const auto* single = std::get_if<uint16_t>(&effect.sounds))
        setMemoryPriority(*single, priority);
    else if (const auto* list = std::get_if<std::vector<uint16_t>>(&effect.sounds))
        for (const uint16_t soundId : *list)
            setMemoryPriority(soundId, priority);
}

// The order of the sections matters: sounds come first because the others set priorities on them,
// and numeric effects come before ambience streams, which look them up. For a sound used by
// several sections, the last one decides: a numeric effect that is also a music template ends as
// MusicTemplate.
void TSoundMetadataManager::loadSoundsAsset(const QByteArray& data)
{
    protobuf::sound::Sounds asset;
    // What could be read is used; the client plays on without the rest.
    if (!asset.ParseFromArray(data.constData(), data.size()))
        qCritical() << "The sounds asset could not be read completely; sounds may be missing";

    // Each table is emptied before it is refilled, so nothing of a catalogue loaded earlier
    // remains.
    m_sounds.clear();
    for (const auto& entry : asset.sound()) {
        TSoundMetadata sound;
        sound.id = low16(entry.id());
        sound.filename = QString::fromStdString(entry.filename());
        sound.originalFilename = QString::fromStdString(entry.original_filename());
        m_sounds.insert(sound.id, sound);
    }

    m_numericSoundEffects.clear();
    for (const auto& entry : asset.numeric_sound_effect()) {
        TNumericSoundEffectMetadata effect;
        effect.id = low16(entry.id());
        if (const auto pitch = readRange(entry.has_random_pitch(), entry.random_pitch()))
            effect.randomPitch = *pitch;
        if (const auto volume = readRange(entry.has_random_volume(), entry.random_volume()))
            effect.randomVolume = *volume;
        if (entry.has_simple_sound_effect()) {
            effect.sounds = low16(entry.simple_sound_effect().sound_id());
        } else if (entry.has_random_sound_effect()) {
            std::vector<uint16_t> sounds;
            for (const uint32_t id : entry.random_sound_effect().random_sound_id())
                sounds.push_back(low16(id));
            effect.sounds = std::move(sounds);
        }
        if (entry.has_numeric_sound_type())
            effect.type = entry.numeric_sound_type();
        // An effect without a type stays at the unknown type and is treated as an ordinary numeric
        // effect.
        setEffectSoundsPriority(effect,
            effect.type == protobuf::sound::NUMERIC_SOUND_TYPE_CREATURE_NOISE ? ESoundMemoryPriority::CreatureNoise
                                                                              : ESoundMemoryPriority::NumericEffect);
        m_numericSoundEffects.insert(effect.id, effect);
    }

    m_ambienceStreams.clear();
    for (const auto& entry : asset.ambience_stream()) {
        TAmbienceStreamMetadata stream;
        stream.id = low16(entry.id());
        stream.loopingSoundId = low16(entry.looping_sound_id());
        setMemoryPriority(stream.loopingSoundId, ESoundMemoryPriority::AmbienceStreamLoop);
        for (const auto& delayed : entry.delayed_effects()) {
            const uint16_t effectId = low16(delayed.numeric_sound_effect_id());
            // All sounds of the delayed effect move to this priority, so a plain numeric effect
            // used here is kept compressed instead of as raw samples. An unknown effect id marks
            // nothing, but its delay is still stored below.
            if (const auto effect = lookup(m_numericSoundEffects, effectId))
                setEffectSoundsPriority(*effect, ESoundMemoryPriority::AmbienceStreamDelayedEffect);
            const auto delayMs = static_cast<float>(static_cast<double>(delayed.delay_seconds()) * 1000.0);
            // Seconds become milliseconds, are scaled and lose their fraction: 2.5 s with a
            // multiplier of 2 gives 5000, and 0.0015 s with a multiplier of 1 gives 1.
            stream.delayedEffects.push_back({ effectId, static_cast<int64_t>(delayMs * m_delayMultiplier) });
        }
        m_ambienceStreams.insert(stream.id, stream);
    }

    m_musicTemplates.clear();
    for (const auto& entry : asset.music_template()) {
        TMusicTemplateMetadata music { low16(entry.id()), low16(entry.sound_id()), entry.music_type() };
        setMemoryPriority(music.soundId, ESoundMemoryPriority::MusicTemplate);
        m_musicTemplates.insert(music.id, music);
    }

    m_ambienceObjectStreams.clear();
    for (const auto& entry : asset.ambience_object_stream()) {
        TAmbienceObjectStreamMetadata stream;
        stream.id = low16(entry.id());
        // Appearance type ids are 16 bits wide; a larger id can never be counted.
        for (const uint32_t type : entry.counted_appearance_types())
            if (type <= 0xFFFFu)
                stream.countedAppearanceTypes.push_back(static_cast<uint16_t>(type));
        for (const auto& effect : entry.sound_effects()) {
            const uint16_t soundId = low16(effect.looping_sound_id());
            setMemoryPriority(soundId, ESoundMemoryPriority::AmbienceObjectStreamLoop);
            // Two entries with the same count leave the later one in the map, though both sounds
            // have received the priority.
            stream.soundsByCount[effect.count()] = soundId;
        }
        // Without a distance in the catalogue the record's default of 10 stays.
        if (entry.has_max_sound_distance())
            stream.maxSoundDistance = entry.max_sound_distance();
        m_ambienceObjectStreams.insert(stream.id, stream);
    }

    // The forms must be settled before the signal, because TSoundManager::onSoundMetadataChanged
    // reads them to set up its entries.
    assignDataTypes();
    emit metadataChanged();

    // These requests follow metadataChanged because TSoundManager drops the bytes of a sound that
    // has no entry yet. Sounds of type File get no request; they are read from disk when played.
    for (const auto& sound : std::as_const(m_sounds))
        if (sound.preprocessingDataType == ESoundDataType::Compressed
            || sound.preprocessingDataType == ESoundDataType::RawSamples)
            emit newAssetDataToLoad(assets::TAsset(assets::ASSET_TYPE_SOUND, sound.filename, true, true), false);
}

// Works from the priorities set during loading, so it has to run after all sections are read.
void TSoundMetadataManager::assignDataTypes()
{
    for (auto& sound : m_sounds) {
        switch (sound.memoryPriority) {
        // A sound that nothing refers to keeps the record's defaults and is both kept and played
        // as a file.
        case ESoundMemoryPriority::None:
            qCDebug(soundLog) << "sound" << describeSound(sound.id) << "has no memory priority";
            break;
        // Music and ambience loops are streamed from the compressed bytes, so the whole decoded
        // sound is never held as a playable buffer.
        case ESoundMemoryPriority::MusicTemplate:
        case ESoundMemoryPriority::AmbienceStreamLoop:
            sound.preprocessingDataType = ESoundDataType::Compressed;
            sound.playableDataType = ESoundDataType::Compressed;
            break;
        // The small compressed form stays in memory and is decoded into a buffer when the sound is
        // asked for, so its first play may have to wait for a background job.
        case ESoundMemoryPriority::AmbienceStreamDelayedEffect:
        case ESoundMemoryPriority::AmbienceObjectStreamLoop:
        case ESoundMemoryPriority::CreatureNoise:
            sound.preprocessingDataType = ESoundDataType::Compressed;
            sound.playableDataType = ESoundDataType::PlayableBuffer;
            break;
        // Decoding is done when the file arrives, so that a buffer can be made at once from the
        // samples when the effect is triggered, at the price of more memory.
        case ESoundMemoryPriority::NumericEffect:
            sound.preprocessingDataType = ESoundDataType::RawSamples;
            sound.playableDataType = ESoundDataType::PlayableBuffer;
            break;
        }
        // Applies to sounds of each priority, None included: unused playable data stays for the
        // caching time.
        sound.cachePolicy = 1;
    }
}

uint16_t TSoundMetadataManager::soundIdForFilename(const QString& filename) const
{
    const auto found = findSoundByFilename(filename);
    // 0 stands for an unknown file name, so a sound whose id really is 0 cannot be told from it.
    return found ? found->id : 0;
}

QString TSoundMetadataManager::originalFilenameForFilename(const QString& filename) const
{
    const auto found = findSoundByFilename(filename);
    return found ? found->originalFilename : QString();
}

// Walks the whole table and compares names exactly, case included. QHash has no fixed order, so if
// two sounds share a file name, either may be returned.
std::optional<TSoundMetadata> TSoundMetadataManager::findSoundByFilename(const QString& filename) const
{
    for (const auto& sound : m_sounds)
        if (sound.filename == filename)
            return sound;
    return std::nullopt;
}

std::optional<TSoundMetadata> TSoundMetadataManager::sound(uint16_t id) const
{
    return lookup(m_sounds, id);
}

std::optional<TNumericSoundEffectMetadata> TSoundMetadataManager::numericSoundEffect(uint16_t id) const
{
    return lookup(m_numericSoundEffects, id);
}

std::optional<TAmbienceStreamMetadata> TSoundMetadataManager::ambienceStream(uint16_t id) const
{
    return lookup(m_ambienceStreams, id);
}

std::optional<TMusicTemplateMetadata> TSoundMetadataManager::musicTemplate(uint16_t id) const
{
    return lookup(m_musicTemplates, id);
}

std::optional<TMusicTemplateMetadata> TSoundMetadataManager::titleMusicTemplate() const
{
    // If the catalogue has several title templates, the hash order decides which is returned.
    for (const auto& music : m_musicTemplates)
        if (music.type == protobuf::sound::MUSIC_TYPE_MUSIC_TITLE)
            return music;
    return std::nullopt;
}

std::optional<TAmbienceObjectStreamMetadata> TSoundMetadataManager::ambienceObjectStream(uint16_t id) const
{
    return lookup(m_ambienceObjectStreams, id);
}

QString TSoundMetadataManager::describeSound(uint16_t soundId) const
{
    const auto found = sound(soundId);
    if (!found)
        return QStringLiteral("Unknown");
    // The original name is preferred: id 12 gives "door.wav (12)" with that original name, and
    // plain "12" when both names are empty.
    if (!found->originalFilename.isEmpty())
        return QStringLiteral("%1 (%2)").arg(found->originalFilename).arg(soundId);
    if (!found->filename.isEmpty())
        return QStringLiteral("%1 (%2)").arg(found->filename).arg(soundId);
    return QStringLiteral("%1").arg(soundId);
}

QString TSoundMetadataManager::describeNumericSoundEffect(uint16_t effectId) const
{
    QString inner = QStringLiteral("Unknown");
    if (const auto effect = numericSoundEffect(effectId)) {
        if (const auto* single = std::get_if<uint16_t>(&effect->sounds)) {
            inner = QStringLiteral("Single sound effect(%1)").arg(describeSound(*single));
        } else if (const auto* list = std::get_if<std::vector<uint16_t>>(&effect->sounds)) {
            QStringList names;
            for (const uint16_t soundId : *list)
                names << describeSound(soundId);
            inner = QStringLiteral("Random Sound Effect(%1)").arg(names.join(QLatin1Char(',')));
        } else {
            inner = QStringLiteral("unknown");
        }
    }
    return QStringLiteral("Numeric sound effect (%1, %2)").arg(effectId).arg(inner);
}

} // namespace quarn::sound
