/*
 * Translates between trade messages of the protocol and the player trade storage. Incoming offers
 * are turned into object instances, stored and, for the own offer, followed by a request to open
 * the widget. Requests from the widget are packed into client messages and emitted as signals. The
 * storage, the factory and the clock are used without null checks, so they must be present.
 */
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "shared/IClockService.h"
#include "trade/TPlayerTradeStorage.h"

#include <stdexcept>

namespace quarn::trade {

using namespace protobuf::protocol;

namespace {

// Checks the number against the protocol's enum before the cast, so an unknown side cannot get
// into a message.
ETradeSide tradeSide(int32_t side)
{
    if (!ETradeSide_IsValid(side))
        throw std::runtime_error("unhandled enum value");
    return static_cast<ETradeSide>(side);
}

} // namespace

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> storage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clock)
    : m_storage(std::move(storage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clock(std::move(clock))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    // Accepting leaves the storage as it is: both offers stay readable until the trade is closed,
    // rejected or replaced.
    emit sendAcceptTrade(GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    emit sendRejectTrade(GameclientMessageRejectTrade());
    // clearTrade emits nothing and no close request is made here, so a caller that shows the trade
    // has to update itself.
    m_storage->clearTrade();
}

void TPlayerTradeProtocolMessageHandler::lookAtTradeObject(uint32_t slotIndex, int32_t side)
{
    GameclientMessageLookTrade message;
    message.set_side(tradeSide(side));
    message.set_index(slotIndex);
    emit sendLookTrade(message);
}

void TPlayerTradeProtocolMessageHandler::inspectTradeObject(uint32_t slotIndex, int32_t side)
{
    GameclientMessageInspectObject message;
    // The location tells the server that the object is addressed by trade side and slot index.
    message.set_location(LOCATION_IDENTIFIER_SAFE_TRADE);
    message.set_trade_side(tradeSide(side));
    message.set_trade_index(slotIndex);
    emit sendInspectObject(message);
}

// One template serves both offer messages, which are separate protobuf types with the same objects
// field. Its return type is deduced, so the definition must stand above the handlers that call it.
template <typename Offer> auto TPlayerTradeProtocolMessageHandler::makeObjects(const Offer& message) const
{
    TPlayerTradeObjects objects;
    objects.reserve(static_cast<size_t>(message.objects_size()));
    // Offered objects lie nowhere on the map, so each gets the coordinate 0, 0, 0. The order of
    // the message is kept, because look and inspect requests refer to objects by index.
    for (const AppearanceInstance& record : message.objects())
        objects.push_back(m_appearanceInstanceFactory->createObjectInstanceFromProtocol(
            record, worldmap::TWorldMapCoordinate { 0, 0, 0 }, { m_clock->milliseconds() }));
    return objects;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(const GameserverMessageOwnOffer& OwnOfferMessage)
{
    // The storage is filled before the widget is requested, so the widget can read the offer as it
    // opens. This also empties the counter offer, so a counter offer has to be stored after the
    // own offer it answers.
    m_storage->setOwnOffer(QString::fromStdString(OwnOfferMessage.character_name()), makeObjects(OwnOfferMessage));
    emit requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(
    const GameserverMessageCounterOffer& CounterOfferMessage)
{
    m_storage->setCounterOffer(
        QString::fromStdString(CounterOfferMessage.character_name()), makeObjects(CounterOfferMessage));
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(const GameserverMessageCloseTrade&)
{
    // The close request goes out before the clearing, so directly connected listeners can still
    // read the offers while they close.
    emit requestClosePlayerTradeWidget();
    m_storage->clearTrade();
}

} // namespace quarn::trade
