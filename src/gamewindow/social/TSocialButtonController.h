#pragma once
// The social button of the sidebar's button bar: it glows when a friend invite, a new friendship or a team finder
// update arrives while the social dialog is not shown, and a click opens the dialog on the page that fits.

#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TSocialDialogController;

class TSocialButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    // Why the button glows; the value chooses the page a click opens.
    enum class EHighlightReason {
        None = 0,
        FriendInviteReceived = 1,
        FriendshipEstablished = 2,
        OwnTeamUpdate = 3,
        TeamListUpdate = 4,
    };

    using QObject::QObject;
    ~TSocialButtonController() override;

    // The dialog whose being shown keeps the button dark.
    void setSocialDialogController(std::shared_ptr<TSocialDialogController> dialog);
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool isHighlighted() const { return m_reason != EHighlightReason::None; }
    EHighlightReason highlightReason() const { return m_reason; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onSocialButtonClicked();
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    bool isDialogShown() const;
    void highlightFor(EHighlightReason reason);
    // Without a shown dialog a glowing button goes dark.
    void clearUnlessDialogShown();

    std::shared_ptr<TSocialDialogController> m_dialog;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    EHighlightReason m_reason = EHighlightReason::None;
};

} // namespace quarn::gamewindow
