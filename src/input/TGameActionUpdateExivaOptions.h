/*
 * Bundles six permission flags and two name lists into one action with the code 262. The
 * constructor takes them all at once and there are no setters, so changing a single option means
 * building a new action that carries all eight values.
 */
#pragma once
// Stores who may locate the character with exiva.

#include "input/TGameActionSimple.h"

#include <QString>
#include <set>

namespace quarn::input {

class TGameActionUpdateExivaOptions : public TGameActionSimple {
public:
    // The six flags are neighbouring bools and the two lists share a type, so a call with two of
    // them swapped still compiles; keep to the declared order.
    TGameActionUpdateExivaOptions(bool allowEveryone, bool allowGuild, bool allowParty, bool allowVips,
        bool allowCharacterWhitelist, bool allowGuildWhitelist, const std::set<QString>& characterWhitelist,
        const std::set<QString>& guildWhitelist)
        : TGameActionSimple(262)
        , m_allowEveryone(allowEveryone)
        , m_allowGuild(allowGuild)
        , m_allowParty(allowParty)
        , m_allowVips(allowVips)
        , m_allowCharacterWhitelist(allowCharacterWhitelist)
        , m_allowGuildWhitelist(allowGuildWhitelist)
        , m_characterWhitelist(characterWhitelist)
        , m_guildWhitelist(guildWhitelist)
    {
    }
    bool getAllowEveryone() const { return m_allowEveryone; }
    bool getAllowGuild() const { return m_allowGuild; }
    bool getAllowParty() const { return m_allowParty; }
    bool getAllowVips() const { return m_allowVips; }
    bool getAllowCharacterWhitelist() const { return m_allowCharacterWhitelist; }
    bool getAllowGuildWhitelist() const { return m_allowGuildWhitelist; }
    const std::set<QString>& getCharacterWhitelist() const { return m_characterWhitelist; }
    const std::set<QString>& getGuildWhitelist() const { return m_guildWhitelist; }

private:
    bool m_allowEveryone;
    bool m_allowGuild;
    bool m_allowParty;
    bool m_allowVips;
    bool m_allowCharacterWhitelist;
    bool m_allowGuildWhitelist;
    // A list is stored whatever its allow flag says, so it can hold names while the flag is false.
    std::set<QString> m_characterWhitelist;
    std::set<QString> m_guildWhitelist;
};

} // namespace quarn::input
