#pragma once
// The message box after the character died: how the death was counted, and three ways on:
// re-enter the world, log out, or re-enter and then open the store at the offers that soften the
// death penalty. Shown a few frames after the dead message, once the world has been updated.

#include "game/EDeathType.h"
#include "game/TFairFightFactor.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TDeathDialogController : public TMessageDialogController {
    Q_OBJECT
public:
    TDeathDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TDeathDialogController() override;

    // Closes the dialog, forgets a death still waiting for its frames and wires the new session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Once per frame: counts a pending request down and shows the dialog on its fifth frame.
    void tickCountdown();

    bool isCountdownPending() const { return m_pendingCountdown != -1; }
    bool isStoreRequested() const { return m_storeRequested; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showDeadMessage(quarn::game::EDeathType DeathType, quarn::game::TFairFightFactor FairFightFactor,
        bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(quarn::game::EDeathType DeathType, quarn::game::TFairFightFactor FairFightFactor,
        bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onWorldEntered();
    void clearPending();

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    bool m_storeRequested = false;
    int m_pendingCountdown = -1;
    game::EDeathType m_pendingDeathType = game::EDeathType::Regular;
    game::TFairFightFactor m_pendingFairFightFactor = 0;
    bool m_pendingSubsequentBlessing = false;
};

} // namespace quarn::gamewindow
