#pragma once
// Who may locate the player with the locate spell, as the game server last
// reported it; held for the session only.

#include <QObject>
#include <QString>

#include <set>

namespace quarn::exivaoptions {

class TExivaOptionsStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool allowEveryone() const;
    virtual void setAllowEveryone(bool allow);
    virtual bool allowGuild() const;
    virtual bool allowParty() const;
    virtual bool allowVIPs() const;
    virtual bool allowCharacterWhitelist() const;
    virtual bool allowGuildWhitelist() const;
    virtual void setAllowedGroups(
        bool guild, bool party, bool vips, bool characterWhitelist, bool guildWhitelist);
    virtual std::set<QString> characterWhitelist() const;
    virtual void addToCharacterWhitelist(const std::set<QString>& names);
    virtual void removeFromCharacterWhitelist(const std::set<QString>& names);
    virtual std::set<QString> guildWhitelist() const;
    virtual void addToGuildWhitelist(const std::set<QString>& names);
    virtual void removeFromGuildWhitelist(const std::set<QString>& names);

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    bool m_allowEveryone = false;
    // A new session lets the own guild and the party locate the player until the server says otherwise.
    bool m_allowGuild = true;
    bool m_allowParty = true;
    bool m_allowVIPs = false;
    bool m_allowCharacterWhitelist = false;
    bool m_allowGuildWhitelist = false;
    std::set<QString> m_characterWhitelist;
    std::set<QString> m_guildWhitelist;
};

} // namespace quarn::exivaoptions
