#pragma once
// The key of everything the market shows for one item: an object type, with the upgrade tier for objects that
// have tiers. A tier of 0 is a tier: an upgradeable object of tier 0 is not the same item as one without tiers.

#include <QMetaType>

#include <cstdint>
#include <optional>

namespace quarn::market {

struct TMarketItemKey {
    uint16_t typeId = 0;
    std::optional<uint8_t> tier;

    uint8_t tierOrZero() const { return tier.value_or(0); }
    bool operator==(const TMarketItemKey& other) const { return typeId == other.typeId && tier == other.tier; }
    bool operator!=(const TMarketItemKey& other) const { return !(*this == other); }
};

} // namespace quarn::market

Q_DECLARE_METATYPE(quarn::market::TMarketItemKey)
