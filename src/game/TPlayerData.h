#pragma once
// The local player's state during one game session, written from the server's messages and the
// player's tactics choices; every change of one event-loop turn is announced by one signal.

#include "game/IPlayerDataProvider.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace quarn::input {
class IGameAction;
}

namespace quarn::game {

class TPlayerData : public QObject, public IPlayerDataProvider {
    Q_OBJECT
    Q_INTERFACES(quarn::game::IPlayerDataProvider)

public:
    TPlayerData();

    uint32_t getHitPoints() const override { return m_hitPoints; }
    uint32_t getMaxHitPoints() const override { return m_maxHitPoints; }
    uint32_t getMana() const override { return m_mana; }
    uint32_t getMaxMana() const override { return m_maxMana; }
    uint8_t getSoulPoints() const override { return m_soulPoints; }
    TSpeedInfo getSpeed() const override { return m_speed; }
    uint64_t getExperience() const override { return m_experience; }
    uint16_t getLevel() const override { return m_level; }
    uint8_t getLevelPercent() const override { return m_levelPercent; }
    const TExperienceGain& getExperienceGain() const override { return m_experienceGain; }
    uint32_t getFreeCapacity() const override { return m_freeCapacity; }
    uint32_t getTotalCapacity() const override { return m_totalCapacity; }
    uint32_t getBaseCapacity() const override { return m_baseCapacity; }
    TSkillValue getSkill(EPlayerEntryKind kind) const override;
    TSkillValue getOnslaught() const override { return m_onslaught; }
    TSkillValue getRuse() const override { return m_ruse; }
    TSkillValue getMomentum() const override { return m_momentum; }
    const TMagicSkillBoosts& getMagicSkillBoosts() const override { return m_magicSkillBoosts; }
    TPlayerMinutes getStamina() const override { return m_stamina; }
    TPlayerSeconds getFoodTime() const override { return m_foodTime; }
    TPlayerMinutes getOfflineTraining() const override { return m_offlineTraining; }
    int32_t getTournamentPlaytimeMode() const override { return m_tournamentPlaytimeMode; }
    TPlayerSeconds getDailyRemainingTournamentPlaytime() const override { return m_dailyRemainingTournamentPlaytime; }
    TPlayerSeconds getEntireRemainingTournamentPlaytime() const override
    {
        return m_entireRemainingTournamentPlaytime;
    }
    void setRemainingTournamentPlaytime(int32_t mode, TPlayerSeconds daily, TPlayerSeconds entire) override;
    TPlayerSeconds getExperienceBoostTime() const override { return m_experienceBoostTime; }
    bool isExperienceBoostFlagSet() const override { return m_experienceBoostFlag; }

    virtual void setHitPoints(uint32_t hitPoints);
    virtual void setMaxHitPoints(uint32_t maxHitPoints);
    virtual void setFreeCapacity(uint32_t freeCapacity);
    virtual void setTotalCapacity(uint32_t totalCapacity);
    virtual void setBaseCapacity(uint32_t baseCapacity);
    virtual void setExperience(uint64_t experience);
    virtual void setLevel(uint16_t level);
    virtual void setLevelPercent(uint8_t levelPercent);
    virtual void setExperienceGain(TExperienceGain experienceGain);
    virtual void setMana(uint32_t mana);
    virtual void setMaxMana(uint32_t maxMana);
    virtual void setSoulPoints(uint8_t soulPoints);
    virtual void setSpeed(uint16_t speed);
    virtual void setBaseSpeed(uint16_t baseSpeed);
    virtual void setSpeedAndBaseSpeed(uint16_t speed, uint16_t baseSpeed);
    virtual void setStamina(TPlayerMinutes stamina);
    virtual void setFoodTime(TPlayerSeconds foodTime);
    virtual void setOfflineTraining(TPlayerMinutes offlineTraining);
    // The protocol's player-state values, in the server's order.
    virtual std::vector<int32_t> getPlayerStates() const { return m_playerStates; }
    virtual void setPlayerStates(std::vector<int32_t> playerStates);
    virtual bool isFighting() const;
    // 1 offensive, 2 balanced, 3 defensive.
    virtual int32_t getAttackMode() const { return m_attackMode; }
    virtual void setAttackMode(int32_t attackMode);
    virtual bool isChaseModeEnabled() const { return m_chaseModeEnabled; }
    virtual void setChaseModeEnabled(bool enabled);
    virtual bool isSecureModeEnabled() const { return m_secureModeEnabled; }
    virtual void setSecureModeEnabled(bool enabled);
    virtual bool isExpertModeEnabled() const { return m_expertModeEnabled; }
    virtual void setExpertModeEnabled(bool enabled);
    // 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
    virtual void setPvpMode(int32_t pvpMode);
    virtual int32_t getPvpMode() const { return m_pvpMode; }
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    virtual uint8_t getVocation() const { return m_vocation; }
    // Announces nothing: the vocation only changes together with values that do.
    virtual void setVocation(uint8_t vocation);
    virtual bool isBasicDataFlag6Set() const { return m_basicDataFlag6; }
    virtual void setBasicDataFlag6(bool flag);
    // Blessing bits 1 to 256.
    virtual std::set<int32_t> getBlessings() const { return m_blessings; }
    virtual void setBlessings(std::set<int32_t> blessings);
    virtual bool hasAdventurerBlessing() const;
    // 0 no blessings, 1 partial, 2 full.
    virtual int32_t getBlessingCompletion() const { return m_blessingCompletion; }
    virtual void setBlessingCompletion(int32_t completion);
    virtual void setExperienceBoostTime(TPlayerSeconds boostTime);
    virtual void setExperienceBoostFlag(bool flag);
    virtual void setBankGold(int64_t gold);
    virtual int64_t getBankGold() const { return m_bankGold; }
    virtual void setInventoryGold(int64_t gold);
    virtual int64_t getInventoryGold() const { return m_inventoryGold; }
    virtual int64_t getTotalGold() const { return m_bankGold + m_inventoryGold; }
    // Makes the guild's balance known even when it did not change.
    virtual void setGuildBankGold(int64_t gold);
    virtual int64_t getGuildBankGold() const { return m_guildBankGold; }
    virtual bool isGuildBankGoldKnown() const { return m_guildBankGoldKnown; }
    virtual bool isBasicDataFlag4Set() const { return m_basicDataFlag4; }
    virtual void setBasicDataFlag4(bool flag);
    virtual const std::unordered_set<uint16_t>& getKnownSpells() const { return m_knownSpells; }
    // Both announce a change even when the set stays as it was.
    virtual void clearKnownSpells();
    virtual void addKnownSpell(uint16_t spellId);
    virtual uint8_t getHitPointsPercent() const;
    virtual uint8_t getManaPercent() const;
    virtual uint8_t getManaShieldPercent() const;
    // Throws std::out_of_range for a kind that is not a skill, changing nothing.
    virtual void setSkill(EPlayerEntryKind kind, TSkillValue value);
    virtual void setPlaytimeCountsOnlyInFight(bool onlyInFight);
    virtual bool getPlaytimeCountsOnlyInFight() const { return m_playtimeCountsOnlyInFight; }
    // Whether the remaining tournament playtime is being counted down between the server's updates.
    bool isPlaytimeReductionActive() const { return m_automaticRemainingTournamentPlaytimeReductionTimer.isActive(); }
    virtual void setManaShield(uint32_t manaShield);
    virtual uint32_t getManaShield() const { return m_manaShield; }
    virtual void setMaxManaShield(uint32_t maxManaShield);
    virtual uint32_t getMaxManaShield() const { return m_maxManaShield; }
    virtual void setBasicDataFlag7(bool flag);
    virtual bool isBasicDataFlag7Set() const { return m_basicDataFlag7; }

    void setOnslaught(TSkillValue value);
    void setRuse(TSkillValue value);
    void setMomentum(TSkillValue value);
    void setMagicSkillBoosts(TMagicSkillBoosts boosts);

signals:
    void playerDataChanged();
    void remainingTournamentPlaytimeChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();

private:
    template <typename T> void update(T& member, T value);
    void scheduleNotice();
    void announceChanges();
    void updatePlaytimeTimer();

    uint32_t m_hitPoints = 0;
    uint32_t m_maxHitPoints = 0;
    uint32_t m_freeCapacity = 0;
    uint32_t m_totalCapacity = 0;
    uint32_t m_baseCapacity = 0;
    uint64_t m_experience = 0;
    uint16_t m_level = 0;
    uint8_t m_levelPercent = 0;
    TExperienceGain m_experienceGain;
    uint32_t m_mana = 0;
    uint32_t m_maxMana = 0;
    uint8_t m_soulPoints = 0;
    TSpeedInfo m_speed;
    TPlayerMinutes m_stamina { 0 };
    TPlayerSeconds m_foodTime { 0 };
    TPlayerMinutes m_offlineTraining { 0 };
    int32_t m_tournamentPlaytimeMode = 0;
    TPlayerSeconds m_dailyRemainingTournamentPlaytime { 0 };
    TPlayerSeconds m_entireRemainingTournamentPlaytime { 0 };
    std::vector<int32_t> m_playerStates;
    int32_t m_attackMode = 2;
    bool m_chaseModeEnabled = true;
    bool m_secureModeEnabled = true;
    bool m_expertModeEnabled = false;
    int32_t m_pvpMode = 0;
    uint8_t m_vocation = 0;
    bool m_basicDataFlag6 = false;
    std::set<int32_t> m_blessings;
    int32_t m_blessingCompletion = 0;
    TPlayerSeconds m_experienceBoostTime { 0 };
    bool m_experienceBoostFlag = false;
    int64_t m_bankGold = 0;
    int64_t m_inventoryGold = 0;
    int64_t m_guildBankGold = 0;
    bool m_guildBankGoldKnown = false;
    bool m_basicDataFlag4 = false;
    // The hit points in per cent before the latest setHitPoints, for the low-health screenshot.
    uint8_t m_previousHitPointsPercent = 0;
    uint32_t m_manaShield = 0;
    uint32_t m_maxManaShield = 0;
    bool m_basicDataFlag7 = false;
    std::unordered_set<uint16_t> m_knownSpells;
    std::map<int32_t, TSkillValue> m_skills;
    TSkillValue m_onslaught;
    TSkillValue m_ruse;
    TSkillValue m_momentum;
    TMagicSkillBoosts m_magicSkillBoosts;
    QTimer m_playerDataChangedTimer;
    QTimer m_automaticRemainingTournamentPlaytimeReductionTimer;
    bool m_playtimeCountsOnlyInFight = false;
};

} // namespace quarn::game
