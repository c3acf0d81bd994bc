#pragma once
// How the map overlays make and drop the items of the things they show: one asynchronous
// creation per thing, taken over when ready, dropped for good when it failed, and an item
// that is no longer needed hidden at once and deleted later.

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubator;
class QQuickItem;
class QString;

namespace quarn::qmlcomponents {

// The overlay's template, or null when it does not load: the errors are logged at critical
// level and the overlay stays inert, since its callers run inside Qt's event loop.
std::unique_ptr<QQmlComponent> loadOverlayTemplate(QQmlEngine* engine, const QString& url);
// Starts the component's creation between frames, in the component's own context.
std::unique_ptr<QQmlIncubator> startOverlayIncubation(QQmlComponent& component);
// The finished item, releasing the incubator; null while loading. A failed creation logs
// its errors at critical level and releases the incubator, so it is never tried again.
QQuickItem* takeIncubatedItem(std::unique_ptr<QQmlIncubator>& incubator);
void releaseOverlayItem(std::unique_ptr<QQmlIncubator>& incubator, QQuickItem*& item);

} // namespace quarn::qmlcomponents
