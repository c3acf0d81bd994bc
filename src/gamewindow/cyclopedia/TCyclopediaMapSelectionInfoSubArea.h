#pragma once
// The selection panel's sub-area: its parent area's part, its viewpoints and its creatures. The
// creatures' object is a child and is replaced on every refill.

#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoArea.h"

namespace quarn::gamewindow {

class TCyclopediaCreatureOccurrencesInfo;

class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea {
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ subAreaName NOTIFY infoChanged)
    Q_PROPERTY(int subAreaID READ subAreaID NOTIFY infoChanged)
    Q_PROPERTY(int viewpointsCount READ viewpointsCount NOTIFY infoChanged)
    Q_PROPERTY(int viewpointsFound READ viewpointsFound NOTIFY infoChanged)
    Q_PROPERTY(bool unlockable READ unlockable NOTIFY infoChanged)
    Q_PROPERTY(QObject* creatureOccurrences READ creatureOccurrences NOTIFY infoChanged)
public:
    using TCyclopediaMapSelectionInfoArea::TCyclopediaMapSelectionInfoArea;

    qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;
    // Takes the record and its parent area's, makes a new creatures' object from its occurrences, emits
    // infoChanged and then releases the previous creatures' object.
    void setSubAreaSelection(const TCyclopediaMapSubAreaSelection& subArea);
    const TCyclopediaMapSubAreaSelection& subAreaSelection() const { return m_subArea; }

    QString subAreaName() const { return m_subArea.name; }
    int subAreaID() const { return m_subArea.subAreaId; }
    int viewpointsCount() const { return m_subArea.viewpointsCount; }
    int viewpointsFound() const { return m_subArea.viewpointsFound; }
    bool unlockable() const { return m_subArea.unlockable; }
    QObject* creatureOccurrences() const;

private:
    TCyclopediaMapSubAreaSelection m_subArea;
    TCyclopediaCreatureOccurrencesInfo* m_occurrences = nullptr;
};

} // namespace quarn::gamewindow
