#pragma once
// What the game window and map window tests share: the QML types the game window document uses,
// registered as the program registers them, and a game window made in an offscreen window.

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/startscreen/TStartScreenController.h"
#include "qmlcomponents/QmlModule.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include "DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

#include <memory>
#include <vector>

namespace quarn::gamewindowtest {

inline void registerGameWindowTypes()
{
    // The game window holds the action-bar containers and the map pane, so it needs the client's
    // whole QML module.
    client::registerQmlComponentTypes();
}

// A game window controller with its item in a 1280 by 800 window, its status bar and start screen, and every game
// action they publish. The item has its game screen made too, unless `withGameScreen` is false.
class TGameWindowFixture {
    // The engine and window the fixture makes where the test brings none; first, so that they outlive what is made
    // in them.
    std::unique_ptr<QQmlEngine> m_ownEngine;
    std::unique_ptr<QQuickWindow> m_ownWindow;

public:
    explicit TGameWindowFixture(QUrl hints = unreachableHintsUrl(),
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files = nullptr, bool withGameScreen = true)
        : m_ownEngine(std::make_unique<QQmlEngine>())
        , m_ownWindow(std::make_unique<QQuickWindow>())
        , hintsUrl(std::move(hints))
        , engine(*m_ownEngine)
        , window(*m_ownWindow)
    {
        createGameWindow(std::move(files), withGameScreen);
    }

    // The game window with its game screen in a window test's engine and shown window.
    TGameWindowFixture(QQmlEngine& testEngine, QQuickWindow& testWindow)
        : hintsUrl(unreachableHintsUrl())
        , engine(testEngine)
        , window(testWindow)
    {
        createGameWindow(nullptr, true);
    }

    ~TGameWindowFixture()
    {
        controller.reset();
        delete root;
    }

    QQuickItem* item(const char* objectName) const
    {
        return controller->getGameWindowItem()->findChild<QQuickItem*>(QLatin1String(objectName));
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // Translation ids with their arguments, so texts show which id was used.
    testsupport::TIdTranslator translator;
    QUrl hintsUrl;
    std::shared_ptr<game::TGameActionRouter> router = std::make_shared<game::TGameActionRouter>();
    QQmlEngine& engine;
    QQuickWindow& window;
    QQuickItem* root = nullptr;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    dialogtest::TEventFilterManagerFixture filters;
    // 2026-03-02 09:00:00 UTC.
    static constexpr int64_t startNanoseconds = 1772442000LL * 1000000000LL;
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(startNanoseconds);
    std::unique_ptr<gamewindow::TStatusBarController> statusBar;
    std::unique_ptr<gamewindow::TStartScreenController> startScreen;
    std::unique_ptr<gamewindow::TGameWindowController> controller;
    std::vector<std::shared_ptr<input::IGameAction>> published;

private:
    // Hints that never arrive: no test waits for them.
    static QUrl unreachableHintsUrl() { return QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")); }

    void createGameWindow(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files, bool withGameScreen)
    {
        registerGameWindowTypes();
        window.resize(1280, 800);
        root = new QQuickItem(window.contentItem());
        root->setSize(QSizeF(1280, 800));
        controller = std::make_unique<gamewindow::TGameWindowController>(
            router, nullptr, &engine, options, root, filters.manager);
        const auto record
            = [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); };
        QObject::connect(controller.get(), &gamewindow::TGameWindowController::publishGameAction, record);
        statusBar = std::make_unique<gamewindow::TStatusBarController>(options);
        QObject::connect(statusBar.get(), &gamewindow::TStatusBarController::publishGameAction, record);
        controller->setStatusBarController(statusBar.get());
        startScreen = std::make_unique<gamewindow::TStartScreenController>(
            options, hintsUrl, QUrl(QStringLiteral("http://127.0.0.1:1/service")), files, clock);
        QObject::connect(startScreen.get(), &gamewindow::TStartScreenController::publishGameAction, record);
        startScreen->followWindow(*controller);
        controller->createGameWindowItem();
        if (withGameScreen)
            controller->createGameScreenItem();
    }
};

} // namespace quarn::gamewindowtest
