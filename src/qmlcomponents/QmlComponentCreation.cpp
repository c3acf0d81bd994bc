/*
 * Creates QML items synchronously in two phases, so that the parents are in place before the
 * document completes. Failures leave as exceptions.
 */
#include "qmlcomponents/QmlComponentCreation.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace quarn::qmlcomponents {

namespace {

[[noreturn]] void throwComponentError(const QQmlComponent& component)
{
    throw std::runtime_error(component.errorString().toStdString());
}

} // namespace

QQuickItem* createQmlComponentItem(const QUrl& url, QQmlEngine* engine, QQuickItem* parentItem, QObject* parentObject)
{
    QQmlComponent component(engine);
    component.loadUrl(url);
    if (component.isError()) {
        qCritical().nospace() << "Component creation error for " << url.url() << "\n" << component.errors();
        throwComponentError(component);
    }

    // Between beginCreate and completeCreate the object exists but its completion handlers have
    // not run. Setting both parents in this gap lets Component.onCompleted and bindings already
    // see them.
    QObject* object = component.beginCreate(engine->rootContext());
    if (!object)
        throwComponentError(component);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // Only items can be shown; anything else is finished and discarded so
        // that the half-made object does not stay in the engine's care.
        component.completeCreate();
        object->deleteLater();
        throw std::runtime_error(
            QStringLiteral("%1: the root object is not an item").arg(url.toString()).toStdString());
    }
    item->setParent(parentObject);
    if (parentItem)
        item->setParentItem(parentItem);
    component.completeCreate();
    // Completion can raise errors of its own, so the earlier check is not enough. The item already
    // has an owner by then and is deleted explicitly, or it would linger until that parent dies.
    if (component.isError()) {
        item->deleteLater();
        throwComponentError(component);
    }
    return item;
}

QQuickItem* createMouseShieldItem(QQmlEngine* engine, QQuickItem* parentItem, QObject* parentObject)
{
    return createQmlComponentItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/QuarnMouseShield.qml")), engine, parentItem, parentObject);
}

QQuickItem* findPlaceholderItem(QObject* root)
{
    if (!root)
        return nullptr;
    // Searches by objectName through all levels of the object tree, which is not the item tree;
    // root itself is not considered.
    return root->findChild<QQuickItem*>(QStringLiteral("placeholder"), Qt::FindChildrenRecursively);
}

} // namespace quarn::qmlcomponents
