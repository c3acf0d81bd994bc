/*
 * Copies the shown fields of an event into an object for QML, so the entry does not depend on the
 * event's lifetime. Entries and events are ordered through one helper, which keeps both lists in
 * the same sequence.
 */
#include "news/TEventQMLEntry.h"

namespace quarn::news {

TEventQMLEntry::TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay)
    : m_title(event.name)
    , m_description(event.description)
    , m_primaryColor(event.primaryColor)
    , m_secondaryColor(event.secondaryColor)
    , m_displayPriority(event.displayPriority)
    , m_startsOrEndsThatDay(startsOrEndsThatDay)
{
}

namespace {

bool lessByPriorityAndTitle(int32_t priorityA, const QString& titleA, int32_t priorityB, const QString& titleB)
{
    // As unsigned numbers, a priority of -1 becomes 4294967295 and sorts after 0, 1 and 2.
    if (priorityA != priorityB)
        return static_cast<uint32_t>(priorityA) < static_cast<uint32_t>(priorityB);
    return titleA < titleB;
}

} // namespace

bool lessCalendarEventEntry(const TEventQMLEntry* a, const TEventQMLEntry* b)
{
    return lessByPriorityAndTitle(a->getDisplayPriority(), a->getTitle(), b->getDisplayPriority(), b->getTitle());
}

bool lessCalendarEvent(const TEventInformation& a, const TEventInformation& b)
{
    return lessByPriorityAndTitle(a.displayPriority, a.name, b.displayPriority, b.name);
}

} // namespace quarn::news
