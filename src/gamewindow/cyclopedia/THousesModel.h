#pragma once
// The houses of the houses tab as list rows: each house's static record, its state and the records of its auction,
// rental, transfer and move-out as forty roles, with the dates as server-time texts and the reasons why an action is
// not possible as translated texts.

#include "cyclopedia/THouseInformation.h"
#include "cyclopedia/THousesStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class THousesModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::THouseInformation> {
    Q_OBJECT
public:
    enum EHouseRole {
        HouseIdRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // The rent role of every row changes with it.
    void setRentAdjustmentFactor(double factor);
    double rentAdjustmentFactor() const { return m_rentAdjustmentFactor; }

    // Read by the bid reasons at their next read; setting them announces nothing.
    cyclopedia::TCharacterHousesInfo characterHousesInfo;
    cyclopedia::THousesLimits housesLimits;

protected:
    QVariant dataForElement(const cyclopedia::THouseInformation& house, int role) const override;

private:
    double m_rentAdjustmentFactor = 1.0;
};

} // namespace quarn::gamewindow
