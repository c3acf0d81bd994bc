/*
 * Rebuilds the passage's creature objects on every refill and keeps the old ones alive until the
 * readers of the list have been told.
 */
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoPassage.h"

#include "gamewindow/cyclopedia/TCyclopediaCreatureOccurrencesInfo.h"

namespace quarn::gamewindow {

qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType
TCyclopediaMapSelectionInfoPassage::selectionType() const
{
    return qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypePassage;
}

void TCyclopediaMapSelectionInfoPassage::setPassageSelection(const TCyclopediaMapPassageSelection& passage)
{
    m_passage = passage;
    const QList<QObject*> previous = m_occurrences;
    m_occurrences.clear();
    for (const auto& entry : m_passage.occurrences)
        m_occurrences.append(new TCyclopediaCreatureOccurrencesInfo(entry.second, this));
    emit infoChanged();
    // Deletion waits for the event loop, so code still running on the signal does not meet a freed
    // object.
    for (QObject* old : previous)
        old->deleteLater();
}

} // namespace quarn::gamewindow
