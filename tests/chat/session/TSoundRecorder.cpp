/*
 * Collects numeric sounds by listening to the sound helper's game-action signal from construction
 * to destruction, passing over actions that carry no numeric sound.
 */
#include "TSoundRecorder.h"

#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundHelperService.h"

namespace quarn::chat::tests {

// The lambda writes through this, which works because m_sounds is declared before m_connection and
// so exists before the signal is connected.
TSoundRecorder::TSoundRecorder()
    : m_connection(QObject::connect(qmlcomponents::getSoundHelperServiceInstance().get(),
        &qmlcomponents::TSoundHelperService::publishGameAction, [this](std::shared_ptr<input::IGameAction> action) {
            const auto trigger = std::dynamic_pointer_cast<sound::TGameActionSoundTrigger>(action);
            if (const auto* numeric
                = trigger ? std::get_if<sound::TNumericSound>(&trigger->getSoundTriggerData()) : nullptr)
                m_sounds.push_back(*numeric);
        }))
{
}

TSoundRecorder::~TSoundRecorder()
{
    // The connection has no receiver object that would end it, so without this line a later signal
    // would call the lambda with a dangling this.
    QObject::disconnect(m_connection);
}

std::vector<int> TSoundRecorder::soundIDs() const
{
    std::vector<int> ids;
    for (const auto& sound : m_sounds)
        ids.push_back(sound.numericSoundEffectId);
    return ids;
}

} // namespace quarn::chat::tests
