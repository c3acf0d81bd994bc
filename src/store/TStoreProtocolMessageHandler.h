/*
 * Turns calls from the store's user interface into protobuf client messages, emitted through the
 * send signals, and takes server messages in through the handle slots. The offer ID ties a
 * purchase together: a signal that asks for purchase input carries it, and the buy methods take it
 * along with the answer. The handler shares ownership of the store and market storages and keeps
 * two flags of its own, both about reloading offers after a purchase. Because signals and slots
 * carry the traffic, neither the connection nor the dialogs appear here as types.
 */
#pragma once
// The store's one link to the game server: its server messages fill the session's store storage or ask the store
// dialogs for input and notices; the store's requests and purchases leave as client messages. It also tells the
// market how many coins may be transferred. One per game session.

#include "protobuf/client_progression.pb.h"
#include "protobuf/client_store.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_store.pb.h"
#include "store/StoreRecords.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace quarn::market {
// A forward declaration is enough, as std::shared_ptr can be declared and passed around with an
// incomplete type. Code that calls into the storage needs its full header.
class TMarketStorage;
}

namespace quarn::store {

class TStoreStorage;

class TStoreProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The shared pointers keep both storages alive at least as long as the handler. The
    // constructor takes no QObject parent, so the creator has to look after the handler's
    // lifetime.
    TStoreProtocolMessageHandler(
        std::shared_ptr<TStoreStorage> pStorage, std::shared_ptr<market::TMarketStorage> pMarketStorage);

    virtual void requestStoreCategoriesAndOffers(const TStoreOpenParameters& openParameters);
    virtual void buyOffer(TOfferID offerID);
    virtual void buyCharacterNameChange(TOfferID offerID, const QString& newName);
    virtual void buyCharacterWorldChange(TOfferID offerID, const QString& worldName);
    virtual void buyMainCharacterChange(TOfferID offerID, const QString& characterName);
    virtual void buyOfferWithConfirmation(TOfferID offerID);
    // Sex 1 male, 2 female.
    virtual void buyHireling(TOfferID offerID, const QString& hirelingName, int32_t sex);
    // A wider integer passed as vocation is cut to its low 8 bits: 260 would arrive as 4.
    virtual void buyTournamentTicket(
        TOfferID offerID, const QString& regionName, uint8_t vocation, const QString& startingLocationName);
    virtual void openTransactionHistory(int32_t entriesPerPage);
    // A page number means something only together with a page size, so entriesPerPage is given
    // again here and has to match the size the shown pages were requested with.
    virtual void requestTransactionHistoryPage(int32_t entriesPerPage, int32_t page);
    // Sends nothing unless 0 < amount <= the transferable coins and the amount is a whole number of coin packets;
    // returns whether it was sent.
    virtual bool transferCoins(const QString& recipient, TStoreCredits amount);
    virtual void requestOfferDescription(TOfferID offerID);
    virtual void reportOfferViewed(TOfferID offerID);
    virtual void reportFilterUsed(const QString& filter);
    virtual void reportSortUsed(EStoreSortOrder sortOrder);
    virtual void reportStoreClosed(uint32_t secondsOpen);
    // Whether the search being requested was re-requested by this handler after a purchase.
    virtual bool isAutomaticRefresh() const { return m_automaticRefresh; }
    // Set by the store dialog while it shows: a purchase result then re-requests the shown offers.
    virtual void setRefreshAfterPurchase(bool refresh) { m_refreshAfterPurchase = refresh; }
    virtual void requestTransactionDetails(uint32_t transactionID);

signals:
    // Types in signals are spelled with their full namespace because Qt compares string-based
    // connections, and looks up the argument types of queued ones, by the name as written.
    // Shortening them to the local name can break such connections.
    void sendRequestStoreCategories(
        const quarn::protobuf::protocol::GameclientMessageRequestStoreCategories& RequestStoreCategoriesMessage);
    void sendRequestStoreOffers(
        const quarn::protobuf::protocol::GameclientMessageRequestStoreOffers& RequestStoreOffersMessage);
    void sendBuyStoreOffer(const quarn::protobuf::protocol::GameclientMessageBuyStoreOffer& BuyIngameShopOfferMessage);
    void sendOpenTransactionHistory(
        const quarn::protobuf::protocol::GameclientMessageOpenTransactionHistory& OpenTransactionHistoryMessage);
    void sendGetTransactionHistory(
        const quarn::protobuf::protocol::GameclientMessageGetTransactionHistory& GetTransactionHistoryMessage);
    // Emitted for amounts that pass the checks of transferCoins. With packets of 25 and 60
    // transferable coins, 50 goes out, while 0, 55 (not a whole number of packets) and 75 (more
    // than 60) do not.
    void sendTransferCurrency(
        const quarn::protobuf::protocol::GameclientMessageTransferCurrency& TransferCurrencyMessage);
    void sendStoreEvent(const quarn::protobuf::protocol::GameclientMessageStoreEvent& StoreEventMessage);
    void sendGetOfferDescription(
        const quarn::protobuf::protocol::GameclientMessageGetOfferDescription& GetOfferDescriptionMessage);
    void sendRequestTransactionDetails(
        const quarn::protobuf::protocol::GameclientMessageGetTransactionDetails& GetTransactionDetailsMessage);
    void requestOpenStoreDialog();
    void requestCharacterNameChangeInputDialog(quarn::store::TOfferID OfferIDForCharacterNameChange);
    // The choices travel by value next to the offer ID, so a receiver can keep them open in a
    // dialog without depending on the message they came from.
    void requestCharacterWorldChangeInputDialog(
        quarn::store::TOfferID OfferIDForWorldChange, quarn::store::TWorldTransferInformation WorldTransferInformation);
    void requestMainCharacterChangeInputDialog(quarn::store::TOfferID OfferIDForMainCharChange,
        std::vector<quarn::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void requestHirelingInputDialog(quarn::store::TOfferID OfferIDForHireling);
    void requestConfirmationDialog(quarn::store::TOfferID Offer, QString Message);
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void requestTournamentTicketConfigurationDialog(quarn::store::TOfferID OfferID, QString CharacterName,
        quarn::store::TTournamentInfoTicketConfigurationData TicketConfig, bool IsLateRegistration);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeButtonDeeplinkChanged(quarn::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    // The offer ID tells a listener which offer the answer belongs to, as the player may have
    // selected another one since asking.
    void storeOfferDescriptionReceived(
        quarn::store::TOfferID OfferID, quarn::store::TStoreOfferDescription Description);

public slots:
    // Messages arrive by const reference, so whatever has to outlast the call must be copied out
    // of them.
    void handleLoginSuccessMessage(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // Parents have to reach the storage before their children: TStoreStorage::addOrUpdateCategory
    // drops a category whose named parent it cannot find.
    void handleStoreCategoriesMessage(const quarn::protobuf::protocol::GameserverMessageStoreCategories& Message);
    void handleStoreOffersMessage(const quarn::protobuf::protocol::GameserverMessageStoreOffers& Message);
    void handleRequestPurchaseDataMessage(
        const quarn::protobuf::protocol::GameserverMessageRequestPurchaseData& Message);
    void handleCreditBalanceMessage(const quarn::protobuf::protocol::GameserverMessageCreditBalance& Message);
    void handleUpdatingShopBalanceMessage(
        const quarn::protobuf::protocol::GameserverMessageUpdatingShopBalance& Message);
    void handleTransactionHistoryMessage(const quarn::protobuf::protocol::GameserverMessageTransactionHistory& Message);
    void handleStoreSuccessMessage(const quarn::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    void handleStoreErrorMessage(const quarn::protobuf::protocol::GameserverMessageStoreError& Message);
    void handleSetStoreButtonDeeplinkMessage(
        const quarn::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message);
    void handleStoreButtonIndicatorsMessage(
        const quarn::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    void handleOfferDescriptionMessage(const quarn::protobuf::protocol::GameserverMessageOfferDescription& Message);
    void handleTransactionDetailsMessage(const quarn::protobuf::protocol::GameserverMessageTransactionDetails& Message);

private:
    // Takes the message by non-const reference, so a caller can set the fields special to its kind
    // of purchase on the same object that receives the common ones.
    void buy(quarn::protobuf::protocol::GameclientMessageBuyStoreOffer& message, TOfferID offerID,
        quarn::protobuf::protocol::EStoreOfferType type);
    // Does the reload that setRefreshAfterPurchase enables. Through isAutomaticRefresh others can
    // tell the resulting search from one the player asked for.
    void refreshAfterPurchaseResult();

    std::shared_ptr<TStoreStorage> m_pStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    // Has no setter, so other classes can only read it.
    bool m_automaticRefresh = false;
    // Starts as false, so purchases reload nothing until a dialog opts in. The setter merely
    // stores the value, so the dialog also has to switch it off again when it goes.
    bool m_refreshAfterPurchase = false;
};

} // namespace quarn::store
