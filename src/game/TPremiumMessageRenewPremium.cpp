#include "game/TPremiumMessageRenewPremium.h"

namespace quarn::game {

QString TPremiumMessageRenewPremium::getMessage() const
{
    return (remainingDays == 1 ? qtTrId("premium_time_expires") : qtTrId("premium_time_expires_plural"))
        .arg(remainingDays);
}

} // namespace quarn::game
