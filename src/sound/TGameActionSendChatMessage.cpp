/*
 * Routes both constructors through one body, so an action built from a text, derived kinds
 * included, requests the sound once and not twice.
 */
#include "sound/TGameActionSendChatMessage.h"

#include "sound/TSoundHelperService.h"

namespace quarn::input {

TGameActionSendChatMessage::TGameActionSendChatMessage(const QString& text)
    : TGameActionSendChatMessage(200, text)
{
}

TGameActionSendChatMessage::TGameActionSendChatMessage(int32_t type, const QString& text)
    : TGameActionSimple(type)
    , m_text(text)
{
    qmlcomponents::getSoundHelperServiceInstance()->playSound(qmlcomponents::TSoundHelperService::SEND_CHAT_MESSAGE);
}

} // namespace quarn::input
