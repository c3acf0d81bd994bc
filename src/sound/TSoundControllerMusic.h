#pragma once
// Plays the background music of the area the server names: random pauses between tracks, no template again too
// soon, the title music on the title screen, and normal music lowered or silenced under the battle sign.

#include "sound/TSoundControllerBase.h"
#include "sound/TSoundMetadata.h"
#include "sound/TSoundSettings.h"

#include <QHash>

#include <optional>

namespace quarn::sound {

class TSoundControllerMusic : public TSoundControllerBase {
    Q_OBJECT
public:
    enum class EMusicPause : int32_t { Immediate = 0, FirstTrack = 1, BetweenMusic = 2 };

    TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> metadataManager,
        std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
        std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random);
    ~TSoundControllerMusic() override;

    void updateWithTimestamp(const ::shared::TMilliseconds& timestamp) override;
    void setGameWindowState(bool titleScreenShown) override;
    void onSoundOptionsChanged() override;

    // Id 0 clears the template.
    void setCurrentMusicTemplate(uint16_t templateId);
    void setBattleSign(bool battleSign);

    bool battleSign() const { return m_battleSign; }
    const TActiveSoundPlayer& player() const { return m_player; }
    int64_t pauseEnd() const { return m_pauseEnd; }

public slots:
    // A title screen shown before the catalogue arrived gets its music now.
    void onMetadataChanged();

private:
    void setMusicPause(EMusicPause pause);
    void startMusic(uint16_t soundId);
    void stopMusic(bool immediately);
    void onMusicStopped();
    void updateMusic();
    QString currentSoundText() const;
    int64_t randomSeconds(const TSoundSettings::TSecondsRange& range) const;

    std::optional<TMusicTemplateMetadata> m_currentTrack;
    std::optional<TMusicTemplateMetadata> m_pendingTrack;
    std::optional<TMusicTemplateMetadata> m_currentTemplate;
    int64_t m_nowSeconds = 0;
    int64_t m_pauseEnd = 0;
    QHash<uint16_t, int64_t> m_earliestTimes;
    TActiveSoundPlayer m_player;
    bool m_playing = false;
    bool m_battleSign = false;
};

} // namespace quarn::sound
