#pragma once
// Shows an object type in the market: the object's type with its tier when the object has tiers.

#include "input/TGameActionSimple.h"
#include "input/TMarketItemKey.h"

namespace quarn::input {

class TGameActionMarketBrowse : public TGameActionSimple {
public:
    explicit TGameActionMarketBrowse(market::TMarketItemKey key)
        : TGameActionSimple(275)
        , m_key(key)
    {
    }
    const market::TMarketItemKey& getItemKey() const { return m_key; }

private:
    market::TMarketItemKey m_key;
};

} // namespace quarn::input
