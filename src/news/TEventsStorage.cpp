/*
 * Swaps the whole held event list for each newly announced one.
 */
#include "news/TEventsStorage.h"

namespace quarn::news {

void TEventsStorage::onEventsUpdated(EventList Events)
{
    m_events = std::move(Events);
}

} // namespace quarn::news
