#pragma once
// The client's ignore list and allow list with their switches: decides whose talk the chat
// drops. One object for the whole client; the permanent names live in the client options.

#include "chat/EChatmessageMode.h"
#include "chat/session/TWhiteBlacklistEntry.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::chat {

class TWhiteBlacklist : public QObject {
    Q_OBJECT

public:
    explicit TWhiteBlacklist(std::shared_ptr<config::TClientOptions> clientOptions);

    // The session's VIP list exempts VIPs while allow VIPs is on; may be empty.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Replaces an entry of the same name (in any case), keeps the list sorted and saves.
    virtual void addBlacklistEntry(const QString& name, bool permanently);
    virtual void removeBlacklistEntry(const QString& name);
    virtual std::vector<TWhiteBlacklistEntry> getBlacklist() const { return m_blacklist; }
    virtual void addWhitelistEntry(const QString& name, bool permanently);
    virtual std::vector<TWhiteBlacklistEntry> getWhitelist() const { return m_whitelist; }
    // Replaces both lists; the last of several equal names wins. Saves once.
    virtual void setEntries(
        const std::vector<TWhiteBlacklistEntry>& whitelist, const std::vector<TWhiteBlacklistEntry>& blacklist);
    virtual void loadFromClientOptions();
    virtual void saveToClientOptions();
    virtual bool isSpeakerIgnored(const QString& name);
    virtual bool isYellIgnored(const QString& name);
    virtual bool isPrivateMessageIgnored(const QString& name);
    virtual bool isBlacklisted(const QString& name) const;
    virtual bool isAllowed(const QString& name) const;
    virtual bool isModeExemptFromFiltering(EChatmessageMode mode) const;
    virtual bool isBlacklistActive() const { return m_blacklistActive; }
    virtual void setBlacklistActive(bool active) { m_blacklistActive = active; }
    virtual bool isWhitelistActive() const { return m_whitelistActive; }
    virtual void setWhitelistActive(bool active) { m_whitelistActive = active; }
    virtual bool isIgnoreYelling() const { return m_ignoreYelling; }
    virtual void setIgnoreYelling(bool ignore) { m_ignoreYelling = ignore; }
    virtual bool isIgnorePrivateMessages() const { return m_ignorePrivateMessages; }
    virtual void setIgnorePrivateMessages(bool ignore) { m_ignorePrivateMessages = ignore; }
    virtual bool isAllowVips() const { return m_allowVips; }
    virtual void setAllowVips(bool allow) { m_allowVips = allow; }

signals:
    void messageFiltered();

private:
    bool filtered(bool verdict);

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::vector<TWhiteBlacklistEntry> m_blacklist;
    std::vector<TWhiteBlacklistEntry> m_whitelist;
    bool m_blacklistActive = true;
    bool m_whitelistActive = true;
    bool m_ignoreYelling = false;
    bool m_ignorePrivateMessages = false;
    bool m_allowVips = false;
};

} // namespace quarn::chat
