#pragma once
// The client-wide copy of the current event schedule, which the calendar reads whenever it is shown.

#include "news/TEventInformation.h"

#include <QObject>

namespace quarn::news {

class TEventsStorage : public QObject {
    Q_OBJECT
public:
    const EventList& getEvents() const { return m_events; }

public slots:
    void onEventsUpdated(quarn::news::EventList Events);

private:
    EventList m_events;
};

} // namespace quarn::news
