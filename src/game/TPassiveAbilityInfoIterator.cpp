/*
 * Steps through the table with one of its own iterators and copies a row when it is first read.
 */
#include "game/TPassiveAbilityInfoIterator.h"

namespace quarn::game {

TPassiveAbilityInfoIterator::TPassiveAbilityInfoIterator(TPassiveAbilityTable::const_iterator position)
    : m_position(position)
{
}

const TPassiveAbilityInfo& TPassiveAbilityInfoIterator::operator*() const
{
    if (!m_current)
        m_current = m_position->second;
    return *m_current;
}

TPassiveAbilityInfoIterator& TPassiveAbilityInfoIterator::operator++()
{
    ++m_position;
    // Without this the next dereference would still return the row just left.
    m_current.reset();
    return *this;
}

} // namespace quarn::game
