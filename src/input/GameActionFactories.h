#pragma once
// Short ways to make the game actions that many places publish: messages for the player,
// the status line, combat tactics and the cyclopedia.

#include "input/IGameAction.h"

#include <QColor>
#include <QString>

namespace quarn::input {

// The colour of the client's own error messages.
extern const QColor errorTextColour;

// A text message of a kind (157 a system message in the chat, 158 below the middle of the
// game window).
std::shared_ptr<IGameAction> makeAddTextMessageAction(int32_t messageKind, const QString& text, const QColor& colour);
// A system message (157) in the error colour, for errors of the client itself (a file or
// configuration that cannot be read or written, a failed screenshot).
std::shared_ptr<IGameAction> makeErrorTextMessageAction(const QString& text);
std::shared_ptr<IGameAction> makeSharedGameActionSetStatusLine(const QString& text, const QColor& colour);
std::shared_ptr<IGameAction> makeSharedSetTacticsGameAction(
    int32_t attackMode, bool chaseMode, bool secureMode, int32_t pvpMode);
// Opens the cyclopedia of an open kind with every other field at its default.
std::shared_ptr<IGameAction> makeSharedOpenCyclopediaGameAction(int32_t openKind);

} // namespace quarn::input
