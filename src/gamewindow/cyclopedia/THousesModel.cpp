/*
 * Presents house records to QML as named roles: roleNames() ties each name to a role number, and
 * dataForElement() works out the value for that number whenever a view asks. Nothing computed is
 * stored, so the rent factor, the character's house data and the limits take effect at the next
 * read. Views read again only after dataChanged, which setRentAdjustmentFactor() emits for the
 * rent alone.
 */
#include "gamewindow/cyclopedia/THousesModel.h"

#include "gamewindow/cyclopedia/HouseTexts.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> THousesModel::roleNames() const
{
    QHash<int, QByteArray> roles = TSimpleVectorAbstractListModel::roleNames();
    // The position in this list decides the role number, so the order must match the role
    // enumerators, which must be consecutive. For example, "rent" is the fifth name and gets
    // HouseIdRole + 4, which has to equal RentRole. A name inserted in the middle shifts all later
    // ones, and QML would then show the wrong values without any error.
    const char* names[] = { "houseId", "name", "size", "maxBeds", "rent", "state", "town", "description",
        "isGuildHall", "isShop", "isRentable", "shortStatusString", "hasBids", "highestBidderName", "highestBid",
        "timeUntilAuctionEnd", "timeUntilAuctionEndString", "auctionEndString", "auctionEndStringMulti",
        "ownLimitSet", "ownBidLimit", "disableBidReasonString", "renterName", "paidUntilString",
        "paidUntilStringMulti", "isOwnHouse", "disableMoveOutReasonString", "disableTransferReasonString",
        "transferTimestampString", "transferTimestampStringMulti", "newOwnerName", "hasNewOwnerAccepted",
        "transferPrice", "isHouseOfferedToMe", "disableAcceptTransferReasonString",
        "disableRejectTransferReasonString", "disableCancelTransferReasonString", "moveOutTimestampString",
        "moveOutTimestampStringMulti", "disableCancelMoveOutReasonString" };
    int role = HouseIdRole;
    for (const char* name : names)
        roles.insert(role++, name);
    return roles;
}

void THousesModel::setRentAdjustmentFactor(double factor)
{
    // Stored before the signal, because views may call back for the new rent while dataChanged is
    // being emitted.
    m_rentAdjustmentFactor = factor;
    // An empty list has no valid last row, as the size minus one would give -1. With three houses
    // the range runs from row 0 to row 2.
    if (!m_elements.empty())
        emit dataChanged(index(0), index(static_cast<int>(m_elements.size()) - 1), { RentRole });
}

QVariant THousesModel::dataForElement(const cyclopedia::THouseInformation& house, int role) const
{
    const auto& statics = house.staticData;
    switch (role) {
    case HouseIdRole:
        return static_cast<uint>(statics.houseId);
    case NameRole:
        return statics.name;
    case SizeRole:
        return static_cast<int>(statics.size);
    case MaxBedsRole:
        return static_cast<int>(statics.maximumBeds);
    case RentRole:
        // The cast drops the fraction: a rent of 1005 with a factor of 1.5 gives 1507.5 and is
        // shown as 1507. The product must stay non-negative and within uint, since converting a
        // double outside that range is undefined.
        return static_cast<uint>(statics.rent * m_rentAdjustmentFactor);
    case StateRole:
        return house.state;
    case TownRole:
        return statics.town;
    case DescriptionRole:
        return statics.description;
    case IsGuildHallRole:
        return statics.isGuildHall;
    case IsShopRole:
        return statics.isShop;
    case IsRentableRole:
        return house.isRentable;
    case ShortStatusStringRole:
        return house.getShortStatusText();
    case HasBidsRole:
        // A bid is recognised by the bidder's name, not by the amount. The auction data is read
        // here whatever the house's state is.
        return !house.getAuctionInfo().highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return house.getAuctionInfo().highestBidderName;
    case HighestBidRole:
        return static_cast<qlonglong>(house.getAuctionInfo().highestBid);
    case TimeUntilAuctionEndRole:
        return static_cast<int>(house.getAuctionInfo().timeUntilAuctionEnd);
    case TimeUntilAuctionEndStringRole:
        return ::shared::formatDurationShort(house.getAuctionInfo().timeUntilAuctionEnd);
    case AuctionEndStringRole:
        return formatHouseDate(house.getAuctionInfo().auctionEnd);
    case AuctionEndStringMultiRole:
        return formatHouseDateMulti(house.getAuctionInfo().auctionEnd);
    case OwnLimitSetRole:
        return house.getAuctionInfo().ownLimitSet;
    case OwnBidLimitRole:
        return static_cast<qlonglong>(house.getAuctionInfo().ownBidLimit);
    case DisableBidReasonStringRole:
        // Unlike the other reasons, this text also depends on the character's houses, the limits
        // and whether it is a guildhall. After any of these change, views need a dataChanged for
        // this role.
        return getBidErrorText(
            house.getAuctionInfo().bidErrorCode, characterHousesInfo, housesLimits, statics.isGuildHall);
    case RenterNameRole:
        return house.getRentalInfo().renterName;
    case PaidUntilStringRole:
        return formatHouseDate(house.getRentalInfo().paidUntil);
    case PaidUntilStringMultiRole:
        return formatHouseDateMulti(house.getRentalInfo().paidUntil);
    case IsOwnHouseRole:
        return house.getRentalInfo().isOwnHouse;
    case DisableMoveOutReasonStringRole:
        // Moving out, transferring and cancelling either share one set of texts for the owner's
        // side; accepting and rejecting use the incoming transfer texts.
        return getOwnHouseErrorText(house.getRentalInfo().moveOutErrorCode);
    case DisableTransferReasonStringRole:
        return getOwnHouseErrorText(house.getRentalInfo().transferErrorCode);
    case TransferTimestampStringRole:
        return formatHouseDate(house.getTransferInfo().transferDate);
    case TransferTimestampStringMultiRole:
        return formatHouseDateMulti(house.getTransferInfo().transferDate);
    case NewOwnerNameRole:
        return house.getTransferInfo().newOwnerName;
    case HasNewOwnerAcceptedRole:
        return house.getTransferInfo().hasNewOwnerAccepted;
    case TransferPriceRole:
        return static_cast<qlonglong>(house.getTransferInfo().transferPrice);
    case IsHouseOfferedToMeRole:
        return house.getTransferInfo().isHouseOfferedToMe;
    case DisableAcceptTransferReasonStringRole:
        return getIncomingTransferErrorText(house.getTransferInfo().acceptTransferErrorCode);
    case DisableRejectTransferReasonStringRole:
        return getIncomingTransferErrorText(house.getTransferInfo().rejectTransferErrorCode);
    case DisableCancelTransferReasonStringRole:
        return getOwnHouseErrorText(house.getTransferInfo().cancelTransferErrorCode);
    case MoveOutTimestampStringRole:
        return formatHouseDate(house.getMoveOutInfo().moveOutDate);
    case MoveOutTimestampStringMultiRole:
        return formatHouseDateMulti(house.getMoveOutInfo().moveOutDate);
    case DisableCancelMoveOutReasonStringRole:
        return getOwnHouseErrorText(house.getMoveOutInfo().cancelMoveOutErrorCode);
    default:
        // An invalid QVariant reaches QML as undefined, which is also what a role that has a name
        // but no case here would show.
        return {};
    }
}

} // namespace quarn::gamewindow
