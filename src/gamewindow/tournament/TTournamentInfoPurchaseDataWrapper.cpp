/*
 * Holds a copy of one purchase record and offers its unsigned ticket prices as int, both through
 * the same clamping helper.
 */
#include "gamewindow/tournament/TTournamentInfoPurchaseDataWrapper.h"

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

namespace {
int tournamentTicketPriceAsInt(uint32_t price)
{
    // The comparison is made in uint32_t, before the cast: 3000000000 becomes 2147483647, while
    // 500 stays 500.
    return static_cast<int>(std::min<uint32_t>(price, std::numeric_limits<int>::max()));
}
} // namespace

TTournamentInfoPurchaseDataWrapper::TTournamentInfoPurchaseDataWrapper(
    const tournament::TTournamentInfoPurchaseData& data, QObject* parent)
    : QObject(parent)
    , m_data(data)
{
}

TTournamentInfoPurchaseDataWrapper::~TTournamentInfoPurchaseDataWrapper() = default;

int TTournamentInfoPurchaseDataWrapper::regularTicketGoldPrice() const
{
    return tournamentTicketPriceAsInt(m_data.regularTicketGoldPrice);
}

int TTournamentInfoPurchaseDataWrapper::restrictedTicketCoinPrice() const
{
    return tournamentTicketPriceAsInt(m_data.restrictedTicketCoinPrice);
}

} // namespace quarn::gamewindow
