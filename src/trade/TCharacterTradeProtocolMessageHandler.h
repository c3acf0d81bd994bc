#pragma once
// The character auction's contact with the game protocol: the five kinds of configuration message fill the
// session's character trade storage, and the dialog's four requests leave as the configuration action.

#include "protobuf/client_teamfinder_skillwheel_auction.pb.h"
#include "protobuf/server_trade.pb.h"
#include "trade/TCharacterAuctionRequest.h"

#include <QObject>

#include <memory>

namespace quarn::trade {

class TCharacterTradeStorage;

class TCharacterTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> storage);
    ~TCharacterTradeProtocolMessageHandler() override;

    virtual void requestBaseData();
    // Empties the three highlight lists (announcing each) before asking for them.
    virtual void requestHighlights();
    // Empties the summary (announcing it) before asking the server to check the configuration.
    virtual void checkConfiguration(const TCharacterAuctionRequest& request);
    virtual void confirmConfiguration(const TCharacterAuctionRequest& request);

signals:
    void sendCharacterTradeConfigurationAction(
        const quarn::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& ConfigurationMessage);

public slots:
    // A kind, vocation, world type or highlight category without a client counterpart throws std::runtime_error
    // or std::invalid_argument, and the storage keeps what it had.
    void handleCharacterTradeConfigurationMessage(
        const quarn::protobuf::protocol::GameserverMessageCharacterTradeConfiguration&
            CharacterTradeConfigurationMessage);

private:
    std::shared_ptr<TCharacterTradeStorage> m_storage;
};

} // namespace quarn::trade
