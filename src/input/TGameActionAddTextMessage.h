#pragma once
// A coloured text for the player: 157 a system message in the chat, 158 a message
// below the middle of the game window.

#include "input/TGameActionSimple.h"

#include <QColor>
#include <QString>

namespace quarn::input {

class TGameActionAddTextMessage : public TGameActionSimple {
public:
    TGameActionAddTextMessage(int32_t type, const QString& text, const QColor& colour)
        : TGameActionSimple(type)
        , m_text(text)
        , m_colour(colour)
    {
    }
    const QString& getText() const { return m_text; }
    const QColor& getColour() const { return m_colour; }

private:
    QString m_text;
    QColor m_colour;
};

} // namespace quarn::input
