#pragma once
// The market's contact with the game protocol: its server messages fill the session's market storage and ask for
// the market dialog to open, close or show a message; the dialog's requests leave as market client messages.
// One per game session.

#include "input/TMarketItemKey.h"
#include "market/MarketRecords.h"
#include "protobuf/client_market.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_market.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::market {

class TMarketStorage;

class TMarketProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage);

    // Type id 0 browses nothing.
    virtual void browseMarketItem(const TMarketItemKey& key);
    virtual void browseMarketOwnOffers();
    virtual void browseMarketHistory();
    virtual void leaveMarket();
    virtual void cancelMarketOffer(uint32_t offerTimestamp, int32_t offerCounter);
    virtual void acceptMarketOffer(uint32_t offerTimestamp, int32_t offerCounter, uint32_t amount);
    virtual void createMarketOffer(EMarketOfferKind kind, uint16_t typeId, std::optional<uint8_t> tier, uint32_t amount,
        uint64_t piecePrice, bool anonymous);

signals:
    void sendMarketBrowse(const quarn::protobuf::protocol::GameclientMessageMarketBrowse& MarketBrowseMessage);
    void sendMarketLeave(const quarn::protobuf::protocol::GameclientMessageMarketLeave& MarketLeaveMessage);
    void sendMarketCancel(const quarn::protobuf::protocol::GameclientMessageMarketCancel& MarketCancelMessage);
    void sendMarketAccept(const quarn::protobuf::protocol::GameclientMessageMarketAccept& MarketAcceptMessage);
    void sendMarketCreate(const quarn::protobuf::protocol::GameclientMessageMarketCreate& MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(QString Message);

public slots:
    void handleMarketEnterMessage(const quarn::protobuf::protocol::GameserverMessageMarketEnter& MarketEnterMessage);
    void handleMarketDetailMessage(const quarn::protobuf::protocol::GameserverMessageMarketDetail& MarketDetailMessage);
    void handleMarketLeaveMessage(const quarn::protobuf::protocol::GameserverMessageMarketLeave& MarketLeaveMessage);
    void handleMarketBrowseMessage(const quarn::protobuf::protocol::GameserverMessageMarketBrowse& MarketBrowseMessage);
    void handleMessageMessage(const quarn::protobuf::protocol::GameserverMessageMessage& MessageMessage);

private:
    std::shared_ptr<TMarketStorage> m_pStorage;
};

// The offer state of a protocol end state; an offer without one is active.
EMarketOfferState marketOfferState(const quarn::protobuf::protocol::MarketOffer& offer);
TMarketTransactionStatistics buildMarketStatistics(
    const google::protobuf::RepeatedPtrField<quarn::protobuf::protocol::MarketTransactionStatisticsForOneDay>& days);

} // namespace quarn::market
