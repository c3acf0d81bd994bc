/*
 * Keeps two forms of each catalogue sound, what was loaded of its file and what a player can use,
 * and turns the first into the second when a sound is asked for. Metadata changes create the
 * entries, loaded files fill them, and getPlayableSound starts the conversion and hands out a
 * handle. Results of background jobs come back through the two slots connected in the constructor,
 * which store them and announce the change. The clock given to updateWithTimestamp drives both the
 * last-use stamps and the cleanup, so unused data goes only while that method keeps being called.
 */
#include "sound/TSoundManager.h"

#include "assets/TAssetFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundDataEntry.h"
#include "sound/TSoundDecompressorThreadpool.h"
#include "sound/TSoundMetadataManager.h"

#include <QtDebug>

namespace quarn::sound {

// The decompressor is a QObject child of the manager, which deletes it; the raw member pointer
// must not be deleted by hand.
TSoundManager::TSoundManager(std::shared_ptr<TSoundMetadataManager> metadataManager,
    std::shared_ptr<assets::TAssetFileSystemHelper> assetFileSystemHelper, int64_t cachingTimeSeconds)
    : m_metadataManager(std::move(metadataManager))
    , m_assetFileSystemHelper(std::move(assetFileSystemHelper))
    , m_decompressor(new TSoundDecompressorThreadpool(this))
    , m_cachingTimeSeconds(cachingTimeSeconds)
{
    connect(m_decompressor, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished, this,
        &TSoundManager::addPlayableSoundData);
    connect(m_decompressor, &TSoundDecompressorThreadpool::convertingSoundDataFinished, this,
        &TSoundManager::onPreprocessingSoundDataFinished);
}

TSoundManager::~TSoundManager() = default;

// Lends a pointer that the map keeps owning. Null means that onSoundMetadataChanged has made no
// entry for the id.
TSoundDataEntry* TSoundManager::findEntry(uint16_t soundId) const
{
    const auto it = m_entries.find(soundId);
    return it == m_entries.end() ? nullptr : it->second.get();
}

void TSoundManager::allowRetry(TSoundDataEntry& entry)
{
    // getPlayableSound converts from NotLoaded alone, so an entry left at Unavailable would not be
    // tried again until a cleanup resets it. Loading and finished data are left as they are.
    if (const auto* state = std::get_if<ESoundDataState>(&entry.playableData);
        state && *state == ESoundDataState::Unavailable)
        entry.playableData = ESoundDataState::NotLoaded;
}

void TSoundManager::onSoundMetadataChanged()
{
    for (const uint16_t id : m_metadataManager->soundIds()) {
        const auto metadata = m_metadataManager->sound(id);
        // Entries made earlier are kept, so the data in them and the handles to them survive a
        // reload of the catalogue.
        if (!metadata || m_entries.count(id))
            continue;
        auto entry = std::make_shared<TSoundDataEntry>();
        entry->id = id;
        // A File sound has its path as its whole preprocessing data and is ready at once; the
        // other forms wait for addSoundFileData to bring the bytes.
        if (metadata->preprocessingDataType != ESoundDataType::File)
            entry->preprocessingData = ESoundDataState::Unavailable;
        else
            entry->preprocessingData
                = QFileInfo(m_assetFileSystemHelper->getFilePath(assets::ASSET_TYPE_SOUND, metadata->filename));
        m_entries.emplace(id, std::move(entry));
    }
}

void TSoundManager::addSoundFileData(const QString& filename, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob)
{
    const auto metadata = m_metadataManager->findSoundByFilename(filename);
    TSoundDataEntry* entry = metadata ? findEntry(metadata->id) : nullptr;
    if (!entry || !blob)
        return;
    // File sounds are read from their path, so bytes delivered for them are ignored.
    if (metadata->preprocessingDataType != ESoundDataType::Compressed
        && metadata->preprocessingDataType != ESoundDataType::RawSamples)
        return;
    QByteArray bytes;
    try {
        bytes = blob->data();
    } catch (const std::exception& error) {
        // The client plays on without this sound.
        qCritical() << "Sound file" << filename << "could not be read:" << error.what();
        return;
    }
    // Compressed bytes are stored as they came. For raw samples the stored value may be just the
    // Loading state, which onPreprocessingSoundDataFinished later overwrites with the samples.
    if (metadata->preprocessingDataType == ESoundDataType::Compressed)
        entry->preprocessingData = bytes;
    else
        entry->preprocessingData
            = m_decompressor->convertPreprocessingData(metadata->id, bytes, ESoundDataType::RawSamples);
    allowRetry(*entry);
}

void TSoundManager::onPreprocessingSoundDataFinished(uint16_t soundId, const TSoundPreprocessingData& data)
{
    TSoundDataEntry* entry = findEntry(soundId);
    if (!entry)
        return;
    // The data and the retry state are set before the signal, so a listener that calls
    // getPlayableSound from its slot already gets a conversion from the new data.
    entry->preprocessingData = data;
    allowRetry(*entry);
    emit playableSoundsChanged();
}

void TSoundManager::addPlayableSoundData(uint16_t soundId, const TSoundPlayableData& data)
{
    qCDebug(soundTokensLog) << "sound id" << m_metadataManager->describeSound(soundId) << "is added to playable sounds";
    TSoundDataEntry* entry = findEntry(soundId);
    if (!entry)
        return;
    entry->playableData = data;
    emit playableSoundsChanged();
}

std::optional<TPlayableSound> TSoundManager::getPlayableSound(uint16_t soundId)
{
    const auto metadata = m_metadataManager->sound(soundId);
    const auto it = m_entries.find(soundId);
    if (!metadata || it == m_entries.end())
        return std::nullopt;
    TSoundDataEntry& entry = *it->second;
    // Just NotLoaded starts a conversion: a second request during Loading starts no second job,
    // and finished data is reused.
    if (const auto* state = std::get_if<ESoundDataState>(&entry.playableData);
        state && *state == ESoundDataState::NotLoaded) {
        entry.playableData = m_decompressor->convertToPlayable(soundId, entry.preprocessingData, metadata->playableDataType);
        if (const auto* now = std::get_if<ESoundDataState>(&entry.playableData);
            now && *now == ESoundDataState::Loading)
            qCDebug(soundTokensLog) << "Sound" << m_metadataManager->describeSound(soundId)
                                    << "will be loaded and played asynchronously";
    }
    TSoundDataHandle handle(it->second);
    // Whole seconds of the manager's clock, the unit cleanupCache compares in: 125400 ms is stored
    // as 125.
    entry.lastUseSecond = m_timestampMs / 1000;
    return TPlayableSound(std::move(handle), *metadata);
}

void TSoundManager::updateWithTimestamp(int64_t timestampMs)
{
    // The time must be set first, since cleanupCache reads it.
    m_timestampMs = timestampMs;
    cleanupCache();
}

void TSoundManager::cleanupCache()
{
    const int64_t second = m_timestampMs / 1000;
    // Limits the walk over the entries to one per second: updates at 5000 ms and 5900 ms both give
    // second 5, and the later one returns here.
    if (second == m_lastCleanupSecond)
        return;
    m_lastCleanupSecond = second;
    for (auto& [id, entry] : m_entries) {
        const auto metadata = m_metadataManager->sound(id);
        if (!entry->handles.empty() || !metadata)
            continue;
        if (metadata->cachePolicy == 1) {
            // With a caching time of 60 and a last use at second 100, the data stays through
            // second 160 (100 >= 100) and goes at 161 (100 < 101).
            if (entry->lastUseSecond >= second - m_cachingTimeSeconds)
                continue;
            if (!std::holds_alternative<ESoundDataState>(entry->playableData))
                qCDebug(soundTokensLog) << "Sound" << m_metadataManager->describeSound(id)
                                        << "is no longer in use and can be removed from the cache";
        }
        // The preprocessing data stays, so the next request can convert again without loading the
        // file.
        entry->playableData = ESoundDataState::NotLoaded;
    }
}

} // namespace quarn::sound
