/*
 * Caches descriptions by offer id and fetches missing ones through the session's protocol handler.
 * A request marks its offer as in flight; the answer comes back by signal, fills the cache and is
 * announced to listeners. Without a session a request is dropped unmarked, so it can be made again
 * later.
 */
#include "store/TStoreDescriptionManager.h"

#include "game/IGameSession.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace quarn::store {

void TStoreDescriptionManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Without this the previous session's handler could go on delivering into the cache.
    m_connections.disconnectAll();
    // Requests made through the previous session will not be answered.
    m_requestsInFlight.clear();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler()) {
        m_connections.addConnection(connect(handler.get(), &TStoreProtocolMessageHandler::storeOfferDescriptionReceived,
            this, &TStoreDescriptionManager::onOfferDescriptionReceived));
    }
}

// No value means the text has not arrived; an empty text is an answer too and is not requested
// again.
std::optional<QString> TStoreDescriptionManager::findDescription(TOfferID offerID) const
{
    const auto found = m_descriptions.find(offerID);
    if (found == m_descriptions.end())
        return std::nullopt;
    return found->second;
}

void TStoreDescriptionManager::requestDescription(TOfferID offerID)
{
    if (m_descriptions.count(offerID) || m_requestsInFlight.count(offerID) || !m_pGameSession)
        return;
    const auto handler = m_pGameSession->getStoreProtocolMessageHandler();
    if (!handler)
        return;
    // Marked before the call: if the answer came within it, the mark would otherwise be set after
    // its removal and stay.
    m_requestsInFlight.insert(offerID);
    handler->requestOfferDescription(offerID);
}

void TStoreDescriptionManager::clearDescriptions()
{
    m_descriptions.clear();
    m_requestsInFlight.clear();
}

void TStoreDescriptionManager::onOfferDescriptionReceived(TOfferID OfferID, TStoreOfferDescription Description)
{
    m_requestsInFlight.erase(OfferID);
    // Stored before the signal, so a listener that calls findDescription() at once gets the text.
    m_descriptions[OfferID] = Description.text;
    emit offerDescriptionLoaded(OfferID);
}

} // namespace quarn::store
