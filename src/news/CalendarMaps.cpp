#include "news/CalendarMaps.h"

#include "news/TEventQMLEntry.h"

#include <QObject>

#include <algorithm>
#include <numeric>

namespace quarn::news {

namespace {

QVariantMap makeEntries(const EventList& events, bool seasonal, const QDate& firstDay, const QDate& lastDay)
{
    QVariantMap map;
    QDate day = firstDay;
    for (const auto& listed : listCalendarDays(events, seasonal, firstDay, lastDay)) {
        if (!listed.empty()) {
            QList<QObject*> entries;
            for (const TEventInformation* event : listed)
                entries.append(
                    new TEventQMLEntry(*event, !seasonal && (day == event->startDate || day == event->endDate)));
            map.insert(day.toString(QStringLiteral("yyyy-MM-dd")), QVariant::fromValue(entries));
        }
        day = day.addDays(1);
    }
    return map;
}

} // namespace

std::vector<std::vector<const TEventInformation*>> listCalendarDays(
    const EventList& events, bool seasonal, const QDate& firstDay, const QDate& lastDay)
{
    if (!firstDay.isValid() || !lastDay.isValid() || lastDay < firstDay)
        return {};
    std::vector<const TEventInformation*> shown;
    for (const TEventInformation& event : events) {
        if (event.isSeasonal == seasonal && event.startDate.isValid() && event.endDate.isValid()
            && event.startDate <= event.endDate && event.startDate <= lastDay && firstDay <= event.endDate)
            shown.push_back(&event);
    }
    std::stable_sort(shown.begin(), shown.end(),
        [](const TEventInformation* a, const TEventInformation* b) { return lessCalendarEvent(*a, *b); });

    // The events go onto their days in calendar order until a day is full. A full day is skipped over by the days
    // before it, so the work is bounded by the events and the days, not by their product.
    const int dayCount = static_cast<int>(firstDay.daysTo(lastDay)) + 1;
    std::vector<std::vector<const TEventInformation*>> days(static_cast<size_t>(dayCount));
    // For each day the first day from it on that still has room; dayCount when none has.
    std::vector<int> nextOpenDay(static_cast<size_t>(dayCount) + 1);
    std::iota(nextOpenDay.begin(), nextOpenDay.end(), 0);
    const auto findOpenDay = [&nextOpenDay](int day) {
        while (nextOpenDay[static_cast<size_t>(day)] != day) {
            int& next = nextOpenDay[static_cast<size_t>(day)];
            next = nextOpenDay[static_cast<size_t>(next)];
            day = next;
        }
        return day;
    };
    for (const TEventInformation* event : shown) {
        const auto first = static_cast<int>(std::max<qint64>(firstDay.daysTo(event->startDate), 0));
        const auto last = static_cast<int>(std::min<qint64>(firstDay.daysTo(event->endDate), dayCount - 1));
        for (int day = findOpenDay(first); day <= last; day = findOpenDay(day + 1)) {
            auto& listed = days[static_cast<size_t>(day)];
            listed.push_back(event);
            if (listed.size() == static_cast<size_t>(maximumCalendarEventsPerDay))
                nextOpenDay[static_cast<size_t>(day)] = day + 1;
        }
    }
    return days;
}

TCalendarMaps buildCalendarMaps(const EventList& events, const QDate& firstDay, const QDate& lastDay)
{
    return { makeEntries(events, false, firstDay, lastDay), makeEntries(events, true, firstDay, lastDay) };
}

} // namespace quarn::news
