/*
 * Builds the world and the window that the overlay tests run on, and the loops that move them
 * forward. The session wires map, effects and texts around one fake clock, and the scene parses
 * its window from a QML string. Asynchronous creation advances through the incubation steps that
 * the two spin methods alternate with event handling.
 */
#include "OverlayTestScene.h"

#include "QmlTestRegistration.h"

#include "config/TClientOptions.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "shared/ImageProviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>

#include <stdexcept>

namespace quarn::worldmap::overlaytest {

// The getter is overridden to return the scripted list, so the base class receives nothing but the
// options.
TScriptedHUDProvider::TScriptedHUDProvider(std::shared_ptr<config::TClientOptions> options)
    : TCreatureHUDRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, std::move(options))
{
}

// Members are initialised in the order of their declaration, not of this list. Clock and viewport
// are declared before the storage and volume that use them, and effects before numbers; moving a
// declaration can hand a null pointer to a later member.
TOverlayTestSession::TOverlayTestSession()
    : options(std::make_shared<config::TClientOptions>())
    , storage(std::make_shared<worldmap::TWorldMapStorage>(
          std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), clock))
    , volume(std::make_shared<worldmap::TRenderVolumeProvider>(viewport, storage))
    , effects(std::make_shared<effects::TEffectStorage>(100))
    , numbers(std::make_shared<effects::TNumericalEffectRenderProvider>(effects, storage))
    , hud(std::make_shared<TScriptedHUDProvider>(options))
    , textStorage(std::make_shared<chat::TTextStorage>(clock, 10, 9))
    , texts(std::make_shared<chat::TTextOverlayRenderProvider>(textStorage))
{
    storage->setStoredVolume(worldmap::TWorldMapCuboid({ 0, 0, 0 }, { 300, 300, 16 }));
    viewport->setCenterField({ 107, 107, 7 });
    // Starts at (99, 99, 5) and spans 18 by 14 by 3 fields, so x runs from 99 to 116, y from 99 to
    // 112 and z from 5 to 7. The centre field lies inside.
    volume->setRenderVolume(worldmap::TWorldMapCuboid({ 99, 99, 5 }, { 18, 14, 3 }));
    // Field (100, 100, 7) has its top-left corner at the overlay's origin.
    camera->setViewportOrigin(worldmap::TWorldMapSubfieldCoordinate(3200, 3200, 7));
    // Comes after the origin is set so that the matrices reflect it. With 3200 for field 100, a
    // field measures 32 subfields, and field 102 starts 64 subfields right of the origin.
    camera->updateViewportMatrices();
}

TOverlayTestScene::TOverlayTestScene(const QByteArray& overlayElement, const QByteArray& furtherElements)
{
    // Has to precede setData, which resolves the imports of the document.
    qmlcomponents::testing::registerBuildingBlocks();
    shared::registerImageProviders(&engine);
    engine.setIncubationController(&incubation);
    QQmlComponent component(&engine);
    // An overlayElement of "MouseArea" adds "MouseArea { objectName: 'overlayElement' }" as the
    // last child; an empty one adds nothing.
    component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport com.brakkon.qmlcomponents 1.0\n"
                      "Window { width: 800; height: 600; color: 'black'\n"
                      "  Item { objectName: 'overlay'; width: 800; height: 600\n"
            + furtherElements + "\n"
            + (overlayElement.isEmpty() ? QByteArray() : overlayElement + " { objectName: 'overlayElement' }\n")
            + "  }\n}",
        QUrl(QStringLiteral("qrc:/overlaytestwindow.qml")));
    // A failed creation gives null and ends in an exception carrying the QML errors, so no test
    // runs without a window.
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!window)
        throw std::runtime_error(component.errorString().toStdString());
    overlay = window->findChild<QQuickItem*>(QStringLiteral("overlay"));
    // Stays null when no overlay element was requested.
    element = window->findChild<QQuickItem*>(QStringLiteral("overlayElement"));
}

// Members go in reverse order of declaration: session, window with its items, incubation
// controller, and the engine last.
TOverlayTestScene::~TOverlayTestScene() = default;

// The condition is tested before the time limit, so one that already holds returns true without a
// turn. A turn that begins at 1999 ms still runs, and its result still counts.
bool TOverlayTestScene::spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 2000)
            return false;
        incubation.step();
        QCoreApplication::processEvents();
        // Outside a running event loop deferred deletions wait for an explicit turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Always runs all 20 turns; at 5 ms each that allows about 100 ms of incubation.
void TOverlayTestScene::spinBriefly()
{
    for (int turn = 0; turn < 20; ++turn) {
        incubation.step();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Looks at the direct children of root and does not descend further. The name is matched as a
// substring because the engine adds a suffix to the class names of types defined in QML.
std::vector<QQuickItem*> itemsOfClass(QQuickItem* root, const char* className)
{
    std::vector<QQuickItem*> found;
    for (QQuickItem* child : root->childItems())
        if (child->isVisible() && QByteArray(child->metaObject()->className()).contains(className))
            found.push_back(child);
    return found;
}

} // namespace quarn::worldmap::overlaytest
