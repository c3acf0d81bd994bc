/*
 * Offers the forge's conversion prices from the session's storage and passes the player's requests
 * to its protocol handler. setGameSession fetches both anew; while either is missing, the getters
 * that need the storage return fallbacks and the requests do nothing.
 */
#include "gamewindow/exaltation/TExaltationForgeConversionPageController.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"

namespace quarn::gamewindow {

TExaltationForgeConversionPageController::TExaltationForgeConversionPageController() = default;

TExaltationForgeConversionPageController::~TExaltationForgeConversionPageController() = default;

void TExaltationForgeConversionPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_connections.disconnectAll();
    m_session = std::move(session);
    // Both are cleared before the early return, so that without a session nothing from the old one
    // remains in use.
    m_storage.reset();
    m_handler.reset();
    if (!m_session)
        return;
    m_storage = m_session->getExaltationStorage();
    m_handler = m_session->getExaltationProtocolMessageHandler();
    // One signal refreshes the limit's cost, its result and the reached flag, as all three derive
    // from the current limit.
    if (m_storage)
        m_connections.addConnection(connect(m_storage.get(), &exaltation::TExaltationStorage::currentDustLimitChanged,
            this, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
}

int TExaltationForgeConversionPageController::convertDustToSliversCost() const
{
    // Dust for one whole conversion: 4 slivers at 10 dust each would cost 40.
    return m_storage ? m_storage->sliversPerConversion() * m_storage->dustPerSliver() : 0;
}

int TExaltationForgeConversionPageController::convertDustToSliversResult() const
{
    return m_storage ? m_storage->sliversPerConversion() : 0;
}

int TExaltationForgeConversionPageController::convertSliversToCoresCost() const
{
    return m_storage ? m_storage->sliversPerCore() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitCost() const
{
    // The price grows by one with each step of the limit: a limit of 120 and an offset of 50 give
    // 70, and a limit of 121 gives 71.
    return m_storage ? m_storage->currentDustLimit() - m_storage->dustLimitCostOffset() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitResult() const
{
    return m_storage ? m_storage->currentDustLimit() + 1 : 0;
}

bool TExaltationForgeConversionPageController::maxDustLimitReached() const
{
    // Without a storage the limit counts as reached, unlike the numeric getters, which answer 0.
    return m_storage ? m_storage->currentDustLimit() >= m_storage->maxDustLimit() : true;
}

void TExaltationForgeConversionPageController::convertDust()
{
    if (m_handler)
        m_handler->createSlivers();
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    if (m_handler)
        m_handler->createCore();
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    if (m_handler)
        m_handler->raiseDustLimit();
}

} // namespace quarn::gamewindow
