#pragma once
// The event calendar's day maps: for each day of the months the calendar shows, the entries of the events running
// on it, seasonal events in a map of their own.

#include "news/TEventInformation.h"

#include <QDate>
#include <QVariantMap>

#include <vector>

namespace quarn::news {

struct TCalendarMaps {
    // Key: a day as "yyyy-MM-dd"; value: a QList<QObject*> of TEventQMLEntry, in calendar order
    // (lessCalendarEventEntry). Days without events have no key.
    QVariantMap events;
    QVariantMap seasonalEvents;
};

// A day lists at most this many events of each kind: the first in calendar order.
constexpr int maximumCalendarEventsPerDay = 8;

// The events of one kind (seasonal or not) that each day from `firstDay` to `lastDay` lists, one list per day of
// that range, in calendar order. An event counts only on the days of it inside the range, so one of decades costs
// what one of the shown months costs; an event that ends before it starts, or with an invalid date, lists on no day.
std::vector<std::vector<const TEventInformation*>> listCalendarDays(
    const EventList& events, bool seasonal, const QDate& firstDay, const QDate& lastDay);

// The entries of listCalendarDays for both kinds; the caller owns them.
TCalendarMaps buildCalendarMaps(const EventList& events, const QDate& firstDay, const QDate& lastDay);

} // namespace quarn::news
