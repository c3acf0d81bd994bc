#pragma once
// A window over an 800 by 600 map overlay in a real engine whose incubation the test drives,
// and a session that hands out a world of its own (map, creatures, effects, texts, camera).

#include "chat/text/TTextOverlayRenderProvider.h"
#include "chat/text/TTextStorage.h"
#include "game/IGameSession.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "support/TFakeClockService.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <vector>

namespace quarn::worldmap::overlaytest {

// Hands out the frame's displays it is given, as the real provider would compute them.
class TScriptedHUDProvider : public renderer::TCreatureHUDRenderProvider {
public:
    explicit TScriptedHUDProvider(std::shared_ptr<config::TClientOptions> options);
    const std::vector<renderer::TCreatureHUDInfo>& getCreatureHUDInfos() override { return infos; }

    std::vector<renderer::TCreatureHUDInfo> infos;
};

class TOverlayTestSession : public game::IGameSession {
public:
    TOverlayTestSession();

    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return viewport; }
    std::shared_ptr<worldmap::TRenderVolumeProvider> getRenderVolumeProvider() const override { return volume; }
    std::shared_ptr<worldmap::TWorldMapCamera> getWorldMapCamera() const override { return camera; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return storage; }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return numbers;
    }
    std::shared_ptr<renderer::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override { return hud; }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override { return texts; }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return textStorage; }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<config::TClientOptions> options;
    std::shared_ptr<worldmap::TWorldMapViewport> viewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<worldmap::TWorldMapCamera> camera = std::make_shared<worldmap::TWorldMapCamera>();
    std::shared_ptr<worldmap::TWorldMapStorage> storage;
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<effects::TEffectStorage> effects;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> numbers;
    std::shared_ptr<TScriptedHUDProvider> hud;
    std::shared_ptr<chat::TTextStorage> textStorage;
    std::shared_ptr<chat::TTextOverlayRenderProvider> texts;
};

class TOverlayIncubation : public QQmlIncubationController {
public:
    void step() { incubateFor(5); }
};

// The window holds the item "overlay" (800 by 600) and, when given, one more item declared
// in QML inside it, named "overlayElement", after any further QML declarations given.
class TOverlayTestScene {
public:
    explicit TOverlayTestScene(const QByteArray& overlayElement = {}, const QByteArray& furtherElements = {});
    ~TOverlayTestScene();

    // Lets the engine incubate between event-loop turns until `done` holds or two seconds pass.
    bool spinUntil(const std::function<bool()>& done);
    // A few turns of incubation and events, for what should not happen.
    void spinBriefly();

    QQmlEngine engine;
    TOverlayIncubation incubation;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* overlay = nullptr;
    QQuickItem* element = nullptr;
    std::shared_ptr<TOverlayTestSession> session = std::make_shared<TOverlayTestSession>();
};

// Every visible item below `root` whose class name contains `className`.
std::vector<QQuickItem*> itemsOfClass(QQuickItem* root, const char* className);

} // namespace quarn::worldmap::overlaytest
