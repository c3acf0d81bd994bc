/*
 * Adjusts a copy of the row on the first dereference and hands out that copy until the iterator
 * steps, so the shared table is never changed.
 */
#include "game/TSpellInfoIterator.h"

namespace quarn::game {

TSpellInfoIterator::TSpellInfoIterator(
    const TSpellDataModifications* modifications, TSpellTable::const_iterator position)
    : m_modifications(modifications)
    , m_position(position)
{
}

const TSpellInfo& TSpellInfoIterator::operator*() const
{
    if (!m_current) {
        m_current = m_position->second;
        applySpellDataModifications(*m_modifications, *m_current);
    }
    return *m_current;
}

TSpellInfoIterator& TSpellInfoIterator::operator++()
{
    ++m_position;
    // Without this the next dereference would return the previous row again.
    m_current.reset();
    return *this;
}

} // namespace quarn::game
