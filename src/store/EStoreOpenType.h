#pragma once
// Where a request opens the store: its main page, a category, an offer or a search. The numbers
// are the game protocol's.

#include <cstdint>

namespace quarn::store {

enum class EStoreOpenType : int32_t {
    MainPage = 0,
    CategoryDeepLink = 1,
    CategoryName = 2,
    OfferDeepLink = 3,
    OfferID = 4,
    OfferNameSearch = 5,
};

} // namespace quarn::store
