/*
 * Creates game actions and returns them as IGameAction pointers, so that callers need not include
 * the concrete classes. Each call makes a new object, which no other caller shares.
 */
#include "input/GameActionFactories.h"

#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSetTactics.h"

namespace quarn::input {

const QColor errorTextColour(248, 96, 96);

std::shared_ptr<IGameAction> makeAddTextMessageAction(int32_t messageKind, const QString& text, const QColor& colour)
{
    return std::make_shared<TGameActionAddTextMessage>(messageKind, text, colour);
}

// Goes through makeAddTextMessageAction, so a change to how text messages are made reaches error
// messages too.
std::shared_ptr<IGameAction> makeErrorTextMessageAction(const QString& text)
{
    return makeAddTextMessageAction(157, text, errorTextColour);
}

std::shared_ptr<IGameAction> makeSharedGameActionSetStatusLine(const QString& text, const QColor& colour)
{
    return std::make_shared<TGameActionSetStatusLine>(text, colour);
}

std::shared_ptr<IGameAction> makeSharedSetTacticsGameAction(
    int32_t attackMode, bool chaseMode, bool secureMode, int32_t pvpMode)
{
    return std::make_shared<TGameActionSetTactics>(attackMode, chaseMode, secureMode, pvpMode);
}

// Passes only the open kind; the other fields keep what the action's constructor gives them.
std::shared_ptr<IGameAction> makeSharedOpenCyclopediaGameAction(int32_t openKind)
{
    return std::make_shared<TGameActionOpenCyclopedia>(openKind);
}

} // namespace quarn::input
