// The close filter swallows close events, and only those, while it is armed.
#include "client/TPreventCloseEventFilter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using quarn::client::TPreventCloseEventFilter;

// Calls the filter directly, so its return value can be checked without relying on Qt's event
// delivery.
TEST(TPreventCloseEventFilter, SwallowsOnlyCloseEventsWhileArmed)
{
    struct Case {
        const char* name;
        bool armed;
        QEvent::Type type;
        bool swallowed;
    };
    const Case cases[] = {
        { "close while armed", true, QEvent::Close, true },
        { "other event while armed", true, QEvent::Show, false },
        { "close after disarming", false, QEvent::Close, false },
    };
    for (const Case& testCase : cases) {
        QObject watched;
        TPreventCloseEventFilter filter;
        filter.setPreventClose(testCase.armed);
        watched.installEventFilter(&filter);
        QSignalSpy preventedClose(&filter, &TPreventCloseEventFilter::preventedClose);
        // A plain QEvent carrying only the type is enough, so the filter has to decide by type and
        // not by event class.
        QEvent event(testCase.type);
        EXPECT_EQ(filter.eventFilter(&watched, &event), testCase.swallowed) << testCase.name;
        EXPECT_EQ(preventedClose.count(), testCase.swallowed ? 1 : 0) << testCase.name;
    }
}

TEST(TPreventCloseEventFilter, IsArmedFromConstructionAndStopsDeliveryToTheWatchedObject)
{
    // Counts close events that reach the object itself; event() runs only when no installed filter
    // has swallowed the event.
    struct CloseCounter : QObject {
        int closeEvents = 0;
        bool event(QEvent* event) override
        {
            closeEvents += event->type() == QEvent::Close;
            return QObject::event(event);
        }
    } watched;
    TPreventCloseEventFilter filter;
    watched.installEventFilter(&filter);
    QSignalSpy preventedClose(&filter, &TPreventCloseEventFilter::preventedClose);
    QCloseEvent close;
    // No setPreventClose call comes before this, so the filter must start out armed.
    QCoreApplication::sendEvent(&watched, &close);
    EXPECT_EQ(watched.closeEvents, 0);
    EXPECT_EQ(preventedClose.count(), 1);

    // The filter stays installed and is only disarmed. The same event now reaches the object, and
    // the signal count stays at 1 because nothing was prevented.
    filter.setPreventClose(false);
    QCoreApplication::sendEvent(&watched, &close);
    EXPECT_EQ(watched.closeEvents, 1);
    EXPECT_EQ(preventedClose.count(), 1);
}
