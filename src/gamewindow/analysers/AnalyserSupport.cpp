/*
 * Builds the game action that opens the store at category deep link 0, the page offered when a
 * premium-only choice is made without premium.
 */
#include "gamewindow/analysers/AnalyserSupport.h"

#include "store/TGameActionOpenStore.h"

namespace quarn::gamewindow {

std::shared_ptr<input::IGameAction> makeOpenPremiumStoreGameAction()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    return input::makeOpenStoreGameAction(parameters);
}

} // namespace quarn::gamewindow
