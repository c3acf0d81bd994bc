#pragma once
// Turns the server's graphical-effects messages into field effects, delayed field effects
// and missiles in the effect storage and into sound triggers, and removes single effects.

#include "appearances/TAppearanceInstanceFactory.h"
#include "effects/TEffectStorage.h"
#include "protobuf/server_effects.pb.h"
#include "shared/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace quarn::effects {

// One sound the server asks to play with an effect.
struct TSoundTrigger {
    worldmap::TWorldMapCoordinate position;
    uint16_t soundEffectId = 0;
    uint8_t soundKind = 0;
    uint8_t source = 0;
    // 0 for an immediate sound; the sound side sets the time of a delayed one.
    int64_t time = 0;
    bool flag = false;
};

class TEffectProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // Receives, per message, the sounds to play now (kind 0) and those to play on impact,
    // with the message's time; called when either list has a sound.
    using TSoundTriggerReceiver = std::function<void(
        const std::vector<TSoundTrigger>& immediate, const std::vector<TSoundTrigger>& delayed, int64_t now)>;

    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> effectStorage,
        std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clockService);

    // The session installs the sound side; without one the sounds are dropped.
    void setSoundTriggerReceiver(TSoundTriggerReceiver receiver) { m_soundTriggerReceiver = std::move(receiver); }

public slots:
    void handleGraphicalEffectsMessage(quarn::protobuf::protocol::GameserverMessageGraphicalEffects GraphicalEffectsMessage);
    void handleRemoveGraphicalEffectMessage(
        quarn::protobuf::protocol::GameserverMessageRemoveGraphicalEffect GraphicalEffectMessage);

private:
    std::shared_ptr<TEffectStorage> m_effectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clockService;
    TSoundTriggerReceiver m_soundTriggerReceiver;
};

} // namespace quarn::effects
