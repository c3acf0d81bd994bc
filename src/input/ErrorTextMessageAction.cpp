/*
 * Wraps an error text in a TGameActionAddTextMessage of kind 157, using the colour defined here.
 */
#include "input/ErrorTextMessageAction.h"

#include "input/TGameActionAddTextMessage.h"

namespace quarn::input {

const QColor errorTextColour(248, 96, 96);

std::shared_ptr<IGameAction> makeErrorTextMessageAction(const QString& text)
{
    return std::make_shared<TGameActionAddTextMessage>(157, text, errorTextColour);
}

} // namespace quarn::input
