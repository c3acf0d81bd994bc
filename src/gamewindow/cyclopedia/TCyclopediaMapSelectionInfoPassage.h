#pragma once
// The selection panel's passage: the creatures of every sub-area it leads to, one child object each.

#include "gamewindow/cyclopedia/ICyclopediaMapSelectionInfo.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelection.h"

#include <QList>

namespace quarn::gamewindow {

class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> reachableCreatureOccurrences READ reachableCreatureOccurrences NOTIFY infoChanged)
public:
    using ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo;

    qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;
    // Takes the record, makes the new list in ascending sub-area id, emits infoChanged and then releases the
    // objects of the previous list.
    void setPassageSelection(const TCyclopediaMapPassageSelection& passage);
    const TCyclopediaMapPassageSelection& passageSelection() const { return m_passage; }

    QList<QObject*> reachableCreatureOccurrences() const { return m_occurrences; }

signals:
    void infoChanged();

private:
    TCyclopediaMapPassageSelection m_passage;
    QList<QObject*> m_occurrences;
};

} // namespace quarn::gamewindow
