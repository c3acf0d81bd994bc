/*
 * Creates overlay items without blocking a frame: a template is loaded once, an incubator is
 * started from it, and takeIncubatedItem is polled until it gives the item or has released the
 * incubator. The caller holds the incubator and the item, and both are reset through references.
 */
#include "qmlcomponents/OverlayIncubation.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

namespace quarn::qmlcomponents {

std::unique_ptr<QQmlComponent> loadOverlayTemplate(QQmlEngine* engine, const QString& url)
{
    if (!engine) {
        qCritical().noquote() << "No QML engine to load" << url << "in; the overlay stays empty";
        return nullptr;
    }
    auto component = std::make_unique<QQmlComponent>(engine, QUrl(url));
    if (component->isError()) {
        qCritical().noquote() << "Component creation error for" << url << "\n" << component->errorString();
        return nullptr;
    }
    return component;
}

std::unique_ptr<QQmlIncubator> startOverlayIncubation(QQmlComponent& component)
{
    auto incubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
    // The incubator lives on the heap and keeps its address when the pointer is returned, which
    // the running creation needs.
    component.create(*incubator);
    return incubator;
}

QQuickItem* takeIncubatedItem(std::unique_ptr<QQmlIncubator>& incubator)
{
    if (!incubator)
        return nullptr;
    if (incubator->isError()) {
        for (const auto& error : incubator->errors())
            qCritical().noquote() << error.toString();
        incubator.reset();
        return nullptr;
    }
    if (!incubator->isReady())
        return nullptr;
    QObject* object = incubator->object();
    auto* item = qobject_cast<QQuickItem*>(object);
    // The created object outlives its incubator, so its pointer is taken before the reset.
    incubator.reset();
    if (!item) {
        qCritical() << "An overlay template's root object is not an item";
        delete object;
        return nullptr;
    }
    // The overlay decides when the item goes, not the garbage collector.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void releaseOverlayItem(std::unique_ptr<QQmlIncubator>& incubator, QQuickItem*& item)
{
    if (incubator) {
        // Stops a creation still under way.
        incubator->clear();
        incubator.reset();
    }
    if (item) {
        item->setVisible(false);
        item->deleteLater();
        // Cleared so that a second call finds nothing to delete.
        item = nullptr;
    }
}

} // namespace quarn::qmlcomponents
