/*
 * Finds items in a Qt Quick scene by class name, going from the front of the painting order to the
 * back and into children before their parent. Lookups at a point return the first match; the
 * collecting search gathers all of them.
 */
#include "qmlcomponents/QuickItemSearch.h"

#include "qmlcomponents/TTutorialMarkerQuickItem.h"

#include <QQuickItem>

#include <algorithm>

namespace quarn::qmlcomponents {

// Compared as text with QMetaObject::className, so the names must carry the full namespace and
// follow any renaming of the class.
const QString targetSelectionClassName = QStringLiteral("quarn::qmlcomponents::TTargetSelectionQuickItem");
const QString dropAreaClassName = QStringLiteral("QQuickDropArea");
const QString tutorialMarkerClassName = QStringLiteral("quarn::qmlcomponents::TTutorialMarkerQuickItem");

namespace {

// The painting order, lowest first: by z, equal z in list order.
QList<QQuickItem*> inPaintingOrder(const QList<QQuickItem*>& items)
{
    QList<QQuickItem*> sorted = items;
    // The sort must be stable, or siblings of equal z would lose their list order. Items A, B, C
    // with z 0, 1, 0 become A, C, B, and the callers, walking backwards, try B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return sorted;
}

// A type made in QML from one of the classes (a QuarnObjectDropArea is a DropArea) counts as that class.
bool isOfClass(const QQuickItem* item, const QString& className)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass())
        if (QLatin1String(type->className()) == className)
            return true;
    return false;
}

bool acceptsOneOf(const QQuickItem* item, const QStringList& acceptedKeys)
{
    // No requested keys means no restriction. Otherwise one shared key is enough, compared with
    // case, and an item without a keys property is refused.
    if (acceptedKeys.isEmpty())
        return true;
    const QVariant keys = item->property("keys");
    if (!keys.isValid())
        return false;
    const QStringList itemKeys = keys.toStringList();
    return std::any_of(acceptedKeys.begin(), acceptedKeys.end(),
        [&itemKeys](const QString& key) { return itemKeys.contains(key, Qt::CaseSensitive); });
}

} // namespace

QQuickItem* findItemOfClassAt(const QPointF& scenePoint, const QList<QQuickItem*>& items, const QString& className)
{
    return findDropItemOfClassAt(scenePoint, items, className, {});
}

QQuickItem* findDropItemOfClassAt(const QPointF& scenePoint, const QList<QQuickItem*>& items,
    const QString& className, const QStringList& acceptedKeys)
{
    const QList<QQuickItem*> sorted = inPaintingOrder(items);
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        QQuickItem* item = *it;
        // Skipping here drops the whole subtree too.
        if (!item->isVisible() || !item->isEnabled())
            continue;
        const QPointF local = item->mapFromScene(scenePoint);
        // A clipping item hides its children outside the clip, so they are not searched. Without
        // clipping, children may reach beyond their parent and are still tried.
        if (item->clip() && !item->clipRect().contains(local))
            continue;
        const QList<QQuickItem*> children = item->childItems();
        if (!children.isEmpty()) {
            QQuickItem* inside = findDropItemOfClassAt(scenePoint, children, className, acceptedKeys);
            if (inside && acceptsOneOf(inside, acceptedKeys))
                return inside;
        }
        if (item->contains(local) && isOfClass(item, className))
            return item;
    }
    return nullptr;
}

void collectItemsOfClass(const QList<QQuickItem*>& items, const QString& className, QList<QQuickItem*>& found)
{
    const QList<QQuickItem*> sorted = inPaintingOrder(items);
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        QQuickItem* item = *it;
        if (!item->isVisible())
            continue;
        // Children are added before their parent. Disabled items are included, unlike in the
        // search at a point.
        collectItemsOfClass(item->childItems(), className, found);
        if (isOfClass(item, className))
            found.append(item);
    }
}

std::vector<TTutorialMarkerQuickItem*> findTutorialMarkerItems(QQuickItem* root)
{
    QList<QQuickItem*> found;
    collectItemsOfClass(root->childItems(), tutorialMarkerClassName, found);
    std::vector<TTutorialMarkerQuickItem*> markers;
    markers.reserve(static_cast<size_t>(found.size()));
    // The class was matched by name, so the cast turns the found items into their typed pointers;
    // root itself is never among them.
    for (QQuickItem* item : found)
        markers.push_back(qobject_cast<TTutorialMarkerQuickItem*>(item));
    return markers;
}

} // namespace quarn::qmlcomponents
