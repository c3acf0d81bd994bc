/*
 * Creates one child object per creature entry during construction, grouped by kind, so that later
 * property reads only look up finished lists.
 */
#include "gamewindow/cyclopedia/TCyclopediaCreatureOccurrencesInfo.h"

#include "gamewindow/cyclopedia/TCyclopediaCreatureInfo.h"

namespace quarn::gamewindow {

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(
    const TCyclopediaCreatureOccurrences& occurrences, QObject* parent)
    : QObject(parent)
    , m_occurrences(occurrences)
{
    // Entries filed under another kind are left out.
    for (const int32_t kind : { 0, 1, 2 }) {
        const auto entries = m_occurrences.creatures.find(kind);
        if (entries == m_occurrences.creatures.end())
            continue;
        for (const TCyclopediaCreatureEntry& entry : entries->second)
            m_creatures[kind].append(new TCyclopediaCreatureInfo(entry, this));
    }
}

QList<QObject*> TCyclopediaCreatureOccurrencesInfo::creaturesOfKind(int32_t kind) const
{
    // operator[] would insert a missing kind and can't be used in a const method; here it reads as
    // an empty list.
    const auto found = m_creatures.find(kind);
    return found != m_creatures.end() ? found->second : QList<QObject*>();
}

} // namespace quarn::gamewindow
