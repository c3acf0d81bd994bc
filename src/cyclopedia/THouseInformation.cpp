/*
 * Resets a house's server-reported state, hands out its optional records and words its status
 * line. The record getters fall back to the shared empty records, so callers get a copy and need
 * not check for presence.
 */
#include "cyclopedia/THouseInformation.h"

#include "chat/text/THtmlFormattingHelper.h"

#include <QColor>
#include <QStringList>

namespace quarn::cyclopedia {

void THouseInformation::clearDynamicData()
{
    state = static_cast<int>(EHouseState::HouseStateUnknown);
    auction.reset();
    rental.reset();
    transfer.reset();
    moveOut.reset();
}

THouseAuctionInfo THouseInformation::getAuctionInfo() const
{
    return auction.value_or(emptyHouseAuctionInfo);
}

THouseRentalInfo THouseInformation::getRentalInfo() const
{
    return rental.value_or(emptyHouseRentalInfo);
}

THouseTransferInfo THouseInformation::getTransferInfo() const
{
    return transfer.value_or(emptyHouseTransferInfo);
}

THouseMoveOutInfo THouseInformation::getMoveOutInfo() const
{
    return moveOut.value_or(emptyHouseMoveOutInfo);
}

QString THouseInformation::getShortStatusText() const
{
    // Comes before the state: a house under renovation shows only this text, even when auctioned.
    if (!isRentable)
        return qtTrId("houses_scheduled_for_renovation");
    QStringList parts;
    switch (static_cast<EHouseState>(state)) {
    case EHouseState::HouseStateAuctioned: {
        QString auctioned = qtTrId("houses_state_auctioned");
        // Colours the text in place, so it must run before the text is appended.
        chat::THtmlFormattingHelper::wrapInHtmlFontColorTag(auctioned, QColor(0, 240, 0));
        parts << auctioned;
        // A missing auction record also gives an empty name and so counts as no bids.
        if (getAuctionInfo().highestBidderName.isEmpty())
            parts << qtTrId("houses_state_auctioned_no_bits");
        break;
    }
    case EHouseState::HouseStateUnoccupied:
        parts << qtTrId("houses_state_unoccupied");
        break;
    // Pending houses still have a renter, so all three states read the rental record.
    case EHouseState::HouseStateRented:
    case EHouseState::HouseStateTransferPending:
    case EHouseState::HouseStateMoveOutPending:
        // The renter's name is the server's text: it must not become markup.
        parts << qtTrId("houses_state_rented_by") << getRentalInfo().renterName.toHtmlEscaped();
        break;
    case EHouseState::HouseStateUnknown:
        parts << qtTrId("updating");
        break;
    // state is a plain int; a value without a case leaves the list empty and the status an empty
    // string.
    default:
        break;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace quarn::cyclopedia
