#pragma once
// The NPC trade's contact with the game protocol: the trader's offers, the player's goods, the quest-flag
// balance and the end of a trade fill the session's NPC trade storage and ask the sidebar to open or close
// the trade widget; the widget's close, look, inspect, buy and sell requests leave as client messages.

#include "protobuf/client_object.pb.h"
#include "protobuf/client_trade.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_trade.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace quarn::appearances
namespace shared {
class IClockService;
}

namespace quarn::trade {

class TNPCTradeStorage;

class TNPCTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    using TObject = std::shared_ptr<appearances::TObjectAppearanceInstance>;

    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> storage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clock);
    ~TNPCTradeProtocolMessageHandler() override;

    // Ends the trade on the server and forgets the trader's offers.
    virtual void closeNPCTrade();
    virtual void lookAtTraderObject(const TObject& object);
    virtual void inspectTraderObject(const TObject& object);
    virtual void buyObject(const TObject& object, uint16_t amount, bool ignoreCapacity, bool buyWithShoppingBags);
    virtual void sellObject(const TObject& object, uint16_t amount, bool ignoreEquipped);

signals:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(const quarn::protobuf::protocol::GameclientMessageCloseNPCTrade& CloseNPCTradeMessage);
    void sendLookNPCTrade(const quarn::protobuf::protocol::GameclientMessageLookNPCTrade& LookNPCTradeMessage);
    void sendInspectObject(const quarn::protobuf::protocol::GameclientMessageInspectObject& InspectObjectMessage);
    void sendBuyObject(const quarn::protobuf::protocol::GameclientMessageBuyObject& BuyObjectMessage);
    void sendSellObject(const quarn::protobuf::protocol::GameclientMessageSellObject& SellObjectMessage);

public slots:
    virtual void handleNPCOfferMessage(const quarn::protobuf::protocol::GameserverMessageNPCOffer& NPCOfferMessage);
    virtual void handlePlayerGoodsMessage(
        const quarn::protobuf::protocol::GameserverMessagePlayerGoods& PlayerGoodsMessage);
    virtual void handleResourceBalanceMessage(
        const quarn::protobuf::protocol::GameserverMessageResourceBalance& ResourceBalanceMessage);
    virtual void handleCloseNPCTradeMessage(
        const quarn::protobuf::protocol::GameserverMessageCloseNPCTrade& CloseNPCTradeMessage);
    virtual void handleDeadMessage(const quarn::protobuf::protocol::GameserverMessageDead& DeadMessage);

private:
    std::shared_ptr<TNPCTradeStorage> m_storage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clock;
};

// The object's type id with its liquid type (liquids) or count (stacks) as the one data byte, else 0.
void fillTraderObjectIdentifier(
    const appearances::TObjectAppearanceInstance& object, protobuf::protocol::ObjectIdentifier& identifier);

} // namespace quarn::trade
