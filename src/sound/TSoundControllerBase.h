#pragma once
// The common base of the client's sound controllers: the engine objects they share, the frame time, the players
// they retired and let fade out, and the two steps every numeric sound effect is played through.

#include "shared/Durations.h"
#include "sound/TActiveSoundPlayer.h"
#include "sound/TNumericSound.h"
#include "sound/TSoundRequest.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace quarn::sound {

class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;

class TSoundControllerBase : public QObject {
    Q_OBJECT
public:
    // Every random draw comes from `random`, so that tests can script them.
    TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> metadataManager,
        std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
        std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random);
    ~TSoundControllerBase() override;

    // Sound id 0 when the catalogue has no such effect or the effect names no sound.
    TSoundRequest resolveNumericSound(const TNumericSound& sound) const;
    // Present when a pooled player was started.
    std::optional<TSoundPlayerToken> playSingleShotEffect(
        uint16_t soundId, const TVolumeModifiers& modifiers, float pitch);
    // The controller holds the player until it falls silent.
    void keepSingleShotToken(TSoundPlayerToken token);
    // Stops every kept single shot at once, also those still waiting for their data; the next update releases them.
    void stopSingleShotEffects();
    std::unique_ptr<TActiveSoundPlayer> createActivePlayer() const;

public slots:
    // Overrides call the base first.
    virtual void updateWithTimestamp(const ::shared::TMilliseconds& timestamp);
    virtual void setGameWindowState(bool titleScreenShown);
    virtual void onSoundOptionsChanged();

protected:
    std::shared_ptr<TSoundMetadataManager> m_metadataManager;
    std::shared_ptr<TSoundManager> m_soundManager;
    std::weak_ptr<TSoundPlayerManager> m_playerManager;
    std::shared_ptr<TSoundConfiguration> m_configuration;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_random;
    int64_t m_lastTimestamp = 0;
    // Taken out of service and left to fade out; deleted once silent.
    std::vector<std::unique_ptr<TActiveSoundPlayer>> m_retiredPlayers;
    std::vector<TSoundPlayerToken> m_singleShotTokens;
    bool m_titleScreenShown = false;
};

} // namespace quarn::sound
