/*
 * Keeps the locate permissions and the two name whitelists in memory and signals a write only when
 * it alters them. Everyone has its own flag and signal, the five group flags change together under
 * one signal, and each whitelist has its own. The whitelist flags and the lists are independent:
 * adding names does not switch a flag on. Whitelist getters return copies, so a caller's set does
 * not follow later changes.
 */
#include "config/TExivaOptionsStorage.h"

#include <tuple>

namespace quarn::exivaoptions {

namespace {
// Applies `change` to the set and tells whether its size changed.
template <typename Change> bool changesSize(std::set<QString>& set, const std::set<QString>& names, Change change)
{
    // Comparing sizes suffices because one call either only inserts or only erases; a mix could
    // cancel out. Adding {B, C} to {A, B} goes from 2 to 3, while adding {A} stays at 2 and
    // reports no change.
    const size_t before = set.size();
    for (const QString& name : names)
        change(set, name);
    return set.size() != before;
}

void insertName(std::set<QString>& set, const QString& name)
{
    set.insert(name);
}

void eraseName(std::set<QString>& set, const QString& name)
{
    set.erase(name);
}
} // namespace

bool TExivaOptionsStorage::allowEveryone() const
{
    return m_allowEveryone;
}

void TExivaOptionsStorage::setAllowEveryone(bool allow)
{
    if (allow == m_allowEveryone)
        return;
    m_allowEveryone = allow;
    emit allowEveryoneChanged();
}

bool TExivaOptionsStorage::allowGuild() const
{
    return m_allowGuild;
}

bool TExivaOptionsStorage::allowParty() const
{
    return m_allowParty;
}

bool TExivaOptionsStorage::allowVIPs() const
{
    return m_allowVIPs;
}

bool TExivaOptionsStorage::allowCharacterWhitelist() const
{
    return m_allowCharacterWhitelist;
}

bool TExivaOptionsStorage::allowGuildWhitelist() const
{
    return m_allowGuildWhitelist;
}

void TExivaOptionsStorage::setAllowedGroups(
    bool guild, bool party, bool vips, bool characterWhitelist, bool guildWhitelist)
{
    // The tuple holds references, so assigning to it below writes all five members; both tuples
    // must keep the same order.
    auto stored = std::tie(m_allowGuild, m_allowParty, m_allowVIPs, m_allowCharacterWhitelist, m_allowGuildWhitelist);
    const auto given = std::make_tuple(guild, party, vips, characterWhitelist, guildWhitelist);
    if (stored == given)
        return;
    stored = given;
    emit allowedGroupsChanged();
}

std::set<QString> TExivaOptionsStorage::characterWhitelist() const
{
    return m_characterWhitelist;
}

void TExivaOptionsStorage::addToCharacterWhitelist(const std::set<QString>& names)
{
    if (changesSize(m_characterWhitelist, names, insertName))
        emit characterWhitelistChanged();
}

void TExivaOptionsStorage::removeFromCharacterWhitelist(const std::set<QString>& names)
{
    if (changesSize(m_characterWhitelist, names, eraseName))
        emit characterWhitelistChanged();
}

std::set<QString> TExivaOptionsStorage::guildWhitelist() const
{
    return m_guildWhitelist;
}

void TExivaOptionsStorage::addToGuildWhitelist(const std::set<QString>& names)
{
    if (changesSize(m_guildWhitelist, names, insertName))
        emit guildWhitelistChanged();
}

void TExivaOptionsStorage::removeFromGuildWhitelist(const std::set<QString>& names)
{
    if (changesSize(m_guildWhitelist, names, eraseName))
        emit guildWhitelistChanged();
}

} // namespace quarn::exivaoptions
