/*
 * Declares a dialog that edits a local copy of settings whose master copy lives in the session's
 * storage. Setters and storage updates both write the same flags, so whichever comes last is what
 * QML shows and what Apply sends. Opening requests arrive as game actions through a slot, and the
 * wanted settings leave as a game action through a signal, so the class needs no direct link to
 * the code that sends them.
 */
#pragma once
// The locate-spell options dialog: allow everyone, or only the chosen groups and the two whitelists typed one
// name per line. Apply publishes the wanted state; the dialog's flags follow every update from the server.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::game {
class IGameSession;
} // namespace quarn::game

namespace quarn::exivaoptions {
class TExivaOptionsStorage;
} // namespace quarn::exivaoptions

namespace quarn::gamewindow {

class TExivaOptionsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ allowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged)
    Q_PROPERTY(bool allowGuild READ allowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowParty READ allowParty WRITE setAllowParty NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowVIPs READ allowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowCharacterWhitelist READ allowCharacterWhitelist WRITE setAllowCharacterWhitelist NOTIFY
            allowedGroupsChanged)
    Q_PROPERTY(
        bool allowGuildWhitelist READ allowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY allowedGroupsChanged)
    Q_PROPERTY(QString characterWhitelist READ characterWhitelist NOTIFY characterWhitelistChanged)
    Q_PROPERTY(QString guildWhitelist READ guildWhitelist NOTIFY guildWhitelistChanged)

public:
    TExivaOptionsDialogController(QQmlEngine* engine, QQuickItem* parentItem);

    // Closes the notice box as well, so neither window outlives a change of session.
    void close() override;
    void createQmlItem() override;
    // Can be called again at any time: it closes the dialog, drops the old connections and reloads
    // the state. Null is allowed and detaches the dialog.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool allowEveryone() const { return m_allowEveryone; }
    bool allowGuild() const { return m_allowGuild; }
    bool allowParty() const { return m_allowParty; }
    bool allowVIPs() const { return m_allowVIPs; }
    bool allowCharacterWhitelist() const { return m_allowCharacterWhitelist; }
    bool allowGuildWhitelist() const { return m_allowGuildWhitelist; }
    // Each announces only a value that differs.
    void setAllowEveryone(bool allow);
    void setAllowGuild(bool allow);
    void setAllowParty(bool allow);
    void setAllowVIPs(bool allow);
    void setAllowCharacterWhitelist(bool allow);
    void setAllowGuildWhitelist(bool allow);
    // The stored names one per line, each followed by a newline ("\n" alone for none).
    QString characterWhitelist() const;
    QString guildWhitelist() const;

    // Refers to a member, so the reference is valid only as long as this controller lives.
    TMessageDialogController& noticeBox() { return m_noticeBox; }

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();
    // Has to be connected for Apply to have an effect; the controller hands the action to no one
    // else.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString);
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

private:
    // Takes one of the group flags by reference and writes through it, so the setters share one
    // comparison and one signal.
    void setGroupFlag(bool& flag, bool allow);

    TMessageDialogController m_noticeBox;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_session;
    // Taken from m_session and replaced together with it. Null means there are no settings to show
    // or to apply.
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_storage;
    // These defaults hold until a storage delivers real values. Setting a session without a
    // storage resets this flag but leaves the group flags below as they are.
    bool m_allowEveryone = false;
    bool m_allowGuild = true;
    bool m_allowParty = true;
    bool m_allowVIPs = false;
    bool m_allowCharacterWhitelist = false;
    bool m_allowGuildWhitelist = false;
};

} // namespace quarn::gamewindow
