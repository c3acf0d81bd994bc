/*
 * Creates the action under shared ownership, with its own copy of the open parameters.
 */
#include "store/TGameActionOpenStore.h"

namespace quarn::input {

std::shared_ptr<TGameActionOpenStore> makeOpenStoreGameAction(const store::TStoreOpenParameters& openParameters)
{
    return std::make_shared<TGameActionOpenStore>(openParameters);
}

} // namespace quarn::input
