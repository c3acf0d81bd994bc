#pragma once
// Walks the spell table in ascending spell id and yields each row with the server's
// current adjustments applied.

#include "game/SpellTable.h"
#include "game/TSpellDataModifications.h"

#include <optional>

namespace quarn::game {

class TSpellInfoIterator {
public:
    TSpellInfoIterator(const TSpellDataModifications* modifications, TSpellTable::const_iterator position);

    // Valid until the next step.
    const TSpellInfo& operator*() const;
    const TSpellInfo* operator->() const { return &**this; }
    TSpellInfoIterator& operator++();

    bool operator==(const TSpellInfoIterator& other) const { return m_position == other.m_position; }
    bool operator!=(const TSpellInfoIterator& other) const { return !(*this == other); }

private:
    const TSpellDataModifications* m_modifications;
    TSpellTable::const_iterator m_position;
    // The adjusted copy of the current row, made on the first dereference.
    mutable std::optional<TSpellInfo> m_current;
};

} // namespace quarn::game
