#pragma once
// Writes the server's buddy messages (a VIP entry, a VIP's online state, the VIP groups) into
// the session's VIP storage.

#include "protobuf/server_friends.pb.h"

#include <QObject>

#include <memory>

namespace quarn::creatures {

class TVipStorage;

class TVipProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> vipStorage);

public slots:
    // A state the client does not know throws std::runtime_error and leaves the storage as it was.
    void handleBuddyData(const quarn::protobuf::protocol::GameserverMessageBuddyData& Message);
    void handleBuddyStatusChange(const quarn::protobuf::protocol::GameserverMessageBuddyStatusChange& Message);
    void handleBuddyGroupData(const quarn::protobuf::protocol::GameserverMessageBuddyGroupData& Message);

private:
    const std::shared_ptr<TVipStorage> m_vipStorage;
};

} // namespace quarn::creatures
