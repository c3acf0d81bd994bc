/*
 * Forwards the item key of a market browse action to the protocol handler and ignores other game
 * actions.
 */
#include "market/TMarketGameActionHandler.h"

#include "input/TGameActionMarketBrowse.h"
#include "market/TMarketProtocolMessageHandler.h"

namespace quarn::market {

TMarketGameActionHandler::TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Null is tolerated. Both this type number and the cast below must fit; otherwise the action
    // is dropped silently.
    if (!pGameAction || pGameAction->getType() != 275)
        return;
    if (auto browse = std::dynamic_pointer_cast<input::TGameActionMarketBrowse>(pGameAction))
        handleMarketBrowseGameAction(std::move(browse));
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<input::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    // Relies on the caller's successful cast for a non-null action.
    m_pProtocolHandler->browseMarketItem(pGameActionMarketBrowse->getItemKey());
}

} // namespace quarn::market
