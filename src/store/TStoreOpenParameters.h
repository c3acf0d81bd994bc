#pragma once
// How the store is to be opened: what a store button, a featured offer or any dialog that links
// into the store asks for. Each open type reads only its own fields.

#include "store/EStoreOpenType.h"
#include "store/EStoreSortOrder.h"
#include "store/TOfferID.h"

#include <QString>

#include <cstdint>

namespace quarn::store {

struct TStoreOpenParameters {
    EStoreOpenType openType = EStoreOpenType::MainPage;
    // The protocol's category deep links, 0 (premium time) to 7 (house extra services); -1 when absent.
    int32_t categoryDeepLink = -1;
    QString categoryNameOrSearchText;
    QString filter;
    // The protocol's offer deep links, 0 to 15; -1 when absent.
    int32_t offerDeepLink = -1;
    TOfferID offerID = 0;
    EStoreSortOrder sortOrder = EStoreSortOrder::NoChange;
    // 0 a dialog of the client, 1 the store, 2 a featured offer, 3 the store button.
    int32_t deepLinkSource = 0;

    // Opens the store at one offer by its id; `targetId` names who asks, as `deepLinkSource` does.
    static TStoreOpenParameters forOfferID(int32_t targetId, int32_t offer)
    {
        TStoreOpenParameters parameters;
        parameters.openType = EStoreOpenType::OfferID;
        parameters.offerID = static_cast<TOfferID>(offer);
        parameters.deepLinkSource = targetId;
        return parameters;
    }

    bool operator==(const TStoreOpenParameters& other) const
    {
        return openType == other.openType && categoryDeepLink == other.categoryDeepLink
            && categoryNameOrSearchText == other.categoryNameOrSearchText && filter == other.filter
            && offerDeepLink == other.offerDeepLink && offerID == other.offerID && sortOrder == other.sortOrder
            && deepLinkSource == other.deepLinkSource;
    }
    bool operator!=(const TStoreOpenParameters& other) const { return !(*this == other); }
};

} // namespace quarn::store
