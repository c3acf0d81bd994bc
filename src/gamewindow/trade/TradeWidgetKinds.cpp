/*
 * Describes the two trade widgets as data: a controller name, a function that ties the session's
 * open and close signals to the caller's callbacks, and a function that builds the controller. The
 * functions capture nothing and get the session or the widget inputs passed in at each call, so
 * the descriptions hold no session state and can be copied.
 */
#include "gamewindow/trade/TradeWidgetKinds.h"

#include "game/IGameSession.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

namespace quarn::gamewindow {

TServerOpenedWidgetKinds tradeWidgetKinds()
{
    using N = trade::TNPCTradeProtocolMessageHandler;
    using P = trade::TPlayerTradeProtocolMessageHandler;
    TServerOpenedWidgetKind npcTrade { "TNPCTradeController",
        [](const game::IGameSession& session, QObject* context, std::function<void()> open,
            std::function<void()> close) -> std::vector<QMetaObject::Connection> {
            const auto handler = session.getNPCTradeProtocolMessageHandler();
            // A session without this handler yields an empty list, so neither callback is
            // connected.
            if (!handler)
                return {};
            // Qt drops these connections when the handler or the context object is destroyed; the
            // returned handles let the caller cut them earlier.
            return { QObject::connect(handler.get(), &N::requestOpenNPCTradeWidget, context, std::move(open)),
                QObject::connect(handler.get(), &N::requestCloseNPCTradeWidget, context, std::move(close)) };
        },
        [](const TSidebarWidgetInputs& inputs) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            // Unlike the player trade, this controller also needs the event filter manager.
            return std::make_unique<TNPCTradeController>(
                inputs.gameWindowQuickItem, inputs.engine, inputs.eventFilterManager);
        } };
    // Every own offer starts a new trade: a widget still open is replaced.
    TServerOpenedWidgetKind playerTrade { "TPlayerTradeController",
        [](const game::IGameSession& session, QObject* context, std::function<void()> open,
            std::function<void()> close) -> std::vector<QMetaObject::Connection> {
            const auto handler = session.getPlayerTradeProtocolMessageHandler();
            if (!handler)
                return {};
            return { QObject::connect(handler.get(), &P::requestOpenPlayerTradeWidget, context, std::move(open)),
                QObject::connect(handler.get(), &P::requestClosePlayerTradeWidget, context, std::move(close)) };
        },
        [](const TSidebarWidgetInputs& inputs) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TPlayerTradeController>(inputs.gameWindowQuickItem, inputs.engine);
        },
        true };
    return { npcTrade, playerTrade };
}

} // namespace quarn::gamewindow
