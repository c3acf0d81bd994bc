/*
 * Turns the player's dealings with an NPC into protocol messages and the server's messages into
 * content of the trade storage. The methods that act on a single object share
 * fillTraderObjectIdentifier, so each names it to the server in the same way, and they change no
 * stored state. An offer message replaces inventory and currency and then asks for the widget,
 * while goods and balance messages update their own parts. Closing works from both sides: the
 * player's close informs the server, the server's close informs the widget, and both reset the
 * inventory.
 */
#include "trade/TNPCTradeProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "shared/IClockService.h"
#include "trade/TNPCTradeStorage.h"

namespace quarn::trade {

using namespace protobuf::protocol;

// Names an object by its type and one number whose meaning depends on that type: the liquid for
// containers and pools, the count for stacks, 0 for the rest. A stack of 40 thus sends 40. The
// liquid test comes first, so a type with both traits sends its liquid.
void fillTraderObjectIdentifier(const appearances::TObjectAppearanceInstance& object, ObjectIdentifier& identifier)
{
    const appearances::TAppearanceType& type = object.getAppearanceType();
    identifier.set_type_id(type.id);
    uint32_t data = 0;
    if (type.liquidContainer || type.liquidPool) {
        // The type's flags do not prove the instance's class, so the cast is checked; on a
        // mismatch the number stays 0.
        if (const auto* liquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(&object))
            data = static_cast<uint32_t>(liquid->getLiquid());
    } else if (type.cumulative) {
        if (const auto* stack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(&object))
            data = stack->getCount();
    }
    identifier.set_subtype(data);
}

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> storage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clock)
    : m_storage(std::move(storage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clock(std::move(clock))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

// Emits no request to close the widget, unlike the handler of the server's close message.
void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    emit sendCloseNPCTrade(GameclientMessageCloseNPCTrade());
    m_storage->setTraderInventory(emptyTraderInventory());
}

void TNPCTradeProtocolMessageHandler::lookAtTraderObject(const TObject& object)
{
    if (!object)
        return;
    GameclientMessageLookNPCTrade message;
    fillTraderObjectIdentifier(*object, *message.mutable_object());
    emit sendLookNPCTrade(message);
}

void TNPCTradeProtocolMessageHandler::inspectTraderObject(const TObject& object)
{
    if (!object)
        return;
    GameclientMessageInspectObject message;
    // The identifier does not say where the object is, so the location marks it as part of the NPC
    // trade.
    message.set_location(LOCATION_IDENTIFIER_NPCTRADE);
    fillTraderObjectIdentifier(*object, *message.mutable_object());
    emit sendInspectObject(message);
}

// The amount is sent as given; bounding it by money, capacity and trade limit is up to the caller,
// as maximumNpcTradeAmount computes it.
void TNPCTradeProtocolMessageHandler::buyObject(
    const TObject& object, uint16_t amount, bool ignoreCapacity, bool buyWithShoppingBags)
{
    if (!object)
        return;
    GameclientMessageBuyObject message;
    fillTraderObjectIdentifier(*object, *message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_capacity(ignoreCapacity);
    message.set_buy_in_backpacks(buyWithShoppingBags);
    emit sendBuyObject(message);
}

void TNPCTradeProtocolMessageHandler::sellObject(const TObject& object, uint16_t amount, bool ignoreEquipped)
{
    if (!object)
        return;
    GameclientMessageSellObject message;
    fillTraderObjectIdentifier(*object, *message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_equipped(ignoreEquipped);
    emit sendSellObject(message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(const GameserverMessageNPCOffer& NPCOfferMessage)
{
    TNPCTraderInventory inventory { QString::fromStdString(NPCOfferMessage.npc_name()), {} };
    inventory.offers.reserve(static_cast<size_t>(NPCOfferMessage.offers_size()));
    for (const NPCOffer& record : NPCOfferMessage.offers()) {
        const int64_t now = m_clock->milliseconds();
        // An offered object has no place in the world, so a zero coordinate fills the position the
        // factory takes.
        inventory.offers.push_back({ m_appearanceInstanceFactory->createObjectInstanceFromProtocol(
                                         record.object(), worldmap::TWorldMapCoordinate { 0, 0, 0 }, { now }),
            QString::fromStdString(record.name()), record.sell_price(), record.buy_price(), record.weight() });
    }
    std::optional<TNPCTradeCurrency> currency;
    // An object type takes precedence over a currency name. With neither, or with gold as the
    // type, the currency stays empty.
    if (NPCOfferMessage.currency_object_type() != 0) {
        // Gold is no currency of its own: it is what an NPC without one takes.
        const auto typeId = static_cast<uint16_t>(NPCOfferMessage.currency_object_type());
        if (typeId != appearances::specialMeaningAppearanceIds.goldCoinId)
            currency = TObjectTypeCurrency { typeId };
    } else if (!NPCOfferMessage.currency_name().empty()) {
        currency = TQuestFlagCurrency { QString::fromStdString(NPCOfferMessage.currency_name()) };
    }
    // The widget is requested last, so inventory and currency are both stored by then. The
    // currency is set even when empty, which replaces that of a previous trader.
    m_storage->setTraderInventory(std::move(inventory));
    m_storage->setTradeCurrency(std::move(currency));
    emit requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(const GameserverMessagePlayerGoods& PlayerGoodsMessage)
{
    // Built from scratch for each message, so a type the server no longer lists disappears; if a
    // type occurs twice, the later count wins.
    TNPCTradePlayerGoods goods;
    for (const auto& entry : PlayerGoodsMessage.goods())
        goods[static_cast<uint16_t>(entry.type_id())] = static_cast<uint16_t>(entry.count());
    m_storage->setPlayerGoods(std::move(goods));
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(
    const GameserverMessageResourceBalance& ResourceBalanceMessage)
{
    // Balances of other resources are ignored here.
    if (ResourceBalanceMessage.resource_type() == RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT)
        m_storage->setQuestFlagCurrencyBalance(ResourceBalanceMessage.signed_amount());
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(const GameserverMessageCloseNPCTrade&)
{
    m_storage->setTraderInventory(emptyTraderInventory());
    emit requestCloseNPCTradeWidget();
}

// Asks only for the widget to close; the stored inventory stays and nothing is sent to the server.
void TNPCTradeProtocolMessageHandler::handleDeadMessage(const GameserverMessageDead&)
{
    emit requestCloseNPCTradeWidget();
}

} // namespace quarn::trade
