#pragma once
// The houses tab's texts: why a house action is not possible (by the server's reason code), house counts and the
// server-time dates of auctions, rents, transfers and move-outs.

#include "cyclopedia/THouseActionErrorCode.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {
struct TCharacterHousesInfo;
struct THousesLimits;
} // namespace quarn::cyclopedia

namespace quarn::gamewindow {

// Empty for 0, the reason for 1 to 23, else the internal error text.
QString getBidErrorText(cyclopedia::THouseActionErrorCode code, const cyclopedia::TCharacterHousesInfo& info,
    const cyclopedia::THousesLimits& limits, bool isGuildHall);
// Accepting or rejecting a transfer: empty for 0, the reason for 1 to 18, else the internal error text.
QString getIncomingTransferErrorText(cyclopedia::THouseActionErrorCode code);
// Moving out, transferring and cancelling either: empty for 0, the reason for 1 to 28, else the internal error text.
QString getOwnHouseErrorText(cyclopedia::THouseActionErrorCode code);
// "<count> house" or "<count> houses".
QString getHouseAmountText(uint8_t count);

QDateTime dateTimeFromSeconds(uint32_t seconds);
QString formatHouseDate(uint32_t seconds);
// The long and the short server-time text, joined as text variants.
QString formatHouseDateMulti(uint32_t seconds);

} // namespace quarn::gamewindow
