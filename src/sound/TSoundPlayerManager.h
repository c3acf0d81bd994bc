#pragma once
// The fixed pool of audio players every sound plays through: lends free players out as move-only tokens, takes
// them back when a token goes, and starts players that waited for their data once it arrives.

#include "sound/TSoundPlayer.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace quarn::sound {

struct TSoundPlayerSlot {
    int32_t number = 0;
    bool inUse = false;
    std::unique_ptr<TSoundPlayer> player;
};

class TSoundPlayerManager : public QObject {
    Q_OBJECT
public:
    // Owns one pool slot while it lives; its player is reset and the slot freed when it goes.
    class TSoundPlayerToken {
    public:
        TSoundPlayerToken() = default;
        explicit TSoundPlayerToken(TSoundPlayerSlot* slot);
        TSoundPlayerToken(TSoundPlayerToken&& other) noexcept;
        TSoundPlayerToken& operator=(TSoundPlayerToken&& other) noexcept;
        TSoundPlayerToken(const TSoundPlayerToken&) = delete;
        TSoundPlayerToken& operator=(const TSoundPlayerToken&) = delete;
        ~TSoundPlayerToken();

        void reset();
        explicit operator bool() const { return m_slot != nullptr; }
        TSoundPlayer* operator->() const { return m_slot->player.get(); }
        TSoundPlayer& operator*() const { return *m_slot->player; }
        int32_t slotNumber() const { return m_slot ? m_slot->number : 0; }

    private:
        TSoundPlayerSlot* m_slot = nullptr;
    };

    explicit TSoundPlayerManager(uint32_t playerCount);
    ~TSoundPlayerManager() override;

    // The first free player in pool order, or nothing when all are in use.
    std::optional<TSoundPlayerToken> acquireFreePlayer();
    std::size_t freePlayerCount() const;
    const std::vector<TSoundPlayerSlot>& playerSlots() const { return m_slots; }
    // Releases every token whose player neither plays nor waits for its data; the others keep their order.
    static void removeFinishedTokens(std::vector<TSoundPlayerToken>& tokens);

public slots:
    void onCheckPlayers();
    void onSoundManagerPlayableSoundsChanged();

private:
    std::vector<TSoundPlayerSlot> m_slots;
    QTimer m_checkTimer;
    std::vector<TSoundPlayerToken> m_singleShotTokens;
};

using TSoundPlayerToken = TSoundPlayerManager::TSoundPlayerToken;

} // namespace quarn::sound
