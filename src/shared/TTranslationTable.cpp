/*
 * Fills two maps through add(), one for each direction of lookup; a number without an entry yields
 * an empty optional.
 */
#include "shared/TTranslationTable.h"

namespace shared {

TTranslationTable::TTranslationTable(std::initializer_list<std::pair<int, int>> pairs)
{
    for (const auto& [first, second] : pairs)
        add(first, second);
}

TTranslationTable::TTranslationTable(int first, int second, int count)
{
    // For (10, 100, 3) this adds 10-100, 11-101 and 12-102; a count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i)
        add(first + i, second + i);
}

void TTranslationTable::add(int first, int second)
{
    // A repeated number replaces the earlier entry on its side.
    m_firstToSecond[first] = second;
    m_secondToFirst[second] = first;
}

std::optional<int> TTranslationTable::toSecond(int first) const
{
    const auto entry = m_firstToSecond.find(first);
    return entry == m_firstToSecond.end() ? std::nullopt : std::optional<int>(entry->second);
}

std::optional<int> TTranslationTable::toFirst(int second) const
{
    const auto entry = m_secondToFirst.find(second);
    return entry == m_secondToFirst.end() ? std::nullopt : std::optional<int>(entry->second);
}

} // namespace shared
