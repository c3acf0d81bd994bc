#pragma once
// The chat message that tells the player about an error of the client itself (a file or
// configuration that cannot be read or written, a failed screenshot).

#include "input/IGameAction.h"

#include <QColor>
#include <QString>

namespace quarn::input {

// The colour of the client's own error messages.
extern const QColor errorTextColour;

// A system message (code 157) with the text in the error colour.
std::shared_ptr<IGameAction> makeErrorTextMessageAction(const QString& text);

} // namespace quarn::input
