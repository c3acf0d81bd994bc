/*
 * Asks the interpreter which movement the held keys mean and turns the first yes into an intent
 * object. computeIntent replaces the stored intent on each call; nextIntentIfChanged compares the
 * stored one with the fresh one and returns just differences. Both share that stored intent, so a
 * change picked up by calling computeIntent directly is not reported by the next
 * nextIntentIfChanged.
 */
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"

#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"

namespace quarn::input {

// Starting with a stop keeps the stored intent non-null, which nextIntentIfChanged relies on when
// it dereferences it.
TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> interpreter)
    : m_interpreter(std::move(interpreter))
    , m_currentIntent(std::make_shared<TMovementIntentStop>())
{
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::computeIntent()
{
    using TQuestion = bool (TPlayerMovementInputInterpreter::*)() const;
    // Asked in this order; the first key state that holds wins.
    static const struct {
        // Eighths of a turn clockwise from north: east is 2, north-west is 7.
        TQuestion question;
        int32_t direction;
    } steps[] = {
        { &TPlayerMovementInputInterpreter::isGoNorthPressed, 0 },
        { &TPlayerMovementInputInterpreter::isGoSouthPressed, 4 },
        { &TPlayerMovementInputInterpreter::isGoWestPressed, 6 },
        { &TPlayerMovementInputInterpreter::isGoEastPressed, 2 },
        { &TPlayerMovementInputInterpreter::isGoNorthWestPressed, 7 },
        { &TPlayerMovementInputInterpreter::isGoNorthEastPressed, 1 },
        { &TPlayerMovementInputInterpreter::isGoSouthWestPressed, 5 },
        { &TPlayerMovementInputInterpreter::isGoSouthEastPressed, 3 },
    };
    // Quarter turns clockwise here, so east is 1 and not 2. These are asked after the steps, so a
    // walking key beats a turning key.
    static const struct {
        TQuestion question;
        uint8_t direction;
    } rotations[] = {
        { &TPlayerMovementInputInterpreter::isRotateNorthPressed, 0 },
        { &TPlayerMovementInputInterpreter::isRotateEastPressed, 1 },
        { &TPlayerMovementInputInterpreter::isRotateWestPressed, 3 },
        { &TPlayerMovementInputInterpreter::isRotateSouthPressed, 2 },
    };
    m_currentIntent = std::make_shared<TMovementIntentStop>();
    for (const auto& step : steps)
        if (((*m_interpreter).*step.question)())
            return m_currentIntent = std::make_shared<TMovementIntentDirection>(step.direction);
    for (const auto& rotation : rotations)
        if (((*m_interpreter).*rotation.question)())
            return m_currentIntent = std::make_shared<TMovementIntentRotate>(rotation.direction);
    return m_currentIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::currentIntent() const
{
    return m_currentIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::nextIntentIfChanged()
{
    // Taken before computeIntent, which overwrites the member. Holding north gives direction 0
    // once, then null until the keys change.
    const std::shared_ptr<TPlayerMovementIntent> previous = m_currentIntent;
    const std::shared_ptr<TPlayerMovementIntent> next = computeIntent();
    return previous->notEquals(*next) ? next : nullptr;
}

} // namespace quarn::input
