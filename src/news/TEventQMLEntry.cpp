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

bool lessCalendarEventEntry(const TEventQMLEntry* a, const TEventQMLEntry* b)
{
    const auto priorityA = static_cast<uint32_t>(a->getDisplayPriority());
    const auto priorityB = static_cast<uint32_t>(b->getDisplayPriority());
    if (priorityA != priorityB)
        return priorityA < priorityB;
    return a->getTitle() < b->getTitle();
}

} // namespace quarn::news
