#pragma once
// The shared messages a session-dump replay hands on: what the replay's readers decoded,
// passed unchanged to the session's protocol message queue.

#include <memory>

namespace quarn::protobuf::protocol {
class GameserverMessage;
class GameclientMessage;
}

namespace quarn::sessiondump {

using TGameserverMessagePointer = std::shared_ptr<quarn::protobuf::protocol::GameserverMessage>;
using TGameclientMessagePointer = std::shared_ptr<quarn::protobuf::protocol::GameclientMessage>;

} // namespace quarn::sessiondump
