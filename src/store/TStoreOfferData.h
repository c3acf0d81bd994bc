#pragma once
// One offer of the in-game store, with the values the offer lists are ordered by.

#include <QString>

#include <cstdint>

namespace quarn::store {

struct TStoreOfferData {
    QString name;
    uint32_t popularity = 0;
    uint32_t newness = 0;
};

} // namespace quarn::store
