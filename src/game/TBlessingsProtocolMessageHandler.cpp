/*
 * Sends the request for the blessings dialog as a signal and, when the answer arrives, copies it
 * into one TBlessingDialogData that goes out in a second signal. The handler keeps no state
 * between the two, so an answer is announced whether or not a request preceded it.
 */
#include "game/TBlessingsProtocolMessageHandler.h"

#include "protocol/ProtocolEnumConversion.h"

#include <stdexcept>

namespace quarn::game {

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler()
{
    // Queued connections look an argument type up by its registered name, so the name has to match
    // the one spelled out in the signal's declaration.
    qRegisterMetaType<TBlessingDialogData>("quarn::game::TBlessingDialogData");
}

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

void TBlessingsProtocolMessageHandler::requestBlessingsDialogFromServer()
{
    // The request carries no fields, and the method returns without waiting: the answer comes in
    // through handleBlessingsDialogMessage.
    emit sendBlessingsDialog(protobuf::protocol::GameclientMessageBlessingsDialog());
}

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    const protobuf::protocol::GameserverMessageBlessingsDialog& message)
{
    // The record stays local until the last line, so an exception on the way leaves no half-filled
    // dialog behind.
    TBlessingDialogData data;
    data.blessingsWithCharges.reserve(static_cast<std::size_t>(message.blessings_size()));
    for (const protobuf::protocol::BlessingCount& blessing : message.blessings())
        data.blessingsWithCharges.push_back({ protocol::convertProtocolBlessing(blessing.blessing()),
            static_cast<uint8_t>(blessing.charges()), static_cast<uint8_t>(blessing.charges_from_store()) });
    data.history.reserve(static_cast<std::size_t>(message.history_size()));
    for (const protobuf::protocol::BlessingHistoryEntry& entry : message.history()) {
        const int32_t usage = entry.usage();
        // The record holds the usage as a plain number, so its range is checked here: 6 still
        // passes, 7 throws.
        if (usage < protobuf::protocol::BLESSING_USAGE_BY_DEATH
            || usage > protobuf::protocol::BLESSING_USAGE_GIVEN_BY_SUBSEQUENT_BLESSING_REFUND)
            throw std::invalid_argument("invalid enum value");
        data.history.push_back({ entry.timestamp(), usage, QString::fromStdString(entry.description()) });
    }
    data.isPromoted = message.is_promoted();
    // The casts from here on keep only the low 8 bits, so 100 stays 100 but 300 would become 44.
    data.promotionLossReduction = static_cast<uint8_t>(message.promotion_loss_reduction_percent());
    data.pvpDeathPenaltyMinimum = static_cast<uint8_t>(message.pvp_death_min_percent());
    data.pvpDeathPenaltyMaximum = static_cast<uint8_t>(message.pvp_death_max_percent());
    data.pveDeathPenalty = static_cast<uint8_t>(message.pve_death_percent());
    data.backpackLossPvp = static_cast<uint8_t>(message.pvp_backpack_loss_percent());
    data.backpackLossPve = static_cast<uint8_t>(message.pve_backpack_loss_percent());
    data.itemLossPvp = static_cast<uint8_t>(message.pvp_item_loss_percent());
    data.itemLossPve = static_cast<uint8_t>(message.pve_item_loss_percent());
    data.hasSkull = message.has_skull();
    data.hasAmuletOfLoss = message.show_amulet_of_loss();
    emit requestBlessingsDialog(data);
}

} // namespace quarn::game
