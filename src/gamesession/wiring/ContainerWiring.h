#pragma once
// Wiring of containers and inventory: the server's inventory, container, stash, depot search and object
// information messages reach the container handler; on a game server its requests and actions leave through the
// queue.

namespace quarn::container {
class TContainerGameActionHandler;
class TContainerProtocolMessageHandler;
} // namespace quarn::container
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game::wiring {

void wireContainers(protocol::TProtocolMessageQueue* queue, container::TContainerProtocolMessageHandler* containers);
void wireLiveContainers(protocol::TProtocolMessageQueue* queue, container::TContainerProtocolMessageHandler* containers,
    container::TContainerGameActionHandler* containerActions);

} // namespace quarn::game::wiring
