/*
 * Wraps a creature entry in a QObject so that QML can read its fields. The constructor sets the
 * entry and nothing changes it afterwards, so the properties can be CONSTANT and need no notify
 * signal.
 */
#pragma once
// One creature of a sub-area, as the selection panel draws it.

#include "gamewindow/cyclopedia/TCyclopediaMapSelection.h"

#include <QObject>

namespace quarn::gamewindow {

class TCyclopediaCreatureInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString raceName READ raceName CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
public:
    TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject* parent);

    int raceID() const { return m_entry.raceId; }
    QString raceName() const { return m_entry.name; }
    bool isUnknown() const { return m_entry.isUnknown; }

private:
    TCyclopediaCreatureEntry m_entry;
};

} // namespace quarn::gamewindow
