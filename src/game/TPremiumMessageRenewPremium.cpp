#include "game/TPremiumMessageRenewPremium.h"

namespace quarn::game {

QString TPremiumMessageRenewPremium::getMessage() const
{
    return qtTrId(remainingDays == 1 ? "premium_time_expires" : "premium_time_expires_plural").arg(remainingDays);
}

} // namespace quarn::game
