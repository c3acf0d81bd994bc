#pragma once
// Walks the passive ability table in ascending id.

#include "game/PassiveAbilityTable.h"

#include <optional>

namespace quarn::game {

class TPassiveAbilityInfoIterator {
public:
    explicit TPassiveAbilityInfoIterator(TPassiveAbilityTable::const_iterator position);

    // Valid until the next step.
    const TPassiveAbilityInfo& operator*() const;
    const TPassiveAbilityInfo* operator->() const { return &**this; }
    TPassiveAbilityInfoIterator& operator++();

    bool operator==(const TPassiveAbilityInfoIterator& other) const { return m_position == other.m_position; }
    bool operator!=(const TPassiveAbilityInfoIterator& other) const { return !(*this == other); }

private:
    TPassiveAbilityTable::const_iterator m_position;
    // The copy of the current row, made on the first dereference.
    mutable std::optional<TPassiveAbilityInfo> m_current;
};

} // namespace quarn::game
