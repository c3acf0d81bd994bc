/*
 * Holds the figures of the player's character and reports their changes in bundles. Most setters
 * go through update, which compares, stores and arms a timer of interval 0; when the event loop
 * gets to it, announceChanges sends one notice for what has changed since and may ask for a
 * low-health screenshot. A second timer counts the tournament playtime down by the second and is
 * started or stopped as the playtime, the fight rule and the player states are set. Both timers
 * need a running event loop in this object's thread.
 */
#include "game/TPlayerData.h"

#include "input/TGameActionTakeAutomaticScreenshot.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::game {

namespace {

// The automatic screenshot event of a drop to low health, and the level below which it counts.
constexpr int32_t lowHealthScreenshotEvent = 53;
// The comparison with it is strict: 3 percent counts, 4 does not.
constexpr uint8_t lowHealthPercent = 4;
// The protocol's player state of a character in a fight.
constexpr int32_t fightingPlayerState = 7;

// The product is taken in 64 bits: in 32 it wraps above 42,949,672 points and gives nonsense.
uint8_t percentOf(uint32_t value, uint32_t maximum)
{
    // A maximum of 0 gives 0 percent instead of a division by zero.
    if (maximum == 0)
        return 0;
    // The division cuts off, so 39 of 1,000 gives 3, and 9 of 1,000 gives 0 although points are
    // left. A value above its maximum, such as 150 of 100, is held at 100, which also keeps the
    // result within 8 bits.
    return static_cast<uint8_t>(std::min<uint64_t>(uint64_t(value) * 100 / maximum, 100));
}

} // namespace

TPlayerData::TPlayerData()
    : QObject(nullptr)
{
    // Creates the entries that getSkill and setSkill look up; both throw for a kind that has none,
    // so a new kind has to be added to this list.
    for (EPlayerEntryKind kind :
        { PLAYER_ENTRY_MAGIC_LEVEL, PLAYER_ENTRY_SHIELDING, PLAYER_ENTRY_DISTANCE_FIGHTING, PLAYER_ENTRY_CLUB_FIGHTING,
            PLAYER_ENTRY_SWORD_FIGHTING, PLAYER_ENTRY_AXE_FIGHTING, PLAYER_ENTRY_FIST_FIGHTING, PLAYER_ENTRY_FISHING,
            PLAYER_ENTRY_CRITICAL_HIT_CHANCE, PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, PLAYER_ENTRY_LIFE_LEECH_CHANCE,
            PLAYER_ENTRY_LIFE_LEECH_AMOUNT, PLAYER_ENTRY_MANA_LEECH_CHANCE, PLAYER_ENTRY_MANA_LEECH_AMOUNT })
        m_skills.emplace(kind, TSkillValue());
    m_knownSpells.max_load_factor(1.0f);
    m_knownSpells.rehash(8);

    // With interval 0 the timer fires from the event loop and not inside a setter, so setters
    // called in a row share one notice. Being single shot, it rests until the next change arms it.
    m_playerDataChangedTimer.setInterval(0);
    m_playerDataChangedTimer.setSingleShot(true);
    connect(&m_playerDataChangedTimer, &QTimer::timeout, this, [this] { announceChanges(); });
    m_automaticRemainingTournamentPlaytimeReductionTimer.setInterval(1000);
    m_automaticRemainingTournamentPlaytimeReductionTimer.setSingleShot(false);
    connect(&m_automaticRemainingTournamentPlaytimeReductionTimer, &QTimer::timeout, this,
        &TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat);
}

// An equal value is dropped without a notice. T is deduced from both arguments, so the value must
// have exactly the member's type.
template <typename T> void TPlayerData::update(T& member, T value)
{
    if (member == value)
        return;
    member = std::move(value);
    scheduleNotice();
}

void TPlayerData::scheduleNotice()
{
    // Not restarted while armed, so a burst of changes gives one notice in the next turn.
    if (!m_playerDataChangedTimer.isActive())
        m_playerDataChangedTimer.start();
}

// The screenshot needs a drop below the percentage saved by the last setHitPoints call, a result
// under the limit, and a character still alive. Going from 10 to 3 percent meets all three; 3 to 3
// is no drop, and 0 hit points never count.
void TPlayerData::announceChanges()
{
    emit playerDataChanged();
    const uint8_t percent = getHitPointsPercent();
    if (percent < m_previousHitPointsPercent && percent < lowHealthPercent && m_hitPoints > 0)
        emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(lowHealthScreenshotEvent));
}

TSkillValue TPlayerData::getSkill(EPlayerEntryKind kind) const
{
    const auto entry = m_skills.find(kind);
    if (entry == m_skills.end())
        throw std::out_of_range("invalid map<K, T> key");
    return entry->second;
}

void TPlayerData::setSkill(EPlayerEntryKind kind, TSkillValue value)
{
    const auto entry = m_skills.find(kind);
    // A kind without an entry is refused here, where operator[] would silently add it.
    if (entry == m_skills.end())
        throw std::out_of_range("invalid map<K, T> key");
    update(entry->second, value);
}

void TPlayerData::setRemainingTournamentPlaytime(int32_t mode, TPlayerSeconds daily, TPlayerSeconds entire)
{
    // The values are compared as a group, so repeating the same three gives no notice and does not
    // restart a running timer in the middle of its second.
    if (mode == m_tournamentPlaytimeMode && daily == m_dailyRemainingTournamentPlaytime
        && entire == m_entireRemainingTournamentPlaytime)
        return;
    m_tournamentPlaytimeMode = mode;
    m_dailyRemainingTournamentPlaytime = daily;
    m_entireRemainingTournamentPlaytime = entire;
    scheduleNotice();
    updatePlaytimeTimer();
}

// Gives no notice, as no figure changes; the rule decides whether the countdown runs.
void TPlayerData::setPlaytimeCountsOnlyInFight(bool onlyInFight)
{
    m_playtimeCountsOnlyInFight = onlyInFight;
    updatePlaytimeTimer();
}

void TPlayerData::setPlayerStates(std::vector<int32_t> playerStates)
{
    update(m_playerStates, std::move(playerStates));
    // Has to come after the states are stored, because isFighting reads them from the member.
    updatePlaytimeTimer();
}

// The countdown runs while either playtime is above 0 and, if playtime counts only in fights,
// while the character is in one. With 0 daily and 3,600 entire seconds and no fight rule, it runs.
void TPlayerData::updatePlaytimeTimer()
{
    QTimer& timer = m_automaticRemainingTournamentPlaytimeReductionTimer;
    const bool playtimeLeft
        = m_dailyRemainingTournamentPlaytime.count() > 0 || m_entireRemainingTournamentPlaytime.count() > 0;
    if (playtimeLeft && (!m_playtimeCountsOnlyInFight || isFighting()))
        timer.start();
    else
        timer.stop();
}

// The day's playtime is lowered first, and the test for the entire one sees the lowered value. In
// mode 2, 2 daily and 100 entire seconds become 1 and 99, and the next beat leaves 0 and 99.
// Swapping the two steps would change that result.
void TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat()
{
    const TPlayerSeconds second(1);
    if (m_dailyRemainingTournamentPlaytime.count() > 0)
        update(m_dailyRemainingTournamentPlaytime, m_dailyRemainingTournamentPlaytime - second);
    const bool entireLeft = m_entireRemainingTournamentPlaytime.count() > 0;
    // With both limits the entire playtime only runs while some of the day's is left.
    if ((m_tournamentPlaytimeMode == 2 && entireLeft && m_dailyRemainingTournamentPlaytime.count() > 0)
        || (m_tournamentPlaytimeMode == 1 && entireLeft))
        update(m_entireRemainingTournamentPlaytime, m_entireRemainingTournamentPlaytime - second);
    // A playtime is lowered only while above 0, so from a positive start both end at exactly 0 and
    // testing for equality is enough.
    if (m_dailyRemainingTournamentPlaytime.count() == 0 && m_entireRemainingTournamentPlaytime.count() == 0)
        m_automaticRemainingTournamentPlaytimeReductionTimer.stop();
}

bool TPlayerData::isFighting() const
{
    return std::find(m_playerStates.begin(), m_playerStates.end(), fightingPlayerState) != m_playerStates.end();
}

bool TPlayerData::hasAdventurerBlessing() const
{
    return m_blessings.count(1) != 0;
}

uint8_t TPlayerData::getHitPointsPercent() const
{
    return percentOf(m_hitPoints, m_maxHitPoints);
}

uint8_t TPlayerData::getManaPercent() const
{
    return percentOf(m_mana, m_maxMana);
}

uint8_t TPlayerData::getManaShieldPercent() const
{
    return percentOf(m_manaShield, m_maxManaShield);
}

// The old percentage has to be taken before the new value is stored, since announceChanges
// compares with it later. With a maximum of 1,000, going from 500 to 30 saves 50, and the later
// check calculates 3.
void TPlayerData::setHitPoints(uint32_t hitPoints)
{
    m_previousHitPointsPercent = getHitPointsPercent();
    update(m_hitPoints, hitPoints);
}

// Both speeds live in one record, so the stored base speed is passed along to keep it.
void TPlayerData::setSpeed(uint16_t speed)
{
    setSpeedAndBaseSpeed(speed, m_speed.baseSpeed);
}

void TPlayerData::setBaseSpeed(uint16_t baseSpeed)
{
    setSpeedAndBaseSpeed(m_speed.speed, baseSpeed);
}

// Rebuilds the whole record: the base speed goes into the second and third fields and the fourth
// returns to 0, whatever they held before.
void TPlayerData::setSpeedAndBaseSpeed(uint16_t speed, uint16_t baseSpeed)
{
    update(m_speed, TSpeedInfo { speed, baseSpeed, baseSpeed, 0 });
}

// Stored without update, so this call alone schedules no notice.
void TPlayerData::setVocation(uint8_t vocation)
{
    m_vocation = vocation;
}

void TPlayerData::setBasicDataFlag6(bool flag)
{
    m_basicDataFlag6 = flag;
}

void TPlayerData::setGuildBankGold(int64_t gold)
{
    update(m_guildBankGold, gold);
    // Tells a balance of 0 that was received from one that never came. Notices are sent from the
    // event loop, so a listener finds the balance and this mark both set.
    m_guildBankGoldKnown = true;
}

void TPlayerData::clearKnownSpells()
{
    m_knownSpells.clear();
    // Scheduled without a comparison, so clearing an empty set gives a notice too. Clearing and
    // then adding spells within one turn of the event loop ends in a single notice, sent when the
    // new set is complete.
    scheduleNotice();
}

void TPlayerData::addKnownSpell(uint16_t spellId)
{
    m_knownSpells.insert(spellId);
    scheduleNotice();
}

// The percentage getters calculate from the current members, so a new maximum counts at once; the
// percentage saved for the low-health check stays as setHitPoints left it.
void TPlayerData::setMaxHitPoints(uint32_t maxHitPoints) { update(m_maxHitPoints, maxHitPoints); }
void TPlayerData::setFreeCapacity(uint32_t freeCapacity) { update(m_freeCapacity, freeCapacity); }
void TPlayerData::setTotalCapacity(uint32_t totalCapacity) { update(m_totalCapacity, totalCapacity); }
void TPlayerData::setBaseCapacity(uint32_t baseCapacity) { update(m_baseCapacity, baseCapacity); }
void TPlayerData::setExperience(uint64_t experience) { update(m_experience, experience); }
void TPlayerData::setLevel(uint16_t level) { update(m_level, level); }
void TPlayerData::setLevelPercent(uint8_t levelPercent) { update(m_levelPercent, levelPercent); }
void TPlayerData::setExperienceGain(TExperienceGain experienceGain) { update(m_experienceGain, experienceGain); }
void TPlayerData::setMana(uint32_t mana) { update(m_mana, mana); }
void TPlayerData::setMaxMana(uint32_t maxMana) { update(m_maxMana, maxMana); }
void TPlayerData::setSoulPoints(uint8_t soulPoints) { update(m_soulPoints, soulPoints); }
void TPlayerData::setStamina(TPlayerMinutes stamina) { update(m_stamina, stamina); }
void TPlayerData::setFoodTime(TPlayerSeconds foodTime) { update(m_foodTime, foodTime); }
void TPlayerData::setOfflineTraining(TPlayerMinutes offlineTraining) { update(m_offlineTraining, offlineTraining); }
void TPlayerData::setAttackMode(int32_t attackMode) { update(m_attackMode, attackMode); }
void TPlayerData::setChaseModeEnabled(bool enabled) { update(m_chaseModeEnabled, enabled); }
void TPlayerData::setSecureModeEnabled(bool enabled) { update(m_secureModeEnabled, enabled); }
void TPlayerData::setExpertModeEnabled(bool enabled) { update(m_expertModeEnabled, enabled); }
void TPlayerData::setPvpMode(int32_t pvpMode) { update(m_pvpMode, pvpMode); }
// Sets are compared by content, so the same blessings given again cause no notice.
void TPlayerData::setBlessings(std::set<int32_t> blessings) { update(m_blessings, std::move(blessings)); }
void TPlayerData::setBlessingCompletion(int32_t completion) { update(m_blessingCompletion, completion); }
void TPlayerData::setExperienceBoostTime(TPlayerSeconds boostTime) { update(m_experienceBoostTime, boostTime); }
void TPlayerData::setExperienceBoostFlag(bool flag) { update(m_experienceBoostFlag, flag); }
void TPlayerData::setBankGold(int64_t gold) { update(m_bankGold, gold); }
void TPlayerData::setInventoryGold(int64_t gold) { update(m_inventoryGold, gold); }
void TPlayerData::setBasicDataFlag4(bool flag) { update(m_basicDataFlag4, flag); }
void TPlayerData::setManaShield(uint32_t manaShield) { update(m_manaShield, manaShield); }
void TPlayerData::setMaxManaShield(uint32_t maxManaShield) { update(m_maxManaShield, maxManaShield); }
void TPlayerData::setBasicDataFlag7(bool flag) { update(m_basicDataFlag7, flag); }
void TPlayerData::setOnslaught(TSkillValue value) { update(m_onslaught, value); }
void TPlayerData::setRuse(TSkillValue value) { update(m_ruse, value); }
void TPlayerData::setMomentum(TSkillValue value) { update(m_momentum, value); }
void TPlayerData::setMagicSkillBoosts(TMagicSkillBoosts boosts) { update(m_magicSkillBoosts, std::move(boosts)); }

} // namespace quarn::game
