#pragma once
// Puts a text into the chat input line, optionally sending it at once; isSpell says
// whether it begins with a spell's words.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionSetCurrentChatChannelInputText : public IGameAction {
public:
    TGameActionSetCurrentChatChannelInputText(const QString& text, bool sendAutomatically, bool isSpell)
        : m_text(text)
        , m_sendAutomatically(sendAutomatically)
        , m_isSpell(isSpell)
    {
    }
    int32_t getType() const override { return 69; }
    const QString& getText() const { return m_text; }
    bool getSendAutomatically() const { return m_sendAutomatically; }
    bool getIsSpell() const { return m_isSpell; }

private:
    QString m_text;
    bool m_sendAutomatically;
    bool m_isSpell;
};

} // namespace quarn::input
