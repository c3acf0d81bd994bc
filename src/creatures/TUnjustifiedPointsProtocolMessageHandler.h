#pragma once
// Writes the server's unjustified points and open PvP situations into the session's storage.

#include "protobuf/server_combat.pb.h"

#include <QObject>

#include <memory>

namespace quarn::creatures {

class TUnjustifiedPointsStorage;

class TUnjustifiedPointsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(const std::shared_ptr<TUnjustifiedPointsStorage>& pStorage);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

public slots:
    // A period the message lacks counts as no progress and no kills; values are kept to 8 bits.
    virtual void handleUnjustifiedPoints(const quarn::protobuf::protocol::GameserverMessageUnjustifiedPoints& message);
    virtual void handlePvpSituations(const quarn::protobuf::protocol::GameserverMessagePvpSituations& message);

private:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace quarn::creatures
