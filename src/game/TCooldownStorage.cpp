/*
 * Stores the times at which cooldowns end and works out what is left only when a reader passes the
 * current time, so nothing has to be counted down. The setters emit a change signal on every call,
 * expireCooldowns only when it removed or reset something. Readers for a whole spell or rune join
 * the single cooldowns through TCooldownInfo::combine. Passive abilities differ: their values are
 * returned as they were received, together with the wall-clock time of arrival.
 */
#include "game/TCooldownStorage.h"

#include "game/TPassiveAbilityInfoStorage.h"
#include "game/RuneTable.h"
#include "game/SpellTable.h"
#include "game/TSpellInfoStorage.h"
#include "shared/TClockService.h"

#include <QDateTime>

#include <algorithm>

namespace quarn::game {

const std::array<uint8_t, 9>& TCooldownStorage::shownSpellGroups()
{
    // The cooldown bar leaves out the conjure group: no spell uses it.
    static constexpr std::array<uint8_t, 9> groups = { 1, 2, 3, 4, 6, 7, 8, 9, 10 };
    return groups;
}

// Both info storages are kept as plain pointers and used by later calls, so they must outlive this
// object.
TCooldownStorage::TCooldownStorage(TSpellInfoStorage* spellInfoStorage,
    TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, std::shared_ptr<::shared::IClockService> wallClock)
    : QObject(nullptr)
    , m_spellInfoStorage(spellInfoStorage)
    , m_passiveAbilityInfoStorage(passiveAbilityInfoStorage)
    , m_wallClock(wallClock ? std::move(wallClock)
                            : std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch()))
{
    // Each group gets an entry up front because collectSpellGroupCooldowns reads both maps with
    // at, which throws for a missing key. An end of 0 means idle.
    for (uint8_t group = SPELL_GROUP_ATTACK; group <= SPELL_GROUP_BURSTS_OF_NATURE; ++group) {
        m_groupCooldownStarts[group] = 0;
        m_groupCooldownEnds[group] = 0;
    }
}

TCooldownStorage::~TCooldownStorage() = default;

void TCooldownStorage::setSpellCooldown(uint16_t spellId, int64_t end)
{
    // emplace leaves an existing entry untouched. A spell in the table set to 5000 and then to
    // 7000 ends at 7000; one outside the table stays at 5000 until expireCooldowns erases it.
    const auto [entry, inserted] = m_spellCooldownEnds.emplace(spellId, end);
    if (!inserted && buildSpellTable().count(spellId) != 0)
        entry->second = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::overwriteSpellCooldown(uint16_t spellId, int64_t end)
{
    // Unlike setSpellCooldown, this replaces the end for a spell outside the table too.
    m_spellCooldownEnds[spellId] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellGroupCooldown(uint8_t group, int64_t start, int64_t end)
{
    // The start is stored as well because a group's length is not looked up anywhere: it is end
    // minus start.
    m_groupCooldownStarts[group] = start;
    m_groupCooldownEnds[group] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(int64_t start, int64_t end)
{
    m_multiUseCooldownStart = start;
    m_multiUseCooldownEnd = end;
    emit multiUseCooldownChanged();
}

// Only abilities of the table are kept, so that the readers, which run every frame, need not look them up.
void TCooldownStorage::setPassiveAbilityCooldown(uint8_t abilityId, int64_t remaining, int64_t total, bool running)
{
    if (m_passiveAbilityInfoStorage->findPassiveAbilityInfo(abilityId))
        m_passiveAbilityCooldowns[abilityId]
            = TPassiveAbilityCooldown { remaining, total, m_wallClock->currentDateTime().toMSecsSinceEpoch(), running };
    // The signal goes out even when the ability was unknown and nothing was stored.
    emit passiveAbilityCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCounter(uint8_t abilityId, int32_t current, int32_t maximum)
{
    if (m_passiveAbilityInfoStorage->findPassiveAbilityInfo(abilityId))
        m_passiveAbilityCounters[abilityId] = TPassiveAbilityCounter { current, maximum };
    emit passiveAbilityCounterChanged();
}

void TCooldownStorage::expireCooldowns(int64_t now)
{
    bool changed = false;
    for (auto entry = m_spellCooldownEnds.begin(); entry != m_spellCooldownEnds.end();) {
        // The comparison is strict, so an entry ending exactly at `now` stays for this pass,
        // though the readers already treat it as over.
        if (entry->second < now) {
            // erase returns the next entry, so the loop must not advance again in this branch.
            entry = m_spellCooldownEnds.erase(entry);
            changed = true;
        } else {
            ++entry;
        }
    }
    for (auto& [group, end] : m_groupCooldownEnds) {
        if (end > 0 && end < now) {
            // Groups are zeroed rather than erased, which keeps the entries that the at calls rely
            // on. The test for end above 0 stops idle groups from reporting a change on every
            // pass.
            end = 0;
            m_groupCooldownStarts[group] = 0;
            changed = true;
        }
    }
    // Spells and groups share one signal, sent at most once per pass and after both maps are up to
    // date.
    if (changed)
        emit spellOrSpellGroupCooldownChanged();
    if (m_multiUseCooldownEnd > 0 && m_multiUseCooldownEnd < now) {
        m_multiUseCooldownStart = 0;
        m_multiUseCooldownEnd = 0;
        emit multiUseCooldownChanged();
    }
}

// The spell must be in the spell table unless it makes a rune, since at throws otherwise; the
// callers check this first. A rune's length is taken from its table without the adjustments.
int64_t TCooldownStorage::totalSpellCooldown(uint16_t spellId) const
{
    uint16_t runeObjectTypeId = 0;
    if (findRuneObjectTypeOfSpell(spellId, runeObjectTypeId))
        return buildRuneTable().at(runeObjectTypeId).cooldown;
    return m_spellInfoStorage->getAdjustedCooldown(buildSpellTable().at(spellId));
}

std::vector<TSpellCooldownEntry> TCooldownStorage::getSpellCooldowns(int64_t now) const
{
    std::vector<TSpellCooldownEntry> entries;
    collectSpellCooldowns(now, entries);
    return entries;
}

std::vector<TSpellGroupCooldownEntry> TCooldownStorage::getSpellGroupCooldowns(int64_t now) const
{
    std::vector<TSpellGroupCooldownEntry> entries;
    collectSpellGroupCooldowns(now, entries);
    return entries;
}

void TCooldownStorage::collectSpellCooldowns(int64_t now, std::vector<TSpellCooldownEntry>& entries) const
{
    entries.clear();
    const TSpellTable& spells = buildSpellTable();
    for (const auto& [spellId, end] : m_spellCooldownEnds) {
        // Spells outside the table are stored but not listed, because totalSpellCooldown could not
        // look up their length.
        if (end > now && spells.count(spellId) != 0)
            entries.push_back({ spellId, end - now, totalSpellCooldown(spellId) });
    }
}

void TCooldownStorage::collectSpellGroupCooldowns(int64_t now, std::vector<TSpellGroupCooldownEntry>& entries) const
{
    entries.clear();
    for (uint8_t group : shownSpellGroups()) {
        const int64_t start = m_groupCooldownStarts.at(group);
        const int64_t end = m_groupCooldownEnds.at(group);
        // An idle group is listed with remaining 0 and length 1, so the length is never 0. A group
        // running from 1000 to 3000 gives 500 and 2000 at time 2500.
        entries.push_back({ group, std::max<int64_t>(end - now, 0), std::max<int64_t>(end - start, 1) });
    }
}

TCooldownInfo TCooldownStorage::getSpellCooldown(uint16_t spellId, int64_t now) const
{
    const auto entry = m_spellCooldownEnds.find(spellId);
    // Ended, unknown and never-set spells all give the all-zero record, which combine ignores.
    if (entry == m_spellCooldownEnds.end() || entry->second <= now || buildSpellTable().count(spellId) == 0)
        return {};
    return { entry->second - now, totalSpellCooldown(spellId), entry->second };
}

TCooldownInfo TCooldownStorage::getSpellGroupCooldown(uint8_t group, int64_t now) const
{
    const auto end = m_groupCooldownEnds.find(group);
    // A group number without an entry also gives the all-zero record, so callers may pass a
    // spell's group without checking it.
    if (end == m_groupCooldownEnds.end() || end->second <= now)
        return {};
    return { end->second - now, end->second - m_groupCooldownStarts.at(group), end->second };
}

TCooldownInfo TCooldownStorage::getEffectiveSpellCooldown(uint16_t spellId, int64_t now) const
{
    const TSpellTable& spells = buildSpellTable();
    const auto spell = spells.find(spellId);
    if (spell == spells.end())
        return {};
    // Starting from all zero, the first running cooldown is taken over whole and later ones are
    // joined to it.
    TCooldownInfo cooldown;
    cooldown.combine(getSpellCooldown(spellId, now));
    cooldown.combine(getSpellGroupCooldown(spell->second.groupPrimary, now));
    cooldown.combine(getSpellGroupCooldown(spell->second.groupSecondary, now));
    return cooldown;
}

TCooldownInfo TCooldownStorage::getMultiUseCooldown(int64_t now) const
{
    // When idle this gives remaining 0 but total 1, so test remaining, not equality with an empty
    // record, to see whether it runs.
    return { std::max<int64_t>(m_multiUseCooldownEnd - now, 0),
        std::max<int64_t>(m_multiUseCooldownEnd - m_multiUseCooldownStart, 1), m_multiUseCooldownEnd };
}

TCooldownInfo TCooldownStorage::getRuneCooldown(uint16_t objectTypeId, int64_t now) const
{
    TCooldownInfo cooldown = getMultiUseCooldown(now);
    const TRuneTable& runes = buildRuneTable();
    const auto rune = runes.find(objectTypeId);
    // An object that is no rune has just the multi-use cooldown.
    if (rune == runes.end())
        return cooldown;
    cooldown.combine(getSpellCooldown(rune->second.spellId, now));
    cooldown.combine(getSpellGroupCooldown(rune->second.groupPrimary, now));
    cooldown.combine(getSpellGroupCooldown(rune->second.groupSecondary, now));
    return cooldown;
}

TPassiveAbilityCooldown TCooldownStorage::getPassiveAbilityCooldown(uint8_t abilityId) const
{
    const auto entry = m_passiveAbilityCooldowns.find(abilityId);
    if (entry == m_passiveAbilityCooldowns.end())
        return {};
    // The remaining time is the one stored on arrival; time passed since then is not subtracted
    // here.
    return entry->second;
}

TPassiveAbilityCounter TCooldownStorage::getPassiveAbilityCounter(uint8_t abilityId) const
{
    const auto entry = m_passiveAbilityCounters.find(abilityId);
    if (entry == m_passiveAbilityCounters.end())
        return {};
    return entry->second;
}

} // namespace quarn::game
