/*
 * Answers the player-data interface from one protobuf message that the provider owns for its whole
 * life. The constructor takes the message over and converts the experience rates and magic boosts
 * once, because their getters return references and need members to refer to. Other getters read
 * the message when called, or return a fixed default for onslaught, ruse, momentum and the
 * tournament playtime. Nothing changes after construction, so the getters can be called in any
 * order.
 */
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"

#include "protocol/ProtocolEnumConversion.h"

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// The skill type of the reply for a skill row, or NONE for a row without one.
pp::ECharacterInfoSkillType skillTypeOf(game::EPlayerEntryKind kind)
{
    // Kinds not listed here end in the default branch, which getSkill turns into a zero value; a
    // new skill row needs its own case to show anything.
    switch (kind) {
    case game::PLAYER_ENTRY_MAGIC_LEVEL:
        return pp::CHARACTERINFO_SKILLTYPE_MAGIC;
    case game::PLAYER_ENTRY_SHIELDING:
        return pp::CHARACTERINFO_SKILLTYPE_SHIELDING;
    case game::PLAYER_ENTRY_DISTANCE_FIGHTING:
        return pp::CHARACTERINFO_SKILLTYPE_DISTANCE;
    case game::PLAYER_ENTRY_CLUB_FIGHTING:
        return pp::CHARACTERINFO_SKILLTYPE_CLUB;
    case game::PLAYER_ENTRY_SWORD_FIGHTING:
        return pp::CHARACTERINFO_SKILLTYPE_SWORD;
    case game::PLAYER_ENTRY_AXE_FIGHTING:
        return pp::CHARACTERINFO_SKILLTYPE_AXE;
    case game::PLAYER_ENTRY_FIST_FIGHTING:
        return pp::CHARACTERINFO_SKILLTYPE_FIST;
    case game::PLAYER_ENTRY_FISHING:
        return pp::CHARACTERINFO_SKILLTYPE_FISHING;
    default:
        return pp::CHARACTERINFO_SKILLTYPE_NONE;
    }
}

} // namespace

// The message must not be null, since the body dereferences it at once.
TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(
    std::unique_ptr<pp::CharacterInfoGeneralStatistics> statistics)
    : m_statistics(std::move(statistics))
{
    // Read through the member: the parameter has been moved from and is null by now.
    const pp::CharacterInfoGeneralStatistics& s = *m_statistics;
    // The message holds percentages and these are factors, so 150 becomes 1.5. The values are
    // positional: two swapped ones would still compile and end up in the wrong fields.
    m_experienceGain = { s.base_xp_gain_rate() / 100.0, s.low_level_bonus() / 100.0, s.store_xp_boost() / 100.0,
        s.stamina_multiplier() / 100.0, s.tournament_xp_factor() / 100.0 };
    m_magicSkillBoosts.reserve(static_cast<size_t>(s.magic_skill_boosts_size()));
    // Keeps the order of the message, duplicates included. If a conversion throws, no provider
    // comes into being and the message already taken is freed with the member.
    for (const pp::CharacterInfoMagicSkillBoost& boost : s.magic_skill_boosts())
        m_magicSkillBoosts.emplace_back(protocol::convertProtocolDamageType(boost.damage_type()), boost.boost());
}

uint32_t TGeneralPlayerStatisticsProvider::getHitPoints() const
{
    return m_statistics->hit_points();
}
uint32_t TGeneralPlayerStatisticsProvider::getMaxHitPoints() const
{
    return m_statistics->max_hit_points();
}
uint32_t TGeneralPlayerStatisticsProvider::getMana() const
{
    return m_statistics->mana();
}
uint32_t TGeneralPlayerStatisticsProvider::getMaxMana() const
{
    return m_statistics->max_mana();
}

// The cast keeps the low eight bits, so only 0 to 255 come through unchanged.
uint8_t TGeneralPlayerStatisticsProvider::getSoulPoints() const
{
    return static_cast<uint8_t>(m_statistics->soul_points());
}

game::TSpeedInfo TGeneralPlayerStatisticsProvider::getSpeed() const
{
    // If the message has no speed, protobuf hands out its default SkillInfo, so no null check is
    // needed.
    const pp::SkillInfo& speed = m_statistics->speed();
    // base_level goes in twice, so the second and third values are equal for this provider.
    return { static_cast<uint16_t>(speed.level()), static_cast<uint16_t>(speed.base_level()),
        static_cast<uint16_t>(speed.base_level()), static_cast<double>(speed.percent()) };
}

uint64_t TGeneralPlayerStatisticsProvider::getExperience() const
{
    return m_statistics->experience();
}
uint16_t TGeneralPlayerStatisticsProvider::getLevel() const
{
    return static_cast<uint16_t>(m_statistics->level());
}

uint8_t TGeneralPlayerStatisticsProvider::getLevelPercent() const
{
    return static_cast<uint8_t>(m_statistics->level_percent());
}

const game::TExperienceGain& TGeneralPlayerStatisticsProvider::getExperienceGain() const
{
    return m_experienceGain;
}
uint32_t TGeneralPlayerStatisticsProvider::getFreeCapacity() const
{
    return m_statistics->free_capacity();
}
// Total and base capacity are the level and base_level of the same carry_capacity record; free
// capacity is a field of its own.
uint32_t TGeneralPlayerStatisticsProvider::getTotalCapacity() const
{
    return m_statistics->carry_capacity().level();
}

uint32_t TGeneralPlayerStatisticsProvider::getBaseCapacity() const
{
    return m_statistics->carry_capacity().base_level();
}

// Maps the row to a skill type, then searches the message's list; the first entry of that type
// wins.
game::TSkillValue TGeneralPlayerStatisticsProvider::getSkill(game::EPlayerEntryKind kind) const
{
    const pp::ECharacterInfoSkillType type = skillTypeOf(kind);
    // Without this return, a list entry whose own type is NONE would match every row that has no
    // skill type.
    if (type == pp::CHARACTERINFO_SKILLTYPE_NONE)
        return {};
    for (const pp::CharacterInfoSkill& skill : m_statistics->skills())
        if (skill.skill_type() == type)
            return game::skillValue(skill.skill());
    // The message has no entry for this skill, which looks the same to the caller as an
    // unsupported kind.
    return {};
}

// This and the next two ignore the message and return a default value.
game::TSkillValue TGeneralPlayerStatisticsProvider::getOnslaught() const
{
    return {};
}
game::TSkillValue TGeneralPlayerStatisticsProvider::getRuse() const
{
    return {};
}
game::TSkillValue TGeneralPlayerStatisticsProvider::getMomentum() const
{
    return {};
}

const game::TMagicSkillBoosts& TGeneralPlayerStatisticsProvider::getMagicSkillBoosts() const
{
    return m_magicSkillBoosts;
}

game::TPlayerMinutes TGeneralPlayerStatisticsProvider::getStamina() const
{
    return game::TPlayerMinutes(m_statistics->stamina_minutes());
}

game::TPlayerSeconds TGeneralPlayerStatisticsProvider::getFoodTime() const
{
    return game::TPlayerSeconds(m_statistics->food_seconds());
}

game::TPlayerMinutes TGeneralPlayerStatisticsProvider::getOfflineTraining() const
{
    return game::TPlayerMinutes(m_statistics->offline_training_minutes());
}

int32_t TGeneralPlayerStatisticsProvider::getTournamentPlaytimeMode() const
{
    return 0;
}
game::TPlayerSeconds TGeneralPlayerStatisticsProvider::getDailyRemainingTournamentPlaytime() const
{
    return {};
}
game::TPlayerSeconds TGeneralPlayerStatisticsProvider::getEntireRemainingTournamentPlaytime() const
{
    return {};
}

game::TPlayerSeconds TGeneralPlayerStatisticsProvider::getExperienceBoostTime() const
{
    return game::TPlayerSeconds(m_statistics->store_xp_boost_remaining_seconds());
}

// Tells whether a boost can be bought, independently of the time getExperienceBoostTime reports.
bool TGeneralPlayerStatisticsProvider::isExperienceBoostFlagSet() const
{
    return m_statistics->can_buy_xp_boost();
}

} // namespace quarn::cyclopedia
