#pragma once
// Keeps the client's keyboard chat mode and announces every change; the switch-chat-mode
// game action and the end of a game session change it.

#include "chat/EChatMode.h"
#include "input/IGameAction.h"
#include "input/TGameActionSwitchChatMode.h"

#include <QObject>

#include <memory>

namespace quarn::chat {

class TChatModeManager : public QObject {
    Q_OBJECT
public:
    explicit TChatModeManager(QObject* parent = nullptr);

    virtual EChatMode getChatMode() const;
    // Every change goes through here; emits chatModeChanged only when the mode differs.
    virtual void setChatMode(const EChatMode& chatMode);
    // Off becomes on; any other mode becomes off.
    virtual void toggleChatMode();
    // A temporary chat-on ends; other modes stay.
    virtual void endTemporaryChatMode();
    virtual void switchChatOnIfOff();
    // Mode 0 off, 1 on, 2 temporarily on (only from off); any other value changes nothing.
    virtual void handleSwitchChatModeGameAction(const std::shared_ptr<input::TGameActionSwitchChatMode>& pGameAction);

public slots:
    // Serves the switch-chat-mode action (230) and ignores every other code.
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    virtual void onCurrentGamesessionDisconnected();

signals:
    void chatModeChanged();

private:
    EChatMode m_chatMode = ChatOff;
};

} // namespace quarn::chat
