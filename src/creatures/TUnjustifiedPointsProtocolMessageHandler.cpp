/*
 * Unpacks two server messages into the shared storage, which announces each of them to its
 * listeners. The handler keeps no figures of its own.
 */
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"

#include "creatures/TUnjustifiedPointsStorage.h"

namespace quarn::creatures {

// The storage must not be null, as both handlers use it unchecked.
TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    const std::shared_ptr<TUnjustifiedPointsStorage>& pStorage)
    : m_pStorage(pStorage)
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const protobuf::protocol::GameserverMessageUnjustifiedPoints& message)
{
    // A missing record reads as its default instance, whose fields are 0.
    const auto& day = message.day();
    const auto& week = message.week();
    const auto& month = message.month();
    // The order is day, week, month, with the percentage before the kills; all parameters are
    // bytes, so the compiler would not notice a swap. The casts keep the low 8 bits: 300 becomes
    // 44.
    m_pStorage->setUnjustifiedPoints(uint8_t(day.progress_percent()), uint8_t(day.kills_to_next_skull()),
        uint8_t(week.progress_percent()), uint8_t(week.kills_to_next_skull()), uint8_t(month.progress_percent()),
        uint8_t(month.kills_to_next_skull()), uint8_t(message.skull_duration()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const protobuf::protocol::GameserverMessagePvpSituations& message)
{
    m_pStorage->setOpenPvpSituationCount(uint8_t(message.open_situations()));
}

} // namespace quarn::creatures
