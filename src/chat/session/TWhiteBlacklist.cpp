/*
 * Keeps two name lists, each sorted and free of names that differ only in case, and answers from
 * them and the switches whether a message is to be dropped. Edits go through putEntry, a sort and
 * a save of the permanent names. The constructor loads nothing, so loadFromClientOptions has to
 * run before the first edit, or that edit's save replaces the stored names. The ignore queries ask
 * isAllowed first and pass their verdict through filtered, which emits a signal when a message is
 * dropped.
 */
#include "chat/session/TWhiteBlacklist.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "worldmap/actions/TVipStorage.h"

#include <algorithm>

namespace quarn::chat {

namespace {

// The sort below uses the same lower-case key, so names that count as equal here could never stand
// apart in a list.
bool sameName(const QString& a, const QString& b)
{
    return a.toLower() == b.toLower();
}

// Removes an entry of the same name, appends the new one; the caller sorts.
void putEntry(std::vector<TWhiteBlacklistEntry>& list, const TWhiteBlacklistEntry& entry)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                   [&entry](const TWhiteBlacklistEntry& existing) { return sameName(existing.name, entry.name); }),
        list.end());
    list.push_back(entry);
}

// Sorting need not be stable: putEntry leaves one entry per lower-case name, so no two keys tie.
void sortByLowerCaseName(std::vector<TWhiteBlacklistEntry>& list)
{
    std::sort(list.begin(), list.end(), [](const TWhiteBlacklistEntry& a, const TWhiteBlacklistEntry& b) {
        return a.name.toLower() < b.name.toLower();
    });
}

bool contains(const std::vector<TWhiteBlacklistEntry>& list, const QString& name)
{
    return std::any_of(
        list.begin(), list.end(), [&name](const TWhiteBlacklistEntry& entry) { return sameName(entry.name, name); });
}

// Temporary entries are left out here and so last no longer than the lists in memory.
std::vector<QString> permanentNames(const std::vector<TWhiteBlacklistEntry>& list)
{
    std::vector<QString> names;
    for (const TWhiteBlacklistEntry& entry : list)
        if (entry.permanently)
            names.push_back(entry.name);
    return names;
}

// Drops the whole list first, temporary entries included. Stored names come back as permanent,
// empty ones are skipped, and of "Bob" and "bob" the later spelling stays.
void loadNames(std::vector<TWhiteBlacklistEntry>& list, const std::vector<QString>& names)
{
    list.clear();
    for (const QString& name : names)
        if (!name.isEmpty())
            putEntry(list, { name, true });
    sortByLowerCaseName(list);
}

// The ignore queries never look at these modes; a caller has to ask isModeExemptFromFiltering
// itself before it drops a message.
constexpr EChatmessageMode modesExemptFromFiltering[] { CHATMESSAGE_MODE_NPC_FROM_START_BLOCK,
    CHATMESSAGE_MODE_NPC_FROM, CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, CHATMESSAGE_MODE_GAMEMASTER_CHANNEL,
    CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM, CHATMESSAGE_MODE_BARK_LOW, CHATMESSAGE_MODE_BARK_LOUD,
    CHATMESSAGE_MODE_BARK_LOGGED };

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<config::TClientOptions> clientOptions)
    : m_clientOptions(std::move(clientOptions))
{
}

void TWhiteBlacklist::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_gameSession = std::move(session);
}

void TWhiteBlacklist::addBlacklistEntry(const QString& name, bool permanently)
{
    putEntry(m_blacklist, { name, permanently });
    sortByLowerCaseName(m_blacklist);
    saveToClientOptions();
}

void TWhiteBlacklist::removeBlacklistEntry(const QString& name)
{
    const auto sizeBefore = m_blacklist.size();
    m_blacklist.erase(std::remove_if(m_blacklist.begin(), m_blacklist.end(),
                          [&name](const TWhiteBlacklistEntry& entry) { return sameName(entry.name, name); }),
        m_blacklist.end());
    // An unknown name changes nothing and causes no save.
    if (m_blacklist.size() != sizeBefore)
        saveToClientOptions();
}

void TWhiteBlacklist::addWhitelistEntry(const QString& name, bool permanently)
{
    putEntry(m_whitelist, { name, permanently });
    sortByLowerCaseName(m_whitelist);
    saveToClientOptions();
}

void TWhiteBlacklist::setEntries(
    const std::vector<TWhiteBlacklistEntry>& whitelist, const std::vector<TWhiteBlacklistEntry>& blacklist)
{
    m_whitelist.clear();
    for (const TWhiteBlacklistEntry& entry : whitelist)
        putEntry(m_whitelist, entry);
    sortByLowerCaseName(m_whitelist);
    m_blacklist.clear();
    for (const TWhiteBlacklistEntry& entry : blacklist)
        putEntry(m_blacklist, entry);
    sortByLowerCaseName(m_blacklist);
    // Saving waits until both lists are replaced, because a save writes the two together and would
    // otherwise store a new whitelist beside the old blacklist.
    saveToClientOptions();
}

void TWhiteBlacklist::loadFromClientOptions()
{
    // Without options the lists stay as they are, and saving does nothing either.
    if (!m_clientOptions)
        return;
    const config::TWhiteBlacklistOptions options = m_clientOptions->getWhiteBlacklistOptions();
    loadNames(m_blacklist, options.blacklistedNames);
    loadNames(m_whitelist, options.whitelistedNames);
}

void TWhiteBlacklist::saveToClientOptions()
{
    if (!m_clientOptions)
        return;
    config::TWhiteBlacklistOptions options;
    options.blacklistedNames = permanentNames(m_blacklist);
    options.whitelistedNames = permanentNames(m_whitelist);
    m_clientOptions->setWhiteBlacklistOptions(options);
}

// Emits on each true verdict, so the ignore queries have a side effect: asking twice about one
// message reports it twice.
bool TWhiteBlacklist::filtered(bool verdict)
{
    if (verdict)
        emit messageFiltered();
    return verdict;
}

bool TWhiteBlacklist::isSpeakerIgnored(const QString& name)
{
    // An allowed name wins over the blacklist: someone on both lists is heard while the whitelist
    // is active.
    return filtered(m_blacklistActive && !isAllowed(name) && isBlacklisted(name));
}

bool TWhiteBlacklist::isYellIgnored(const QString& name)
{
    // Concerns yells from everyone who is not allowed; the blacklisted names play no part, though
    // the blacklist switch must be on.
    return filtered(m_blacklistActive && m_ignoreYelling && !isAllowed(name));
}

bool TWhiteBlacklist::isPrivateMessageIgnored(const QString& name)
{
    return filtered(m_blacklistActive && m_ignorePrivateMessages && !isAllowed(name));
}

bool TWhiteBlacklist::isBlacklisted(const QString& name) const
{
    return contains(m_blacklist, name);
}

bool TWhiteBlacklist::isAllowed(const QString& name) const
{
    // This switch governs the VIP exemption too: with the whitelist off, a VIP is not allowed even
    // while allow VIPs is on.
    if (!m_whitelistActive)
        return false;
    if (contains(m_whitelist, name))
        return true;
    if (!m_allowVips || !m_gameSession)
        return false;
    const auto vipStorage = m_gameSession->getVipStorage();
    if (!vipStorage)
        return false;
    const auto vips = vipStorage->getAllVips();
    return std::any_of(vips.begin(), vips.end(), [&name](const auto& vip) { return sameName(vip.name, name); });
}

bool TWhiteBlacklist::isModeExemptFromFiltering(EChatmessageMode mode) const
{
    return std::find(std::begin(modesExemptFromFiltering), std::end(modesExemptFromFiltering), mode)
        != std::end(modesExemptFromFiltering);
}

} // namespace quarn::chat
