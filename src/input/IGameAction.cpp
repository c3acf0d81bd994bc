#include "input/IGameAction.h"

namespace quarn::input {

void registerGameActionMetaType()
{
    // The name is the one that signal and slot signatures spell out, so queued connections
    // find the type.
    static const int typeId
        = qRegisterMetaType<std::shared_ptr<IGameAction>>("std::shared_ptr<quarn::input::IGameAction>");
    Q_UNUSED(typeId)
}

} // namespace quarn::input
