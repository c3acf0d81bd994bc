/*
 * Builds the one-entry list that ties the depot search widget to a session's container protocol
 * handler. One function connects the handler's open and close signals to the callbacks it is
 * handed, the other constructs the controller from the sidebar's inputs.
 */
#include "gamewindow/market/MarketWidgetKinds.h"

#include "container/TContainerProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "gamewindow/market/TDepotSearchWidgetController.h"

namespace quarn::gamewindow {

TServerOpenedWidgetKinds marketWidgetKinds()
{
    using C = container::TContainerProtocolMessageHandler;
    // A second result while the search is open leaves it as it is.
    TServerOpenedWidgetKind depotSearch { "TDepotSearchWidgetController",
        [](const game::IGameSession& session, QObject* context, std::function<void()> open,
            std::function<void()> close) -> std::vector<QMetaObject::Connection> {
            const auto handler = session.getContainerProtocolMessageHandler();
            if (!handler)
                return {};
            // The context object bounds both connections: Qt drops them when it is destroyed, so
            // the moved-in callbacks cannot run after it.
            return { QObject::connect(handler.get(), &C::requestOpenDepotSearchWidget, context, std::move(open)),
                QObject::connect(handler.get(), &C::requestCloseDepotSearchWidget, context, std::move(close)) };
        },
        [](const TSidebarWidgetInputs& inputs) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TDepotSearchWidgetController>(inputs.mouseMapper, inputs.clientOptions,
                inputs.gameWindowQuickItem, inputs.engine, inputs.eventFilterManager);
        } };
    return { depotSearch };
}

} // namespace quarn::gamewindow
