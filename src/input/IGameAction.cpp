#include "input/IGameAction.h"

namespace quarn::input {

void registerGameActionMetaType()
{
    qRegisterMetaType<std::shared_ptr<IGameAction>>("std::shared_ptr<quarn::input::IGameAction>");
}

} // namespace quarn::input
