#pragma once
// The client-wide store of sound data: one entry per sound of the catalogue with what was loaded of its file and
// what a player can play, converted on demand and dropped again when unused for the caching time.

#include "sound/TPlayableSound.h"
#include "sound/TSoundData.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>

namespace shared {
class TReadOnlyMemoryBlob;
}
namespace quarn::assets {
class TAssetFileSystemHelper;
}

namespace quarn::sound {

class TSoundDecompressorThreadpool;
class TSoundMetadataManager;
struct TSoundDataEntry;

class TSoundManager : public QObject {
    Q_OBJECT
public:
    TSoundManager(std::shared_ptr<TSoundMetadataManager> metadataManager,
        std::shared_ptr<assets::TAssetFileSystemHelper> assetFileSystemHelper, int64_t cachingTimeSeconds);
    ~TSoundManager() override;

    // Nothing for a sound the catalogue does not know. The handle keeps the entry in use even while its data is
    // still loading or unavailable.
    std::optional<TPlayableSound> getPlayableSound(uint16_t soundId);
    // A sound file of the catalogue was loaded.
    void addSoundFileData(const QString& filename, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob);

    TSoundDecompressorThreadpool& decompressor() const { return *m_decompressor; }

signals:
    void playableSoundsChanged();

public slots:
    void onPreprocessingSoundDataFinished(uint16_t soundId, const quarn::sound::TSoundPreprocessingData& data);
    void addPlayableSoundData(uint16_t soundId, const quarn::sound::TSoundPlayableData& data);
    void cleanupCache();
    void onSoundMetadataChanged();
    void updateWithTimestamp(int64_t timestampMs);

private:
    TSoundDataEntry* findEntry(uint16_t soundId) const;
    // A sound asked for before its data arrived may be tried again now.
    static void allowRetry(TSoundDataEntry& entry);

    std::shared_ptr<TSoundMetadataManager> m_metadataManager;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_assetFileSystemHelper;
    std::unordered_map<uint16_t, std::shared_ptr<TSoundDataEntry>> m_entries;
    TSoundDecompressorThreadpool* m_decompressor;
    const int64_t m_cachingTimeSeconds;
    int64_t m_timestampMs = 0;
    int64_t m_lastCleanupSecond = -1;
};

} // namespace quarn::sound
