#pragma once
// The premium panel's reminder of how many premium days are left; its owner keeps the day
// count up to date.

#include "game/TPremiumMessage.h"

namespace quarn::game {

class TPremiumMessageRenewPremium : public TPremiumMessage {
    Q_OBJECT

public:
    using TPremiumMessage::TPremiumMessage;

    QString getMessage() const override;

    int32_t remainingDays = 0;
};

} // namespace quarn::game
