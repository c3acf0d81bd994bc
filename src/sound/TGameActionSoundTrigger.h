#pragma once
// The game action that asks the sound controller to play a sound or to follow the game
// window between title screen and game.

#include "input/IGameAction.h"
#include "sound/TSoundTriggerData.h"

namespace quarn::sound {

class TGameActionSoundTrigger : public input::IGameAction {
public:
    explicit TGameActionSoundTrigger(const TSoundTriggerData& Data)
        : m_data(Data)
    {
    }
    int32_t getType() const override { return 302; }
    const TSoundTriggerData& getSoundTriggerData() const { return m_data; }

private:
    TSoundTriggerData m_data;
};

} // namespace quarn::sound
