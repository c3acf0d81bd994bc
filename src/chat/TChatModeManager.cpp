/*
 * Holds a three-state chat mode whose changes all pass through setChatMode, so listeners get one
 * signal per real change. Game actions enter at handleGameAction, which filters them by type code
 * before the requested mode is applied.
 */
#include "chat/TChatModeManager.h"

namespace quarn::chat {

namespace {

constexpr int32_t switchChatModeActionType = 230;

} // namespace

TChatModeManager::TChatModeManager(QObject* parent)
    : QObject(parent)
{
}

EChatMode TChatModeManager::getChatMode() const
{
    return m_chatMode;
}

void TChatModeManager::setChatMode(const EChatMode& chatMode)
{
    if (chatMode == m_chatMode)
        return;
    // Stored before the signal, so a slot that asks getChatMode reads the new mode.
    m_chatMode = chatMode;
    emit chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    setChatMode(m_chatMode == ChatOff ? ChatOn : ChatOff);
}

void TChatModeManager::endTemporaryChatMode()
{
    if (m_chatMode == TemporaryChatOn)
        setChatMode(ChatOff);
}

void TChatModeManager::switchChatOnIfOff()
{
    if (m_chatMode == ChatOff)
        setChatMode(ChatOn);
}

void TChatModeManager::handleSwitchChatModeGameAction(
    const std::shared_ptr<input::TGameActionSwitchChatMode>& pGameAction)
{
    switch (pGameAction->getChatMode()) {
    case ChatOff:
        setChatMode(ChatOff);
        break;
    case ChatOn:
        setChatMode(ChatOn);
        break;
    case TemporaryChatOn:
        // With chat already on, the request is dropped; otherwise endTemporaryChatMode would later
        // switch off a chat that was meant to stay on.
        if (m_chatMode == ChatOff)
            setChatMode(TemporaryChatOn);
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != switchChatModeActionType)
        return;
    // The code alone does not prove the class, so an action of another class with the same code is
    // ignored.
    if (auto switchChatMode = std::dynamic_pointer_cast<input::TGameActionSwitchChatMode>(pGameAction))
        handleSwitchChatModeGameAction(switchChatMode);
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    endTemporaryChatMode();
}

} // namespace quarn::chat
