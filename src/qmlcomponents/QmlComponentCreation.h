#pragma once
// How controllers create the QML items they own: one compiled-in QML document
// instantiated in the engine's root context and placed in both the object tree
// and the item tree; also the input shield that dialogs lie in.

class QObject;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace quarn::qmlcomponents {

// Creates the document at `url` and returns its root item, owned by `parentObject`
// and shown under `parentItem` (left outside the item tree when that is null).
// Throws std::runtime_error with the engine's error text when the document does
// not load, its root object is not an item, or its completion fails.
QQuickItem* createQmlComponentItem(const QUrl& url, QQmlEngine* engine, QQuickItem* parentItem, QObject* parentObject);

// The full-size shield that takes all mouse input behind a dialog.
QQuickItem* createMouseShieldItem(QQmlEngine* engine, QQuickItem* parentItem, QObject* parentObject);

// The first item below `root` named "placeholder", or null.
QQuickItem* findPlaceholderItem(QObject* root);

} // namespace quarn::qmlcomponents
