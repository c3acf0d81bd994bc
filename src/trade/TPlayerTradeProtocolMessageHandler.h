#pragma once
// The contact of a trade between players with the game protocol: the own offer, the counter offer and the end of
// the trade fill the session's player trade storage and ask the sidebar to open or close the trade widget; the
// widget's accept, reject, look and inspect requests leave as client messages.

#include "protobuf/client_object.pb.h"
#include "protobuf/client_trade.pb.h"
#include "protobuf/server_trade.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace shared {
class IClockService;
}

namespace quarn::trade {

class TPlayerTradeStorage;

class TPlayerTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> storage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clock);
    ~TPlayerTradeProtocolMessageHandler() override;

    virtual void acceptTrade();
    // Ends the trade on the server and forgets both offers.
    virtual void rejectTrade();
    // `side` 0 is the own offer, 1 the counter offer; another side throws std::runtime_error before anything is
    // sent.
    virtual void lookAtTradeObject(uint32_t slotIndex, int32_t side);
    virtual void inspectTradeObject(uint32_t slotIndex, int32_t side);

signals:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const quarn::protobuf::protocol::GameclientMessageLookTrade& LookTradeMessage);
    void sendInspectObject(const quarn::protobuf::protocol::GameclientMessageInspectObject& InspectObjectMessage);
    void sendAcceptTrade(const quarn::protobuf::protocol::GameclientMessageAcceptTrade& AcceptTradeMessage);
    void sendRejectTrade(const quarn::protobuf::protocol::GameclientMessageRejectTrade& RejectTradeMessage);

public slots:
    virtual void handleOwnOfferMessage(const quarn::protobuf::protocol::GameserverMessageOwnOffer& OwnOfferMessage);
    virtual void handleCounterOfferMessage(
        const quarn::protobuf::protocol::GameserverMessageCounterOffer& CounterOfferMessage);
    virtual void handleCloseTradeMessage(
        const quarn::protobuf::protocol::GameserverMessageCloseTrade& CloseTradeMessage);

private:
    template <typename Offer> auto makeObjects(const Offer& message) const;

    std::shared_ptr<TPlayerTradeStorage> m_storage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::trade
