// The event calendar's days: which of the schedule's events each day of the twelve shown months lists. The input is
// the day the calendar opens and a list of events, seven bytes each (start relative to that day, length, priority,
// title, kind), up to decades long, reversed or with an invalid date. Each shown day lists, in calendar order, the
// events running on it, all of them up to the bound and otherwise the first in that order; nothing else.

#include "FuzzSupport.h"

#include "news/CalendarMaps.h"
#include "news/TEventQMLEntry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t bytesPerEvent = 7;
// Twice a day's bound: enough to fill days, few enough for millions of inputs.
constexpr size_t maximumEvents = 16;

int readInt16(const uint8_t* bytes)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using quarn::news::TEventInformation;
    if (size < 2)
        return 0;
    const QDate today = QDate(2000, 1, 1).addDays(static_cast<uint16_t>(data[0] | (data[1] << 8)));
    const QDate firstDay(today.year(), today.month(), 1);
    const QDate lastMonth = today.addMonths(11);
    const QDate lastDay(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());

    quarn::news::EventList events;
    for (size_t offset = 2; offset + bytesPerEvent <= size && events.size() < maximumEvents; offset += bytesPerEvent) {
        const uint8_t* bytes = data + offset;
        TEventInformation event;
        const uint8_t flags = bytes[6];
        event.startDate = (flags & 4) ? QDate() : today.addDays(readInt16(bytes));
        const int length = static_cast<uint16_t>(bytes[2] | (bytes[3] << 8));
        event.endDate = event.startDate.addDays((flags & 2) ? -length : length);
        event.displayPriority = static_cast<int8_t>(bytes[4]);
        event.name = QStringLiteral("T%1").arg(bytes[5] & 15);
        event.isSeasonal = flags & 1;
        events.push_back(event);
    }

    for (const bool seasonal : { false, true }) {
        const auto days = quarn::news::listCalendarDays(events, seasonal, firstDay, lastDay);
        if (days.size() != static_cast<size_t>(firstDay.daysTo(lastDay) + 1))
            std::abort();
        // What a day lists changes only where an event starts or has just ended: such a day is checked in full, any
        // other lists what the day before it does.
        std::vector<bool> changes(days.size(), false);
        changes[0] = true;
        for (const TEventInformation& event : events) {
            for (const QDate& boundary : { event.startDate, event.endDate.addDays(1) }) {
                const qint64 index = firstDay.daysTo(boundary);
                if (boundary.isValid() && index >= 0 && index < static_cast<qint64>(days.size()))
                    changes[static_cast<size_t>(index)] = true;
            }
        }
        for (size_t index = 0; index < days.size(); ++index) {
            const auto& listed = days[index];
            if (!changes[index]) {
                if (listed != days[index - 1])
                    std::abort();
                continue;
            }
            const QDate day = firstDay.addDays(static_cast<qint64>(index));
            if (listed.size() > static_cast<size_t>(quarn::news::maximumCalendarEventsPerDay))
                std::abort();
            for (size_t i = 0; i < listed.size(); ++i) {
                const TEventInformation& event = *listed[i];
                if (event.isSeasonal != seasonal || !(event.startDate <= day && day <= event.endDate))
                    std::abort();
                if (i > 0 && quarn::news::lessCalendarEvent(event, *listed[i - 1]))
                    std::abort();
            }
            // Every event running that day is listed once, unless the day is full of events that come before it.
            for (const TEventInformation& event : events) {
                if (event.isSeasonal != seasonal || !event.startDate.isValid() || day < event.startDate
                    || event.endDate < day)
                    continue;
                const auto times = std::count(listed.begin(), listed.end(), &event);
                if (times > 1)
                    std::abort();
                if (times == 1)
                    continue;
                if (listed.size() < static_cast<size_t>(quarn::news::maximumCalendarEventsPerDay)
                    || quarn::news::lessCalendarEvent(event, *listed.back()))
                    std::abort();
            }
        }
    }
    return 0;
}
