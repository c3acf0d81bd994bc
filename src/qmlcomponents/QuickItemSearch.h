#pragma once
// Finds quick items of a class under a scene point, the way the pointer would hit them: the item
// painted on top first, skipping what is hidden, disabled or clipped away. Target selection,
// drag and drop and the tutorial overlay search the window with these.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace quarn::qmlcomponents {

class TTutorialMarkerQuickItem;

// Class names as the meta-object gives them, e.g. "quarn::qmlcomponents::TTargetSelectionQuickItem".
extern const QString targetSelectionClassName;
extern const QString dropAreaClassName;
extern const QString tutorialMarkerClassName;

// The topmost item of the class under the point, searching the items and everything inside
// them; items of other classes above it do not hide it. Null when there is none.
QQuickItem* findItemOfClassAt(const QPointF& scenePoint, const QList<QQuickItem*>& items, const QString& className);

// The same for drop areas: an item found inside another counts only when the accepted keys are
// empty or its property "keys" holds one of them; otherwise the search goes on below it.
QQuickItem* findDropItemOfClassAt(const QPointF& scenePoint, const QList<QQuickItem*>& items,
    const QString& className, const QStringList& acceptedKeys);

// Appends every visible item of the class, the deepest matches of each subtree first and the
// topmost subtrees before lower ones.
void collectItemsOfClass(const QList<QQuickItem*>& items, const QString& className, QList<QQuickItem*>& found);

// Every tutorial marker among the root's children and their descendants, in collection order.
std::vector<TTutorialMarkerQuickItem*> findTutorialMarkerItems(QQuickItem* root);

} // namespace quarn::qmlcomponents
