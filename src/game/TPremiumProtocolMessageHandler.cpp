#include "game/TPremiumProtocolMessageHandler.h"

#include "game/TPremiumTimeStorage.h"

#include <stdexcept>
#include <string>

namespace quarn::game {

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler() = default;

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumTimeStorage = std::move(premiumTimeStorage);
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const protobuf::protocol::GameserverMessagePremiumTrigger& message)
{
    std::vector<EPremiumFeature> features;
    features.reserve(static_cast<std::size_t>(message.triggers_size()));
    for (const int trigger : message.triggers()) {
        if (trigger < 0 || trigger > lastPremiumFeature)
            throw std::runtime_error("EPremiumFeature " + std::to_string(trigger) + " couldn't be converted");
        features.push_back(static_cast<EPremiumFeature>(trigger));
    }
    emit newPremiumFeatureList(features);
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const protobuf::protocol::GameserverMessagePlayerDataBasic& message)
{
    if (m_premiumTimeStorage)
        m_premiumTimeStorage->setPremiumData(message.is_premium(), message.premium_until());
}

} // namespace quarn::game
