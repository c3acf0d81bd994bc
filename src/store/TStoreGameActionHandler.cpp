/*
 * Routes game actions by their numeric type to requests on the protocol handler.
 * handleGameAction() looks at the code, then at the class, and hands the typed action to a method
 * that forwards its parameters. The protocol handler is used without a null test, so the
 * constructor must be given one.
 */
#include "store/TStoreGameActionHandler.h"

#include "input/TGameActionRequestTransactionDetailsFromServer.h"
#include "store/TGameActionBuyHirelingNameOrSexChange.h"
#include "store/TGameActionOpenStore.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace quarn::store {

TStoreGameActionHandler::TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Checked casts: an action of another class under one of these codes passes by instead of crashing.
    switch (pGameAction->getType()) {
    // The code and the class belong together: if getType() of a class changes, its case must
    // follow, or the action is ignored.
    case 223:
        if (auto open = std::dynamic_pointer_cast<input::TGameActionOpenStore>(pGameAction))
            handleOpenStoreGameAction(std::move(open));
        break;
    case 225:
        if (auto hireling = std::dynamic_pointer_cast<input::TGameActionBuyHirelingNameOrSexChange>(pGameAction))
            handleBuyHirelingNameOrSexChangeAction(std::move(hireling));
        break;
    case 280:
        if (auto details
            = std::dynamic_pointer_cast<input::TGameActionRequestTransactionDetailsFromServer>(pGameAction))
            handleRequestTransactionDetailsGameAction(std::move(details));
        break;
    // An action with another code is ignored without a message.
    default:
        break;
    }
}

// Expects a non-null action, as do the two methods below; handleGameAction() ensures this, and a
// direct caller must do so itself.
void TStoreGameActionHandler::handleOpenStoreGameAction(std::shared_ptr<input::TGameActionOpenStore> pGameAction)
{
    m_pProtocolHandler->requestStoreCategoriesAndOffers(pGameAction->getOpenParameters());
}

// Takes the same route as opening the store; the open parameters the action carries make the
// difference.
void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<input::TGameActionBuyHirelingNameOrSexChange> pGameAction)
{
    m_pProtocolHandler->requestStoreCategoriesAndOffers(pGameAction->getOpenParameters());
}

// The answer does not return here: TStoreProtocolMessageHandler puts the details into the storage
// when they arrive.
void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<input::TGameActionRequestTransactionDetailsFromServer> pGameAction)
{
    m_pProtocolHandler->requestTransactionDetails(pGameAction->getTransactionId());
}

} // namespace quarn::store
