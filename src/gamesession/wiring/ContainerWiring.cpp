/*
 * Links the queue to two container objects. The protocol handler takes in the server's messages
 * and also sends requests of its own, while the game action handler has outgoing routes only.
 * wireContainers sets up the incoming side alone. wireLiveContainers adds the outgoing side of
 * both objects and does not repeat the incoming one, so a session that needs both directions has
 * to call both.
 */
#include "gamesession/wiring/ContainerWiring.h"

#include "container/TContainerGameActionHandler.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireContainers(protocol::TProtocolMessageQueue* queue, container::TContainerProtocolMessageHandler* containers)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = container::TContainerProtocolMessageHandler;
    // The show-message-dialog signal is shared with the boss bestiary, daily reward and exaltation
    // wirings, so its arrival alone does not show that the dialog is about containers.
    connectRoutes(queue, containers, route(&Q::receivedSetInventoryMessage, &H::handleSetInventoryMessage),
        route(&Q::receivedDeleteInventoryMessage, &H::handleDeleteInventoryMessage),
        route(&Q::receivedPlayerInventoryMessage, &H::handlePlayerInventoryMessage),
        route(&Q::receivedContainerMessage, &H::handleContainerMessage),
        route(&Q::receivedCloseContainerMessage, &H::handleCloseContainerMessage),
        route(&Q::receivedChangeInContainerMessage, &H::handleChangeInContainerMessage),
        route(&Q::receivedDeleteInContainerMessage, &H::handleDeleteInContainerMessage),
        route(&Q::receivedCreateInContainerMessage, &H::handleCreateInContainerMessage),
        route(&Q::receivedObjectInfoMessage, &H::handleObjectInfoMessage),
        route(&Q::receivedStashMessage, &H::handleStashMessage),
        route(&Q::receivedShowMessageDialogMessage, &H::handleShowMessageDialogMessage),
        route(&Q::receivedSpecialContainersAvailableMessage, &H::handleSpecialContainersAvailableMessage),
        route(&Q::receivedDepotSearchResultMessage, &H::handleDepotSearchResultMessage),
        route(&Q::receivedDepotSearchDetailListMessage, &H::handleDepotSearchDetailListMessage),
        route(&Q::receivedCloseDepotSearchMessage, &H::handleCloseDepotSearchMessage));
}

void wireLiveContainers(protocol::TProtocolMessageQueue* queue, container::TContainerProtocolMessageHandler* containers,
    container::TContainerGameActionHandler* containerActions)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = container::TContainerProtocolMessageHandler;
    using A = container::TContainerGameActionHandler;
    // The handler's names end in Message and the queue's do not, so the pairs are not equal by
    // name: sendUpContainerMessage, for example, leads to sendUpContainer.
    connectRoutes(containers, queue, route(&H::sendCloseContainerMessage, &Q::sendCloseContainer),
        route(&H::sendUpContainerMessage, &Q::sendUpContainer),
        route(&H::sendSeekInContainerMessage, &Q::sendSeekInContainer),
        route(&H::sendGetObjectInfoMessage, &Q::sendGetObjectInfo));
    // The action handler is a second source object and so needs a call of its own, since
    // connectRoutes takes one source and one target for all the routes it is given.
    connectRoutes(containerActions, queue, route(&A::sendMoveObject, &Q::sendMoveObject),
        route(&A::sendEquipObject, &Q::sendEquipObject), route(&A::sendStashAction, &Q::sendStashAction),
        route(&A::sendOpenDepotSearch, &Q::sendOpenDepotSearch),
        route(&A::sendCloseDepotSearch, &Q::sendCloseDepotSearch),
        route(&A::sendDepotSearchType, &Q::sendDepotSearchType),
        route(&A::sendOpenParentContainer, &Q::sendOpenParentContainer),
        route(&A::sendDepotSearchRetrieve, &Q::sendDepotSearchRetrieve));
}

} // namespace quarn::game::wiring
