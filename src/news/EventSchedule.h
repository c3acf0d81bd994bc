#pragma once
// Reading of the event schedule, as the web service answers it and as its cache file keeps it.

#include "news/TEventInformation.h"

#include <QJsonDocument>

namespace quarn::news {

// The valid elements of "eventlist" in document order; an element with a missing or mistyped
// member is left out. Dates are the calendar days in the server's time zone.
EventList parseEventSchedule(const QJsonDocument& document);

} // namespace quarn::news
