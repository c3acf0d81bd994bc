#pragma once
// The offer descriptions the server has sent, by offer id: the server sends one only on request, so the store's
// offer objects ask here and show a description as soon as it arrives. Lives as long as the store dialog, which
// clears it whenever the store closes.

#include "store/StoreRecords.h"

#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace quarn::game {
class IGameSession;
}

namespace quarn::store {

class TStoreDescriptionManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    std::shared_ptr<game::IGameSession> getGameSession() const { return m_pGameSession; }
    std::optional<QString> findDescription(TOfferID offerID) const;
    // Asks the session's store for the description unless it is here or already asked for.
    void requestDescription(TOfferID offerID);
    void clearDescriptions();

signals:
    void offerDescriptionLoaded(quarn::store::TOfferID OfferID);

private slots:
    void onOfferDescriptionReceived(quarn::store::TOfferID OfferID, quarn::store::TStoreOfferDescription Description);

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::unordered_map<TOfferID, QString> m_descriptions;
    // Asked for and not yet arrived: QML reads a description often, the server need hear it once.
    std::unordered_set<TOfferID> m_requestsInFlight;
};

} // namespace quarn::store
