#pragma once
// Writes the server's premium flag and end time into the client's premium storage and announces
// the premium features the server wants advertised. One per game session.

#include "game/EPremiumFeature.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_player.pb.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::game {

class TPremiumTimeStorage;

class TPremiumProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPremiumProtocolMessageHandler();
    ~TPremiumProtocolMessageHandler() override;

    // Empty releases the storage; messages then change nothing.
    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> premiumTimeStorage);

public slots:
    // A value outside the feature table throws std::runtime_error and announces nothing.
    virtual void handlePremiumTriggerMessage(const quarn::protobuf::protocol::GameserverMessagePremiumTrigger& message);
    virtual void handlePlayerDataBasicMessage(
        const quarn::protobuf::protocol::GameserverMessagePlayerDataBasic& message);

signals:
    void newPremiumFeatureList(std::vector<quarn::game::EPremiumFeature> PremiumFeatureList);

private:
    std::shared_ptr<TPremiumTimeStorage> m_premiumTimeStorage;
};

} // namespace quarn::game
