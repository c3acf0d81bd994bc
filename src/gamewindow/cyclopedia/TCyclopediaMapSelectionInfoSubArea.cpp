/*
 * Extends the area's refill with the sub-area's own record and creatures' object, and relies on
 * the base class for the change signal.
 */
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoSubArea.h"

#include "gamewindow/cyclopedia/TCyclopediaCreatureOccurrencesInfo.h"

namespace quarn::gamewindow {

qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType
TCyclopediaMapSelectionInfoSubArea::selectionType() const
{
    return qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeSubArea;
}

void TCyclopediaMapSelectionInfoSubArea::setSubAreaSelection(const TCyclopediaMapSubAreaSelection& subArea)
{
    m_subArea = subArea;
    auto* previous = m_occurrences;
    m_occurrences = new TCyclopediaCreatureOccurrencesInfo(m_subArea.occurrences, this);
    // Emits infoChanged, so m_subArea and m_occurrences must be complete before this call and the
    // previous object must outlive it.
    setAreaSelection(m_subArea.area);
    if (previous)
        previous->deleteLater();
}

QObject* TCyclopediaMapSelectionInfoSubArea::creatureOccurrences() const
{
    return m_occurrences;
}

} // namespace quarn::gamewindow
