/*
 * Sorts game actions by their numeric type and passes them to the protocol handler as requests, or
 * to the storage when the dialog closes. It keeps no state of its own: history paging starts from
 * the page and page count in the storage, which the protocol handler fills when a history message
 * arrives. Until that answer comes, another paging action still counts from the old page.
 */
#include "exaltation/TExaltationGameActionHandler.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "exaltation/TGameActionExaltationForgeTransfer.h"

namespace quarn::exaltation {

TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler, std::shared_ptr<TExaltationStorage> pStorage)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
{
}

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case 292:
        handleExaltationForgeDialogClosedGameAction();
        break;
    case 293:
        // The type number does not prove the class. If the cast fails, the result is null and the
        // action is ignored, so the handlers below can use their pointer without a check.
        if (auto fusion = std::dynamic_pointer_cast<input::TGameActionExaltationForgeFusion>(pGameAction))
            handleExaltationForgeFusionGameAction(std::move(fusion));
        break;
    case 294:
        if (auto transfer = std::dynamic_pointer_cast<input::TGameActionExaltationForgeTransfer>(pGameAction))
            handleExaltationForgeTransferGameAction(std::move(transfer));
        break;
    case 295:
        m_pProtocolHandler->openHistoryPage(0);
        break;
    case 296:
        handleExaltationForgeHistoryNextPageGameAction();
        break;
    case 297:
        handleExaltationForgeHistoryPreviousPageGameAction();
        break;
    // Other types are passed over, so the slot can be connected to a signal that carries unrelated
    // actions too.
    default:
        break;
    }
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    m_pStorage->reset();
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeTransfer> pGameAction)
{
    // No target tier is passed, as targets are always tier 0.
    m_pProtocolHandler->transfer(
        pGameAction->getSourceTypeId(), pGameAction->getSourceTier(), pGameAction->getTargetTypeId());
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeFusion> pGameAction)
{
    // The last two arguments are both bool, so swapping them would compile and request the wrong
    // option.
    m_pProtocolHandler->fuse(pGameAction->getObjectTypeId(), pGameAction->getUpgradeTier(),
        pGameAction->getResourceTypeId(), pGameAction->isSuccessChanceIncreased(), pGameAction->isTierLossImproved());
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    // Pages count from 0, so with 4 pages the last is 3: next becomes 4, fails the test, and
    // nothing is sent. The same test stops paging while the page count is 0.
    const auto next = static_cast<uint16_t>(m_pStorage->historyPage() + 1);
    if (next < m_pStorage->historyPageCount())
        m_pProtocolHandler->openHistoryPage(next);
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    // Without this test, page 0 minus 1 would turn into 65535 in the cast.
    if (m_pStorage->historyPage() != 0)
        m_pProtocolHandler->openHistoryPage(static_cast<uint16_t>(m_pStorage->historyPage() - 1));
}

} // namespace quarn::exaltation
