#pragma once
// One house as the houses list shows it: its static record, its state as the server last
// reported it (with the record that state carries) and the marker the cyclopedia map shows.

#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/THouseAuctionInfo.h"
#include "cyclopedia/THouseMoveOutInfo.h"
#include "cyclopedia/THouseRentalInfo.h"
#include "cyclopedia/THouseTransferInfo.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QString>

#include <optional>

namespace quarn::cyclopedia {

using EHouseState = qmlcomponents::TQuarnEnumsQmlType::EHouseState;

enum EHouseMarkerState : int {
    HouseMarkerOwned = 0,
    HouseMarkerAuctioned = 1,
    HouseMarkerNotAuctionable = 2,
};

struct THouseInformation {
    int state = static_cast<int>(EHouseState::HouseStateUnknown);
    // False: the house is scheduled for renovation.
    bool isRentable = true;
    std::optional<THouseAuctionInfo> auction;
    // Also kept while a transfer or a move-out is pending.
    std::optional<THouseRentalInfo> rental;
    std::optional<THouseTransferInfo> transfer;
    std::optional<THouseMoveOutInfo> moveOut;
    TStaticHouseData staticData;
    int markerState = HouseMarkerNotAuctionable;

    // Back to "updating": the state and its records go, the rest stays.
    void clearDynamicData();
    THouseAuctionInfo getAuctionInfo() const;
    THouseRentalInfo getRentalInfo() const;
    THouseTransferInfo getTransferInfo() const;
    THouseMoveOutInfo getMoveOutInfo() const;
    // The one-line rich-text status of the houses list.
    QString getShortStatusText() const;
};

} // namespace quarn::cyclopedia
