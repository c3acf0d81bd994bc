#pragma once
// Turns the movement interpreter's answers into a movement intent and reports only changes, so that a key press
// gives one direction, a release one stop, and repeated key-state signals nothing.

#include "input/TPlayerMovementIntent.h"
#include "input/keyboard/TPlayerMovementInputInterpreter.h"

#include <QObject>

#include <memory>

namespace quarn::input {

class TKeyboardInputToGameActionConverter : public QObject {
public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> interpreter);

    // Makes a new intent from the held keys and keeps it as the current one.
    virtual std::shared_ptr<TPlayerMovementIntent> computeIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> currentIntent() const;
    // The new intent when it differs from the previous one, else empty.
    virtual std::shared_ptr<TPlayerMovementIntent> nextIntentIfChanged();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_interpreter;
    std::shared_ptr<TPlayerMovementIntent> m_currentIntent;
};

} // namespace quarn::input
