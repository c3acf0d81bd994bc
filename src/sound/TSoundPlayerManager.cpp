/*
 * Lends a fixed set of audio players out through move-only tokens that hold a slot pointer.
 * Acquiring marks a slot in use; resetting, overwriting or destroying its token resets the player
 * and frees the slot. A timer drops finished tokens from m_singleShotTokens, and a change of the
 * playable sounds loads or gives up the players still waiting. m_slots keeps its size after
 * construction, so those pointers stay valid while the manager lives.
 */
#include "sound/TSoundPlayerManager.h"

#include <algorithm>

namespace quarn::sound {

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerSlot* slot)
    : m_slot(slot)
{
}

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerToken&& other) noexcept
    : m_slot(std::exchange(other.m_slot, nullptr))
{
}

TSoundPlayerManager::TSoundPlayerToken& TSoundPlayerManager::TSoundPlayerToken::operator=(
    TSoundPlayerToken&& other) noexcept
{
    // Without this check a self-assignment would free the slot and leave the token empty.
    if (this != &other) {
        reset();
        m_slot = std::exchange(other.m_slot, nullptr);
    }
    return *this;
}

TSoundPlayerManager::TSoundPlayerToken::~TSoundPlayerToken()
{
    reset();
}

void TSoundPlayerManager::TSoundPlayerToken::reset()
{
    if (!m_slot)
        return;
    m_slot->player->reset();
    m_slot->inUse = false;
    m_slot = nullptr;
}

TSoundPlayerManager::TSoundPlayerManager(uint32_t playerCount)
    : m_slots(playerCount)
{
    for (uint32_t index = 0; index < playerCount; ++index) {
        // Numbers start at 1 because slotNumber gives 0 for an empty token.
        m_slots[index].number = static_cast<int32_t>(index + 1);
        m_slots[index].player = std::make_unique<TSoundPlayer>();
    }
    m_checkTimer.setInterval(100);
    connect(&m_checkTimer, &QTimer::timeout, this, &TSoundPlayerManager::onCheckPlayers);
    m_checkTimer.start();
}

// Members are destroyed in reverse order, so m_singleShotTokens resets its players while m_slots
// still exists.
TSoundPlayerManager::~TSoundPlayerManager() = default;

std::optional<TSoundPlayerToken> TSoundPlayerManager::acquireFreePlayer()
{
    const auto free = std::find_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return !slot.inUse; });
    if (free == m_slots.end())
        return std::nullopt;
    free->inUse = true;
    return TSoundPlayerToken(&*free);
}

std::size_t TSoundPlayerManager::freePlayerCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return !slot.inUse; }));
}

void TSoundPlayerManager::removeFinishedTokens(std::vector<TSoundPlayerToken>& tokens)
{
    // Moving a kept token over a finished one releases the finished one's slot; erase destroys
    // what is left at the end.
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                     [](const TSoundPlayerToken& token) {
                         return !token || (!token->isPending() && !token->isPlaying());
                     }),
        tokens.end());
}

void TSoundPlayerManager::onCheckPlayers()
{
    removeFinishedTokens(m_singleShotTokens);
}

void TSoundPlayerManager::onSoundManagerPlayableSoundsChanged()
{
    for (auto& slot : m_slots) {
        if (!slot.inUse || !slot.player->isPending())
            continue;
        const auto& sound = slot.player->playableSound();
        // A player that stops waiting is no longer pending, so the next removeFinishedTokens pass
        // over its token frees the slot.
        if (sound && sound->isValid())
            slot.player->load();
        else
            slot.player->stopWaiting();
    }
}

} // namespace quarn::sound
