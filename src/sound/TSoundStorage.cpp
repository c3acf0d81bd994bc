/*
 * Collects effect sounds in two lists, those ready to play and those waiting for their due time.
 * Messages fill both, the frame update moves due sounds across, and takeSoundsToPlay empties the
 * ready ones. The signal goes out only once both lists are up to date, so a receiver may take the
 * sounds at once.
 */
#include "sound/TSoundStorage.h"

#include "worldmap/TEffectProtocolMessageHandler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quarn::sound {

namespace {
TStoredEffectSound storedSound(const effects::TSoundTrigger& trigger, int64_t dueTime)
{
    // Filled by field order, so soundKind ends up in delayed.
    return { trigger.position, trigger.soundEffectId, trigger.soundKind, trigger.source, dueTime };
}
} // namespace

TSoundStorage::TSoundStorage(int64_t delay)
    : m_delay(delay)
{
}

void TSoundStorage::addEffectSounds(const std::vector<effects::TSoundTrigger>& immediate,
    const std::vector<effects::TSoundTrigger>& delayed, int64_t now)
{
    // With a delay of 250, a sound arriving at 1000 is due at 1250.
    for (const effects::TSoundTrigger& trigger : delayed)
        m_pendingSounds.push_back(storedSound(trigger, now + m_delay));
    if (immediate.empty())
        return;
    for (const effects::TSoundTrigger& trigger : immediate)
        m_soundsToPlay.push_back(storedSound(trigger, 0));
    emit soundsToPlayChanged();
}

void TSoundStorage::updateWithTimestamp(int64_t now)
{
    if (m_pendingSounds.empty())
        return;
    // Stable, so that sounds released together keep their arrival order.
    const auto due = std::stable_partition(m_pendingSounds.begin(), m_pendingSounds.end(),
        [now](const TStoredEffectSound& sound) { return sound.dueTime <= now; });
    if (due == m_pendingSounds.begin())
        return;
    std::move(m_pendingSounds.begin(), due, std::back_inserter(m_soundsToPlay));
    m_pendingSounds.erase(m_pendingSounds.begin(), due);
    emit soundsToPlayChanged();
}

std::vector<TStoredEffectSound> TSoundStorage::takeSoundsToPlay()
{
    return std::exchange(m_soundsToPlay, {});
}

} // namespace quarn::sound
