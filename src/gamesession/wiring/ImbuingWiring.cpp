/*
 * Splits the imbuing traffic by direction: the general function makes the handler a receiver of
 * the queue, and the live one makes it a source, so a session wired with the first alone receives
 * imbuing state but queues no imbuing request.
 */
#include "gamesession/wiring/ImbuingWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireImbuing(protocol::TProtocolMessageQueue* queue, imbuing::TImbuingProtocolMessageHandler* imbuing)
{
    using Q = protocol::TProtocolMessageQueue;
    using I = imbuing::TImbuingProtocolMessageHandler;
    // The dialog texts are not sorted by topic here: wirePrey routes the same queue member to the
    // prey handler, so both handlers get each text.
    connectRoutes(queue, imbuing, route(&Q::receivedImbuingDialogRefreshMessage, &I::handleImbuingDialogRefreshMessage),
        route(&Q::receivedShowMessageDialogMessage, &I::handleShowMessageDialogMessage),
        route(&Q::receivedCloseImbuingDialogMessage, &I::handleCloseImbuingDialogMessage),
        route(&Q::receivedDeadMessage, &I::handleDeadMessage),
        route(&Q::receivedImbuementDurationsMessage, &I::handleImbuementDurationsMessage));
}

void wireLiveImbuing(protocol::TProtocolMessageQueue* queue, imbuing::TImbuingProtocolMessageHandler* imbuing)
{
    using Q = protocol::TProtocolMessageQueue;
    using I = imbuing::TImbuingProtocolMessageHandler;
    connectRoutes(imbuing, queue, route(&I::sendApplyImbuement, &Q::sendApplyImbuement),
        route(&I::sendApplyClearingCharm, &Q::sendApplyClearingCharm),
        route(&I::sendCloseImbuingDialog, &Q::sendCloseImbuingDialog),
        route(&I::sendTrackImbuementsMessage, &Q::sendTrackImbuementsMessage));
}

} // namespace quarn::game::wiring
