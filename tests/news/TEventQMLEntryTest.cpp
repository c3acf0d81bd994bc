/*
 * Checks how calendar entries take over an event and sort among each other, and how the event
 * storage swaps its list. A helper builds events that differ in name and priority, and the
 * description is derived from the name. The sorting test orders raw pointers while a second vector
 * owns the entries, so the owners have to live as long as the sorted list.
 */
#include "news/TEventQMLEntry.h"
#include "news/TEventsStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using quarn::news::EventList;
using quarn::news::TEventInformation;
using quarn::news::TEventQMLEntry;

namespace {

TEventInformation eventNamed(const char* name, int32_t priority)
{
    TEventInformation event;
    event.name = QString::fromLatin1(name);
    event.description = QStringLiteral("about ") + event.name;
    event.primaryColor = QColor(Qt::yellow);
    event.secondaryColor = QColor(Qt::darkYellow);
    event.displayPriority = priority;
    return event;
}

TEST(EventQMLEntry, ListsByPriorityThenTitle)
{
    std::vector<std::unique_ptr<TEventQMLEntry>> owned;
    // The names are neither in alphabetical nor in priority order. The largest 32-bit priority has
    // to end up last.
    for (const auto& [name, priority] : std::vector<std::pair<const char*, int>> { { "Zeta", 2 }, { "Beta", 1 },
             { "Alpha", 1 }, { "Omega", 2147483647 } })
        owned.push_back(std::make_unique<TEventQMLEntry>(eventNamed(name, priority), false));
    std::vector<TEventQMLEntry*> entries;
    for (const auto& entry : owned)
        entries.push_back(entry.get());
    std::sort(entries.begin(), entries.end(), quarn::news::lessCalendarEventEntry);
    std::vector<QString> titles;
    for (const auto* entry : entries)
        titles.push_back(entry->getTitle());
    EXPECT_EQ(titles, (std::vector<QString> { "Alpha", "Beta", "Zeta", "Omega" }));

    // Sorting touched only the raw pointers, so owned[2] is still Alpha. The twin differs just in
    // its flag, and neither may come before the other, as std::sort requires of equal elements.
    const TEventQMLEntry twin(eventNamed("Alpha", 1), true);
    EXPECT_FALSE(quarn::news::lessCalendarEventEntry(owned[2].get(), &twin));
    EXPECT_FALSE(quarn::news::lessCalendarEventEntry(&twin, owned[2].get()));
}

TEST(EventQMLEntry, CopiesTheEventAndTheFlagItIsGiven)
{
    const TEventInformation event = eventNamed("Lantern Festival", 3);
    for (const bool flag : { false, true }) {
        const TEventQMLEntry entry(event, flag);
        // Reads by property name, the way QML does; a name that isn't declared would yield an
        // invalid value.
        EXPECT_EQ(entry.property("title").toString(), QStringLiteral("Lantern Festival"));
        EXPECT_EQ(entry.property("primaryColor").value<QColor>(), QColor(Qt::yellow));
        EXPECT_EQ(entry.property("secondaryColor").value<QColor>(), QColor(Qt::darkYellow));
        EXPECT_EQ(entry.property("startsOrEndsThatDay").toBool(), flag);
        EXPECT_EQ(entry.getDescription(), QStringLiteral("about Lantern Festival"));
        EXPECT_EQ(entry.getDisplayPriority(), 3);
    }
}

TEST(EventsStorage, ReplacesItsListAsAWhole)
{
    quarn::news::TEventsStorage storage;
    storage.onEventsUpdated(EventList { eventNamed("Lantern Festival", 1), eventNamed("Harvest Moon", 2) });
    ASSERT_EQ(storage.getEvents().size(), 2U);
    // The storage gets its own list back: the size must stay 2, neither growing to 4 nor dropping
    // to 0.
    storage.onEventsUpdated(storage.getEvents());
    EXPECT_EQ(storage.getEvents().size(), 2U);
    storage.onEventsUpdated(EventList {});
    EXPECT_TRUE(storage.getEvents().empty());
}

} // namespace
