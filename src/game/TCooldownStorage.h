#pragma once
// Every cooldown the server announces for the player in one session: spells, spell groups, the
// multi-use cooldown and the passive abilities. The cooldown bar and the action bars read it with
// the current time of the session clock; the next-frame update drops what has ended.

#include "game/TCooldownInfo.h"
#include "game/TPassiveAbilityCooldown.h"
#include "game/TPassiveAbilityCounter.h"
#include "game/TSpellCooldownEntry.h"
#include "game/TSpellGroupCooldownEntry.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::game {

class TSpellInfoStorage;
class TPassiveAbilityInfoStorage;

class TCooldownStorage : public QObject {
    Q_OBJECT

public:
    // Spell, group and multi-use times are on the session clock, passed by the callers; a passive
    // ability's arrival is taken from `wallClock` (the real clock when none is given).
    TCooldownStorage(TSpellInfoStorage* spellInfoStorage, TPassiveAbilityInfoStorage* passiveAbilityInfoStorage,
        std::shared_ptr<::shared::IClockService> wallClock = nullptr);
    ~TCooldownStorage() override;

    // The groups the cooldown bar shows, in its order.
    static const std::array<uint8_t, 9>& shownSpellGroups();

    // A spell the table lacks keeps its first end.
    virtual void setSpellCooldown(uint16_t spellId, int64_t end);
    virtual void overwriteSpellCooldown(uint16_t spellId, int64_t end);
    virtual void setSpellGroupCooldown(uint8_t group, int64_t start, int64_t end);
    virtual void setMultiUseCooldown(int64_t start, int64_t end);
    virtual void setPassiveAbilityCooldown(uint8_t abilityId, int64_t remaining, int64_t total, bool running);
    virtual void setPassiveAbilityCounter(uint8_t abilityId, int32_t current, int32_t maximum);
    // Drops the spell cooldowns that ended before `now` and resets ended groups and multi-use.
    virtual void expireCooldowns(int64_t now);
    virtual std::vector<TSpellCooldownEntry> getSpellCooldowns(int64_t now) const;
    // Always the shown groups, in their order.
    virtual std::vector<TSpellGroupCooldownEntry> getSpellGroupCooldowns(int64_t now) const;
    // The same into `entries`, which are replaced: a reader that keeps its vector allocates nothing per frame.
    virtual void collectSpellCooldowns(int64_t now, std::vector<TSpellCooldownEntry>& entries) const;
    virtual void collectSpellGroupCooldowns(int64_t now, std::vector<TSpellGroupCooldownEntry>& entries) const;
    virtual TCooldownInfo getSpellCooldown(uint16_t spellId, int64_t now) const;
    virtual TCooldownInfo getSpellGroupCooldown(uint8_t group, int64_t now) const;
    // The spell's own cooldown joined with those of its groups.
    virtual TCooldownInfo getEffectiveSpellCooldown(uint16_t spellId, int64_t now) const;
    virtual TCooldownInfo getMultiUseCooldown(int64_t now) const;
    // The multi-use cooldown joined, for a rune, with those of its spell and the rune's groups.
    virtual TCooldownInfo getRuneCooldown(uint16_t objectTypeId, int64_t now) const;
    virtual TPassiveAbilityCooldown getPassiveAbilityCooldown(uint8_t abilityId) const;
    virtual TPassiveAbilityCounter getPassiveAbilityCounter(uint8_t abilityId) const;

signals:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();
    void passiveAbilityCooldownChanged();
    void passiveAbilityCounterChanged();

private:
    // The spell's cooldown length: that of the rune it makes, else its own with the server's adjustments.
    int64_t totalSpellCooldown(uint16_t spellId) const;

    TSpellInfoStorage* m_spellInfoStorage;
    TPassiveAbilityInfoStorage* m_passiveAbilityInfoStorage;
    std::shared_ptr<::shared::IClockService> m_wallClock;
    std::map<uint16_t, int64_t> m_spellCooldownEnds;
    std::map<uint8_t, int64_t> m_groupCooldownStarts;
    std::map<uint8_t, int64_t> m_groupCooldownEnds;
    int64_t m_multiUseCooldownStart = 0;
    int64_t m_multiUseCooldownEnd = 0;
    std::map<uint8_t, TPassiveAbilityCooldown> m_passiveAbilityCooldowns;
    std::map<uint8_t, TPassiveAbilityCounter> m_passiveAbilityCounters;
};

} // namespace quarn::game
