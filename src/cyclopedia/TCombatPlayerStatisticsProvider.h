#pragma once
// A character's combat statistics from its character information, read through the player-data interface: the
// critical hit and leech rows and the three percentage skills; every other value is zero.

#include "game/IPlayerDataProvider.h"
#include "protobuf/records_character.pb.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarn::cyclopedia {

class TCombatPlayerStatisticsProvider : public game::IPlayerDataProvider {
public:
    // (object type id, remaining seconds)
    using TConcoctions = std::vector<std::pair<uint16_t, uint32_t>>;

    explicit TCombatPlayerStatisticsProvider(
        std::unique_ptr<protobuf::protocol::CharacterInfoCombatStatistics> statistics);

    // For the values the interface does not carry.
    const protobuf::protocol::CharacterInfoCombatStatistics& getStatistics() const { return *m_statistics; }
    // In the reply's order.
    TConcoctions getConcoctions() const;

    uint32_t getHitPoints() const override { return 0; }
    uint32_t getMaxHitPoints() const override { return 0; }
    uint32_t getMana() const override { return 0; }
    uint32_t getMaxMana() const override { return 0; }
    uint8_t getSoulPoints() const override { return 0; }
    game::TSpeedInfo getSpeed() const override { return {}; }
    uint64_t getExperience() const override { return 0; }
    uint16_t getLevel() const override { return 0; }
    uint8_t getLevelPercent() const override { return 0; }
    // Every factor 0.
    const game::TExperienceGain& getExperienceGain() const override;
    uint32_t getFreeCapacity() const override { return 0; }
    uint32_t getTotalCapacity() const override { return 0; }
    uint32_t getBaseCapacity() const override { return 0; }
    // The critical hit and leech rows; the two leech amounts come in hundredths. Every other kind is a zero value.
    game::TSkillValue getSkill(game::EPlayerEntryKind kind) const override;
    game::TSkillValue getOnslaught() const override;
    game::TSkillValue getRuse() const override;
    game::TSkillValue getMomentum() const override;
    const game::TMagicSkillBoosts& getMagicSkillBoosts() const override;
    game::TPlayerMinutes getStamina() const override { return {}; }
    game::TPlayerSeconds getFoodTime() const override { return {}; }
    game::TPlayerMinutes getOfflineTraining() const override { return {}; }
    int32_t getTournamentPlaytimeMode() const override { return 0; }
    game::TPlayerSeconds getDailyRemainingTournamentPlaytime() const override { return {}; }
    game::TPlayerSeconds getEntireRemainingTournamentPlaytime() const override { return {}; }
    void setRemainingTournamentPlaytime(int32_t, game::TPlayerSeconds, game::TPlayerSeconds) override { }
    game::TPlayerSeconds getExperienceBoostTime() const override { return {}; }
    bool isExperienceBoostFlagSet() const override { return false; }

private:
    std::unique_ptr<protobuf::protocol::CharacterInfoCombatStatistics> m_statistics;
};

} // namespace quarn::cyclopedia
