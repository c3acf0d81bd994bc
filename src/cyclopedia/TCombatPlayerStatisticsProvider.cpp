/*
 * Answers the player-data interface straight from a protobuf record that it owns. Values are
 * converted anew on each call and nothing is cached. Getters that return a reference to data the
 * record does not supply hand out a static zero object shared by all instances.
 */
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// A leech amount: the amount and its base in hundredths.
game::TSkillValue leechAmount(const pp::SkillInfo& skill)
{
    // A level of 250 with a base of 100 gives { 2.5, 1.0, 1.0, 0 }. The divisor is a double
    // because integer division would drop the fraction.
    const double base = skill.base_level() / 100.0;
    return { skill.level() / 100.0, base, base, 0 };
}

} // namespace

// Takes ownership of the record, which must not be null: the getters dereference it without a
// check.
TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(
    std::unique_ptr<pp::CharacterInfoCombatStatistics> statistics)
    : m_statistics(std::move(statistics))
{
}

TCombatPlayerStatisticsProvider::TConcoctions TCombatPlayerStatisticsProvider::getConcoctions() const
{
    // Built anew for each caller, so the result stays valid independently of this object.
    TConcoctions concoctions;
    concoctions.reserve(static_cast<size_t>(m_statistics->concoctions_size()));
    for (const pp::ConcoctionInformation& concoction : m_statistics->concoctions())
        concoctions.emplace_back(static_cast<uint16_t>(concoction.type_id()), concoction.remaining_seconds());
    return concoctions;
}

const game::TExperienceGain& TCombatPlayerStatisticsProvider::getExperienceGain() const
{
    // Static because the interface returns a reference, which a local object would leave dangling.
    static const game::TExperienceGain none { 0, 0, 0, 0, 0 };
    return none;
}

game::TSkillValue TCombatPlayerStatisticsProvider::getSkill(game::EPlayerEntryKind kind) const
{
    const pp::CharacterInfoCombatStatistics& s = *m_statistics;
    // Chances and extra damage go through the common conversion; the two leech amounts need
    // leechAmount for their scale.
    switch (kind) {
    case game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE:
        return game::skillValue(s.critical_hit_chance());
    case game::PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE:
        return game::skillValue(s.critical_extra_damage());
    case game::PLAYER_ENTRY_LIFE_LEECH_CHANCE:
        return game::skillValue(s.life_leech_chance());
    case game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT:
        return leechAmount(s.life_leech_amount());
    case game::PLAYER_ENTRY_MANA_LEECH_CHANCE:
        return game::skillValue(s.mana_leech_chance());
    case game::PLAYER_ENTRY_MANA_LEECH_AMOUNT:
        return leechAmount(s.mana_leech_amount());
    // Ordinary skills and other kinds land here, so a zero value means not supplied as well as
    // truly zero.
    default:
        return {};
    }
}

game::TSkillValue TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return game::skillValue(m_statistics->onslaught());
}
game::TSkillValue TCombatPlayerStatisticsProvider::getRuse() const
{
    return game::skillValue(m_statistics->ruse());
}
game::TSkillValue TCombatPlayerStatisticsProvider::getMomentum() const
{
    return game::skillValue(m_statistics->momentum());
}

const game::TMagicSkillBoosts& TCombatPlayerStatisticsProvider::getMagicSkillBoosts() const
{
    static const game::TMagicSkillBoosts none;
    return none;
}

} // namespace quarn::cyclopedia
