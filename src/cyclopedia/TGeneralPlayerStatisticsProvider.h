#pragma once
// A character's general statistics from its character information, read through the player-data interface so that
// the character information shows them as the skills widget shows the live player's.

#include "game/IPlayerDataProvider.h"
#include "protobuf/records_character.pb.h"

#include <memory>

namespace quarn::cyclopedia {

class TGeneralPlayerStatisticsProvider : public game::IPlayerDataProvider {
public:
    // An element of the magic boosts without a client value throws std::runtime_error "unhandled enum value".
    explicit TGeneralPlayerStatisticsProvider(
        std::unique_ptr<protobuf::protocol::CharacterInfoGeneralStatistics> statistics);

    // For the values the interface does not carry.
    const protobuf::protocol::CharacterInfoGeneralStatistics& getStatistics() const { return *m_statistics; }

    uint32_t getHitPoints() const override;
    uint32_t getMaxHitPoints() const override;
    uint32_t getMana() const override;
    uint32_t getMaxMana() const override;
    uint8_t getSoulPoints() const override;
    game::TSpeedInfo getSpeed() const override;
    uint64_t getExperience() const override;
    uint16_t getLevel() const override;
    uint8_t getLevelPercent() const override;
    const game::TExperienceGain& getExperienceGain() const override;
    uint32_t getFreeCapacity() const override;
    uint32_t getTotalCapacity() const override;
    uint32_t getBaseCapacity() const override;
    // The magic level and the fighting skills; every other kind is a zero value.
    game::TSkillValue getSkill(game::EPlayerEntryKind kind) const override;
    game::TSkillValue getOnslaught() const override;
    game::TSkillValue getRuse() const override;
    game::TSkillValue getMomentum() const override;
    const game::TMagicSkillBoosts& getMagicSkillBoosts() const override;
    game::TPlayerMinutes getStamina() const override;
    game::TPlayerSeconds getFoodTime() const override;
    game::TPlayerMinutes getOfflineTraining() const override;
    int32_t getTournamentPlaytimeMode() const override;
    game::TPlayerSeconds getDailyRemainingTournamentPlaytime() const override;
    game::TPlayerSeconds getEntireRemainingTournamentPlaytime() const override;
    // Another character's statistics keep no playtime.
    void setRemainingTournamentPlaytime(int32_t, game::TPlayerSeconds, game::TPlayerSeconds) override { }
    game::TPlayerSeconds getExperienceBoostTime() const override;
    bool isExperienceBoostFlagSet() const override;

private:
    std::unique_ptr<protobuf::protocol::CharacterInfoGeneralStatistics> m_statistics;
    game::TExperienceGain m_experienceGain;
    game::TMagicSkillBoosts m_magicSkillBoosts;
};

} // namespace quarn::cyclopedia
