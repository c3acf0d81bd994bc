/*
 * Carries a message together with its colour under code 99. Both are held by value, so the action
 * stays usable after the caller's own objects are gone.
 */
#pragma once
// Shows a text in the status line.

#include "input/IGameAction.h"

#include <QColor>
#include <QString>

namespace quarn::input {

class TGameActionSetStatusLine : public IGameAction {
public:
    TGameActionSetStatusLine(const QString& text, const QColor& colour)
        : m_text(text)
        , m_colour(colour)
    {
    }
    int32_t getType() const override { return 99; }
    const QString& getText() const { return m_text; }
    const QColor& getColour() const { return m_colour; }

private:
    QString m_text;
    QColor m_colour;
};

} // namespace quarn::input
