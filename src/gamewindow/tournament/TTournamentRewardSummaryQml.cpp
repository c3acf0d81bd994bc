/*
 * Stores three totals at construction; nothing changes them afterwards, so new totals need a new
 * object.
 */
#include "gamewindow/tournament/TTournamentRewardSummaryQml.h"

namespace quarn::gamewindow {

TTournamentRewardSummaryQml::TTournamentRewardSummaryQml(
    uint32_t tournamentCoins, uint32_t quarnCoins, uint32_t vouchers, QObject* parent)
    : QObject(parent)
    , m_tournamentCoins(tournamentCoins)
    , m_quarnCoins(quarnCoins)
    , m_vouchers(vouchers)
{
}

} // namespace quarn::gamewindow
