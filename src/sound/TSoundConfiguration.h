#pragma once
// The one client-wide source of sound settings: the engine's fixed values and, read live from the client options,
// whether each category of sound may play and its effective volume.

#include "config/EClientOption.h"
#include "protobuf/sounds-common.pb.h"
#include "sound/ESoundSourceKind.h"
#include "sound/TSoundCategorySettings.h"
#include "sound/TSoundSettings.h"

#include <QObject>

#include <memory>
#include <variant>

namespace quarn::chat {
class TChatChannelIdentifierBase;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::sound {

using ENumericSoundType = protobuf::sound::ENumericSoundType;
// The chat channel of the message that caused a sound; nothing for every other sound.
using TSoundChatChannel = std::variant<std::monostate, std::shared_ptr<chat::TChatChannelIdentifierBase>>;

class TSoundConfiguration : public QObject {
    Q_OBJECT
public:
    // Clears the engine's initialised flag when the settings say the engine is to fail.
    TSoundConfiguration(const TSoundSettings& settings, std::shared_ptr<config::TClientOptions> clientOptions);
    ~TSoundConfiguration() override;

    const TSoundSettings& settings() const { return m_settings; }
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);

    uint8_t masterVolume() const;
    uint8_t ambienceVolume() const;
    uint8_t musicVolume() const;
    uint8_t itemsVolume() const;
    uint8_t uiVolume() const;
    uint8_t ownVolume() const;
    uint8_t othersVolume() const;
    uint8_t creaturesVolume() const;
    bool isMusicEnabled() const;

    TSoundCategorySettings soundSettingsFor(
        ENumericSoundType type, const TSoundChatChannel& chatChannel, ESoundSourceKind source) const;

signals:
    void soundConfigurationChanged();

public slots:
    void onSoundOptionsChanged();

private:
    bool option(config::EClientOption id) const;
    // The category option scaled by the master volume.
    uint8_t effectiveVolume(config::EClientOption id) const;
    bool chatMessageEnabled(const TSoundChatChannel& chatChannel) const;

    const TSoundSettings m_settings;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_gameSession;
};

} // namespace quarn::sound
